// The tile window's run: documents taken from the run button (dialog or
// drop), each tiled by the tiling writer, and the window's script step.
#include "pages/tile/TileWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

pdf_tile::TileSettings TileWindow::settings() const
{
    pdf_tile::TileSettings s;
    s.sh_wd = sh_wd->text();
    s.sh_ht = sh_ht->text();
    s.prt_wd = prt_wd->text();
    s.prt_ht = prt_ht->text();
    s.overlap = overlap->text();
    s.info_space = info_space->text();
    s.duplex = duplex->isChecked();
    s.auto_rotate = auto_rotate->isChecked();
    return s;
}

bool TileWindow::write_pdf()
{
    const pdf_tile::TileResult r = pdf_tile::write_tile(settings(), *Module1::pdfo, pdf_in,
                                                [](const QString& t) { ui::dialogs().message(t); });
    pdf_out = r.pdf_out;
    pages = r.pages;
    osx = r.osx;
    osy = r.osy;
    opx = r.opx;
    opy = r.opy;
    plm = r.plm;
    pbm = r.pbm;
    if (!r.written && !r.message.isEmpty())
        ui::dialogs().message(r.message);
    window_kit::showNotes(r.notes);
    return r.written;
}

// ---- Run

void TileWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this](const auto&) {
            return QStringLiteral("Tiled ") + QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created.");
        },
        [](const auto& out) {
            return QString::number(out.succeeded) + QStringLiteral(" files tiled.");
        });
    runDocuments([] { return QStringLiteral("Tiled Pages"); }, report, [&](int, const QString& in) {
        pdf_in = in;
        const bool ok = write_pdf();
        return window_kit::DocOutcome{ok, ok ? pdf_out : QString()};
    });
}

// ---- Script step

QString TileWindow::scriptLine() const
{
    using step_items::clean;
    const auto flag = [](const QCheckBox* b) { return Module1::one_zero(b->isChecked()); };
    const QList<script::StepItem> items = {
        {QStringLiteral("set_names"), QString::number(set_names->currentIndex())},
        {QStringLiteral("sh_wd"), clean(sh_wd->text())},
        {QStringLiteral("sh_ht"), clean(sh_ht->text())},
        {QStringLiteral("prt_wd"), clean(prt_wd->text())},
        {QStringLiteral("prt_ht"), clean(prt_ht->text())},
        {QStringLiteral("overlap"), clean(overlap->text())},
        {QStringLiteral("info_space"), clean(info_space->text())},
        {QStringLiteral("duplex"), flag(duplex)},
        {QStringLiteral("auto_rotate"), flag(auto_rotate)},
    };
    return script::joinParamLine(items);
}

void TileWindow::applyScriptLine(const QString& line)
{
    const QList<std::pair<const char*, QCheckBox*>> boxes = {{"duplex", duplex},
                                                             {"auto_rotate", auto_rotate}};
    const QList<std::pair<const char*, QLineEdit*>> fields = {
        {"sh_wd", sh_wd},     {"sh_ht", sh_ht},     {"prt_wd", prt_wd},
        {"prt_ht", prt_ht},   {"overlap", overlap}, {"info_space", info_space}};
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        for (const auto& [k, b] : boxes)
            if (key == QLatin1String(k))
                ui::setChecked(b, Module1::true_false(value)), shown = b;
        for (const auto& [k, f] : fields)
            if (key == QLatin1String(k))
                ui::setText(f, value), shown = f;
        if (key == QLatin1String("set_names")) {
            // A row that is gone (presets removed since) selects nothing.
            const int row = int(std::trunc(num::val(value)));
            ui::setIndex(set_names, row < set_names->count() ? row : -1);
            shown = set_names;
        }
        if (shown)
            shown->repaint();
    }
}
