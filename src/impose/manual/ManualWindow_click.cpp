// The click on a cell of the page list: it puts pages on sheets.
#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualCanvas.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRandomGenerator>

namespace mi = impose::manual;

bool ManualWindow::page_details_CellClick(int row, int column)
{
    if (row < 0 || row >= page_details->rowCount())
        return false; // beside the rows: the list's own handling
    if (column == mi::Sheet)
        return sheetQuestions(row);

    layer->setEnabled(true);
    ui::setText(loc_x, page_details->cell(row, mi::X));
    ui::setText(loc_y, page_details->cell(row, mi::Y));
    const double scale = num::val(page_details->cell(row, mi::Scale));

    if (arbitrary->isChecked()) {
        placeAtRandom(row);
        return false;
    }
    if (auto_fill_pages->isChecked() || auto_fill_sheet->isChecked())
        return fillSheets(row, scale);
    if (column == mi::Scale && free->isChecked()) {
        page_details->editCell(row, mi::Scale);
        layer->setEnabled(false);
        return false;
    }
    if (column == mi::R) {
        rColumn(row);
        return false;
    }
    placeBeside(row);
    return false;
}

bool ManualWindow::sheetQuestions(int row)
{
    mi::PageTable t = pageTable();
    const QString sheet = sheet_no->text();
    if (t.cell(row, mi::Sheet) == sheet) {
        if (Module1::confirm(QStringLiteral("Remove from Sheet ") + sheet + QStringLiteral(" ?"))) {
            t.set(row, mi::Sheet, QString());
            t.set(row, mi::X, QString());
            t.set(row, mi::Y, QString());
        }
    } else if (Module1::confirm(QStringLiteral("Change sheet number ?"))) {
        t.set(row, mi::Sheet, sheet);
    }
    storePageTable(t);
    sheets->update();
    return true;
}

void ManualWindow::placeAtRandom(int row)
{
    mi::PageTable t = pageTable();
    QRandomGenerator rng(randomSeed ? *randomSeed : QRandomGenerator::global()->generate());
    mi::placeAtRandom(t, row, sheetSetup(), rng);
    storePageTable(t);
    sheets->update();
    ui::setChecked(arbitrary, false);
}

bool ManualWindow::fillSheets(int row, double scale)
{
    mi::PageTable t = pageTable();
    mi::SheetSetup s = sheetSetup();
    mi::FillOptions o;
    o.allPages = auto_fill_pages->isChecked();
    o.duplex = duplex->isChecked();
    o.centre = centre_page->isChecked();
    o.scale = scale;
    int count = sheet_count;
    if (!mi::fillSheets(t, row, s, count, o))
        return true;
    storePageTable(t);
    sheet_count = count;
    ui::setText(sheet_no, s.sheet_no);
    sheets->update();
    ui::setChecked(auto_fill_pages, false);
    ui::setChecked(auto_fill_sheet, false);
    return false;
}

void ManualWindow::rColumn(int row)
{
    if (free->isChecked()) {
        page_details->editCell(row, mi::R);
        layer->setEnabled(false);
        return;
    }
    const QString r = page_details->cell(row, mi::R);
    if (r == QLatin1String("X")) {
        includeOversize(row);
        return;
    }
    page_details->setCell(row, mi::R, mi::nextQuarterTurn(r));
    sheets->update();
}

void ManualWindow::includeOversize(int row)
{
    if (!Module1::confirm(QStringLiteral("Include oversize page ?")))
        return;
    current_page = row;
    if (!Module1::confirm(QStringLiteral("Fit to page ?"))) {
        page_details->setCell(row, mi::R, QString());
        page_details->setCell(row, mi::Scale, QStringLiteral("1"));
        sheets->update();
        return;
    }
    const bool autoRotate = Module1::confirm(QStringLiteral("Auto Rotate ?"));
    const std::optional<mi::Fit> fit = mi::fitToPrintArea(
        num::val(page_details->cell(row, mi::Width)), num::val(page_details->cell(row, mi::Height)),
        num::val(prt_wd->text()), num::val(prt_ht->text()), autoRotate);
    if (!fit) {
        ui::dialogs().message(QStringLiteral("Page ") + page_details->cell(row, mi::Page)
                              + QStringLiteral(" cannot be fitted: its size or the print size is 0."));
        return;
    }
    page_details->setCell(row, mi::R, fit->turned ? QStringLiteral("90") : QString());
    page_details->setCell(row, mi::Scale, num::plain(fit->scale, 17));
    sheets->update();
}

void ManualWindow::placeBeside(int row)
{
    const int previous = current_page;
    current_page = row;
    mi::PageTable t = pageTable();
    const mi::SheetSetup s = sheetSetup();
    QCheckBox* side = nullptr;
    mi::Side where = mi::Side::Right;
    for (const auto& [box, dir] : {std::pair{rside, mi::Side::Right}, std::pair{lside, mi::Side::Left},
                                   std::pair{above, mi::Side::Above}, std::pair{below, mi::Side::Below}})
        if (box->isChecked()) {
            side = box;
            where = dir;
            break;
        }
    if (!side) {
        mi::putOnSheet(t, row, s.sheet_no);
        storePageTable(t);
        sheets->update();
        return;
    }
    const bool run = auto_fill->isChecked();
    mi::placeBeside(t, where, previous, row, s, run);
    storePageTable(t);
    sheets->update();
    if (run) {
        ui::setChecked(auto_fill, false);
        if (where == mi::Side::Right)
            ui::setChecked(rside, false);
    }
}
