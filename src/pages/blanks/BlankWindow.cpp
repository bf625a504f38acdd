#include "pages/blanks/BlankWindow.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "pages/blanks/BlankLayout.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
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

BlankWindow::BlankWindow()
    : ModuleWindow(QStringLiteral("blank_page"), QStringLiteral("Blank Pages"))
{
    blank_layout::buildBlankPage(this);
    bindShared({QStringLiteral("Select PDF files to insert blank pages")});
    TV_BIND(fblanks);
    TV_BIND(lblanks);
    TV_BIND(ablanks);
    TV_BIND(pg_after);
    TV_BIND(vlabel1);
    TV_BIND(vblanks);
    TV_BIND(vpage);
    TV_BIND(vlabel2);
    TV_BIND(mblanks);
    TV_BIND(Canvas1);
    connectHandlers();
}

void BlankWindow::connectHandlers()
{
    using W = BlankWindow;
    wiring::onText(this, fblanks, &W::fblanks_TextChange);
    wiring::onText(this, lblanks, &W::lblanks_TextChange);
    wiring::onText(this, ablanks, &W::ablanks_TextChange);
    wiring::onText(this, vblanks, &W::vblanks_TextChange);
    wiring::onText(this, vpage, &W::vpage_TextChange);
}

void BlankWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    openStep();
}

// ---- Count-field rules

void BlankWindow::fblanks_TextChange()
{
    if (num::val(fblanks->text()) > 0)
        ui::setText(vblanks, QString());
}

void BlankWindow::lblanks_TextChange()
{
    if (num::val(lblanks->text()) > 0)
        ui::setText(vblanks, QString());
}

void BlankWindow::ablanks_TextChange()
{
    if (num::val(ablanks->text()) > 0)
        ui::setText(vblanks, QString());
    else
        ui::setText(pg_after, QString());
}

void BlankWindow::vblanks_TextChange()
{
    const double v = num::val(vblanks->text());
    if (!(v > 0))
        return;
    vlabel1->setText(v > 1 ? QStringLiteral("pages after every")
                           : QStringLiteral("page after every"));
    ui::setText(fblanks, QString());
    ui::setText(lblanks, QString());
    ui::setText(ablanks, QString());
    ui::setText(pg_after, QString());
    ui::setText(vpage, QStringLiteral("1"));
}

void BlankWindow::vpage_TextChange()
{
    vlabel2->setText(num::val(vpage->text()) == 1 ? QStringLiteral("page")
                                                  : QStringLiteral("pages"));
}

// ---- Run

blanks::BlankOptions BlankWindow::collectOptions() const
{
    blanks::BlankOptions o;
    o.fblanks = fblanks->text();
    o.lblanks = lblanks->text();
    o.ablanks = ablanks->text();
    o.pg_after = pg_after->text();
    o.vblanks = vblanks->text();
    o.vpage = vpage->text();
    o.mblanks = mblanks->text();
    return o;
}

void BlankWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    const blanks::BlankOptions opt = collectOptions();
    PdfEngine& engine = *Module1::pdfo;
    window_kit::RunWindow w = standardRun([] { return QStringLiteral("Add Blank Pages"); });
    w.showFile = [this](const QString&) { pdf_file->setText(QString()); }; // stays empty
    w.report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this](const auto&) {
            return QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created with blank pages.");
        },
        [](const auto& out) {
            return QString::number(out.succeeded)
                   + QStringLiteral(" files created with blank pages.");
        });
    window_kit::runFiles(engine, w, [&](int, const QString& in) {
        pdf_in = in;
        const blanks::BlankResult r = blanks::write_blank(opt, engine, in);
        if (r.written)
            pdf_out = r.pdf_out;
        window_kit::DocOutcome d = window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
        d.stop = r.stop;
        return d;
    });
}

// ---- Script step

namespace {
const char* const kKeys[] = {"fblanks", "lblanks", "ablanks", "pg_after",
                             "vblanks", "vpage",   "mblanks"};
}

QString BlankWindow::scriptLine() const
{
    const QLineEdit* fields[] = {fblanks, lblanks, ablanks, pg_after, vblanks, vpage, mblanks};
    QList<script::StepItem> items;
    for (int i = 0; i < 7; ++i)
        items.append({QString::fromLatin1(kKeys[i]), step_items::clean(fields[i]->text())});
    return script::joinParamLine(items);
}

void BlankWindow::applyScriptLine(const QString& line)
{
    QLineEdit* fields[] = {fblanks, lblanks, ablanks, pg_after, vblanks, vpage, mblanks};
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString value = Module1::decode_desc(item.value);
        for (int i = 0; i < 7; ++i)
            if (item.key == QLatin1String(kKeys[i])) {
                ui::setText(fields[i], value);
                fields[i]->repaint();
            }
    }
}
