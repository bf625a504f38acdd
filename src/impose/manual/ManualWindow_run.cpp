// The manual window's run button and the intake of a document.
#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualCanvas.h"
#include "impose/manual/ManualIntake.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/PdfIntake.h"
#include "window_kit/RunButton.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace mi = impose::manual;

namespace {
const QString kImpose = QStringLiteral("Impose Pages");
const QString kCreate = QStringLiteral("Create PDF");
} // namespace

// Past its first stage the button runs the stage its caption names.
void ManualWindow::action_button_Action()
{
    if (ui::caption(action_button) != kImpose) {
        run();
        return;
    }
    const QStringList chosen = run_button::chooseDocuments(QStringLiteral("Select PDF file to impose"));
    if (chosen.isEmpty())
        return;
    Module1::files = chosen;
    run();
}

void ManualWindow::do_action()
{
    Module1::pdfo = std::make_shared<PdfEngine>();
    const QString caption = ui::caption(action_button);
    if (caption == kImpose) {
        readDocument();
    } else if (caption == kCreate) {
        if (write_pdf()) {
            ui::dialogs().message(QFileInfo(pdf_out).fileName() + QStringLiteral(" Created."));
            ui::setCaption(action_button, kCreate);
        }
    }
}

mi::ManualJob ManualWindow::job() const
{
    mi::ManualJob j;
    j.pdf_in = pdf_in;
    j.back_side = back_side->isChecked();
    j.sh_wd = num::val(sh_wd->text());
    j.sh_ht = num::val(sh_ht->text());
    j.sheet_count = sheet_count;
    j.rows = pageTable();
    return j;
}

bool ManualWindow::write_pdf()
{
    const mi::ManualResult r = mi::write_manual(job(), *Module1::pdfo);
    pdf_out = r.pdf_out;
    if (!r.written)
        ui::dialogs().message(r.message);
    window_kit::showNotes(r.notes);
    return r.written;
}

void ManualWindow::readDocument()
{
    if (Module1::files.isEmpty())
        return;
    const QString input = Module1::files.first();
    if (const QString problem = window_kit::pdfProblem(input); !problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    // An earlier output stays until a new one replaces it whole.
    PdfEngine& pdf = *Module1::pdfo;
    pdf.CreateNewPDF();
    if (QString refusal; window_kit::openPages(pdf, input, refusal) == 0) {
        pdf.FreePDF();
        ui::dialogs().message(refusal);
        return;
    }
    pdf_in = input;
    pdf_out = mi::outputFile(input, back_side->isChecked());
    if (!back_side->isChecked()) {
        QList<int> oversize;
        const mi::PageTable rows = mi::pageRows(pdf, num::val(prt_wd->text()),
                                                num::val(prt_ht->text()), &oversize);
        page_details->removeAllRows();
        for (const QStringList& r : rows.rows())
            page_details->addRow(r);
        if (!oversize.isEmpty())
            ui::dialogs().message(mi::oversizeMessage(oversize));
    }
    sheets->update();
    pdf.CloseFile();
    pdf.FreePDF();
    ui::setCaption(action_button, kCreate);
}
