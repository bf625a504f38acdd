#include "pages/blanks/BlankPdfWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/measure.h"
#include "window_kit/HandlerWiring.h"
#include "pages/blanks/BlankLayout.h"
#include "pages/blanks/BlankWriter.h"
#include "window_kit/StepItems.h"
#include "window_kit/RunButton.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

BlankPdfWindow::BlankPdfWindow()
    : ModuleWindow(QStringLiteral("blank_pdf"), QStringLiteral("BLANK PDF"))
{
    blank_layout::buildBlankPdf(this);
    bindShared(Intake::runOnly());
    TV_BIND(Canvas1);
    TV_BIND(page_width);
    TV_BIND(page_height);
    TV_BIND(page_nos);
    TV_BIND(Label16);
    TV_BIND(Label17);
}

void BlankPdfWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    Label16->setText(Module1::pref_unit);
    Label17->setText(Module1::pref_unit);
    ui::setText(page_width, Module1::convert_units(QStringLiteral("320mm")));
    ui::setText(page_height, Module1::convert_units(QStringLiteral("475mm")));
    progress->setVisible(false);
    openStep();
}

// A replayed step runs without documents: it makes its own.
void BlankPdfWindow::script_button_Action()
{
    if (run_button::holdForResume(action_button))
        return;
    run();
    close();
}

void BlankPdfWindow::do_action()
{
    // A fresh engine for this run and every later writer, even when the dialog is cancelled.
    Module1::pdfo = std::make_shared<PdfEngine>();
    Module1::files.clear();
    pdf_out = ui::dialogs().saveFile(QString(), QString(), QStringLiteral("Untitled.pdf"),
                                     QStringLiteral("PDF (*.pdf)"), QString());
    if (pdf_out.isEmpty())
        return;
    const double w = blanks::fieldPoints(page_width->text());
    const double h = blanks::fieldPoints(page_height->text());
    const blanks::BlankPdfResult r =
        blanks::write_blank_pdf(*Module1::pdfo, pdf_out, w, h, num::val(page_nos->text()));
    if (!r.written) {
        // Nothing to hand on and nothing to record: the step would fail again.
        ui::dialogs().message(r.message);
        return;
    }
    if (!script::replaying())
        ui::dialogs().message(QStringLiteral("PDF ") + QFileInfo(pdf_out).fileName()
                              + QStringLiteral(" file created."));
    if (!Module1::run_mode.isEmpty()) {
        Module1::files.append(pdf_out);
    } else {
        action_button->setText(QStringLiteral("Create BLANK PDF"));
        action_button->repaint();
    }
    endRun(pdf_out);
}

QString BlankPdfWindow::scriptLine() const
{
    using step_items::clean;
    return script::joinParamLine({{QStringLiteral("page_width"), clean(page_width->text())},
                                  {QStringLiteral("page_height"), clean(page_height->text())},
                                  {QStringLiteral("page_nos"), clean(page_nos->text())}});
}

void BlankPdfWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString value = Module1::decode_desc(item.value);
        QLineEdit* field = item.key == QLatin1String("page_width")    ? page_width
                           : item.key == QLatin1String("page_height") ? page_height
                           : item.key == QLatin1String("page_nos")    ? page_nos
                                                                      : nullptr;
        if (field) {
            ui::setText(field, value);
            field->repaint();
        }
    }
}
