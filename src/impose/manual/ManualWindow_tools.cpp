// The manual window's tools on placed pages: the pointer on the canvas,
// sheets, the back side, margins and typed positions, shifting, turning and
// scaling, the placement options, layers, copies, repeats, reordering and
// sorting. They change the page list and ask the canvas for a repaint.
#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualArrange.h"
#include "impose/manual/ManualCanvas.h"
#include "window_kit/HandlerWiring.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace mi = impose::manual;

namespace {
const QString kHorVer = QStringLiteral("Hor/Ver Shift");
const QString kAngleScale = QStringLiteral("Angle/Scale");
const QString kMarked = QStringLiteral("X");

// The whole part of a field's number, toward zero.
qint64 whole(const QLineEdit* f) { return qint64(std::trunc(num::val(f->text()))); }
} // namespace

void ManualWindow::connectTools()
{
    using W = ManualWindow;
    auto onArrows = [this](ui::UpDownArrows* a, void (W::*up)(), void (W::*down)()) {
        connect(a, &ui::UpDownArrows::up, this, [this, up] { (this->*up)(); });
        connect(a, &ui::UpDownArrows::down, this, [this, down] { (this->*down)(); });
    };
    wiring::onTick(this, below, &W::below_Action);
    wiring::onTick(this, above, &W::above_Action);
    wiring::onTick(this, lside, &W::lside_Action);
    wiring::onTick(this, rside, &W::rside_Action);
    wiring::onTick(this, auto_fill_sheet, &W::auto_fill_sheet_Action);
    wiring::onTick(this, auto_fill_pages, &W::auto_fill_pages_Action);
    wiring::onTick(this, auto_fill, &W::auto_fill_Action);
    wiring::onTick(this, arbitrary, &W::arbitrary_Action);
    wiring::onTick(this, centre_page, &W::centre_page_Action);
    wiring::onTick(this, overlap, &W::overlap_Action);
    wiring::onTick(this, duplex, &W::duplex_Action);
    wiring::onTick(this, back_side, &W::back_side_Action);
    wiring::onTick(this, free, &W::free_Action);
    onArrows(navigate, &W::navigate_Up, &W::navigate_Down);
    onArrows(hor_shift, &W::hor_shift_Up, &W::hor_shift_Down);
    onArrows(ver_shift, &W::ver_shift_Up, &W::ver_shift_Down);
    onArrows(layer, &W::layer_Up, &W::layer_Down);
    wiring::onPress(this, del_button, &W::del_button_Action);
    wiring::onPress(this, new_button, &W::new_button_Action);
    wiring::onPress(this, add_button, &W::add_button_Action);
    wiring::onPress(this, rep_button, &W::rep_button_Action);
    wiring::onPress(this, PushButton4, &W::PushButton4_Action);
    wiring::onPress(this, PushButton2, &W::PushButton2_Action);
    wiring::onPress(this, PushButton3, &W::PushButton3_Action);
    wiring::onRow(this, PopupMenu1, &W::PopupMenu1_Change);
    wiring::onMouseDown(this, Label34, &W::Label34_MouseDown);
    wiring::onMouseDown(this, Label17, &W::Label17_MouseDown);
    wiring::onMouseDown(this, lm_label, &W::lm_label_MouseDown);
    wiring::onMouseDown(this, bm_label, &W::bm_label_MouseDown);
    wiring::onMouseDown(this, shift_label, &W::shift_label_MouseDown);
    wiring::onMouseDown(this, all_label, &W::all_label_MouseDown);
    wiring::onMouseDown(this, sort_order, &W::sort_order_MouseDown);
    for (auto [field, handler] :
         {std::pair{loc_x, &W::loc_x_KeyUp}, std::pair{loc_y, &W::loc_y_KeyUp}})
        wiring::onEvent(field, QEvent::KeyRelease, [this, h = handler](QEvent* e) {
            if (const auto* k = static_cast<QKeyEvent*>(e); !k->isAutoRepeat())
                (this->*h)(k->text());
        });
    sheets->mouseDown = [this](int x, int y) { return sheets_MouseDown(x, y); };
    sheets->mouseDrag = [this](int x, int y) { sheets_MouseDrag(x, y); };
}

// ---- Helpers

bool ManualWindow::hasCurrentRow() const
{
    return current_page >= 0 && current_page < page_details->rowCount();
}

void ManualWindow::storeRows(const mi::PageTable& t)
{
    while (page_details->rowCount() > t.count())
        page_details->removeRow(page_details->rowCount() - 1);
    while (page_details->rowCount() < t.count())
        page_details->addRow(QStringList());
    storePageTable(t);
}

void ManualWindow::untick(const QList<QCheckBox*>& boxes)
{
    for (QCheckBox* b : boxes)
        ui::setChecked(b, false);
}

// ---- Pointer on the canvas

bool ManualWindow::sheets_MouseDown(int x, int y)
{
    if (page_details->rowCount() == 0 || !hasCurrentRow() || !(zoom > 0))
        return false;
    sheets_MouseDrag(x, y);
    return page_details->cell(current_page, mi::R) != kMarked;
}

void ManualWindow::sheets_MouseDrag(int x, int y)
{
    if (!hasCurrentRow() || !(zoom > 0) || page_details->cell(current_page, mi::R) == kMarked)
        return;
    page_details->setCell(current_page, mi::X, mi::numberText(x / zoom));
    page_details->setCell(current_page, mi::Y, mi::numberText(y / zoom));
    ui::setText(loc_x, mi::positionText(x / zoom));
    ui::setText(loc_y, mi::positionText(y / zoom));
    sheets->update();
}

// ---- Sheets

void ManualWindow::navigate_Down()
{
    const double n = num::val(sheet_no->text());
    if (n > 1)
        ui::setText(sheet_no, mi::numberText(n - 1));
    ui::setChecked(centre_page, false);
}

void ManualWindow::navigate_Up()
{
    const double n = num::val(sheet_no->text());
    if (n < sheet_count) {
        ui::setText(sheet_no, mi::numberText(n + 1));
    } else if (Module1::confirm(QStringLiteral("Add one more sheet ?"))) {
        ++sheet_count;
        ui::setText(sheet_no, QString::number(sheet_count));
    }
    ui::setChecked(centre_page, false);
}

void ManualWindow::del_button_Action()
{
    mi::PageTable t = pageTable();
    mi::clearSheet(t, sheet_no->text());
    storePageTable(t);
    sheets->update();
}

void ManualWindow::new_button_Action()
{
    if (Module1::confirm(QStringLiteral("Clear page details also ?"))) {
        page_details->removeAllRows();
    } else {
        mi::PageTable t = pageTable();
        for (int row = 0; row < t.count(); ++row)
            mi::unplace(t, row);
        storePageTable(t);
    }
    sheet_count = 1;
    ui::setText(sheet_no, QStringLiteral("1"));
    untick({auto_fill_pages, auto_fill_sheet, auto_fill, lside, rside, below, above});
    ui::setText(loc_x, QString());
    ui::setText(loc_y, QString());
    ui::setText(left_m, QString());
    ui::setText(bottom_m, QString());
    ui::setText(g_x, QStringLiteral("0"));
    ui::setText(g_y, QStringLiteral("0"));
    ui::setText(bleed, QStringLiteral("1"));
    ui::setText(bleed_offset, QStringLiteral("0"));
    ui::setIndex(set_names, 0);
    ui::setCaption(action_button, QStringLiteral("Impose Pages"));
    ui::setChecked(back_side, false);
    sheets->update();
}

void ManualWindow::back_side_Action()
{
    if (back_side->isChecked()) {
        if (duplex->isChecked()) {
            ui::setCaption(action_button, QStringLiteral("Create PDF"));
            mi::PageTable t = pageTable();
            mi::handOverToBacks(t);
            storePageTable(t);
        } else {
            ui::setCaption(action_button, QStringLiteral("Impose Pages"));
        }
    } else if (page_details->rowCount() > 0) {
        ui::setCaption(action_button, QStringLiteral("Create PDF"));
    }
    sheets->update();
}

// ---- Margins and typed positions

void ManualWindow::snap(bool across)
{
    if (hasCurrentRow()) {
        const int row = current_page;
        const mi::PageTable t = pageTable();
        const QString r = t.cell(row, mi::R);
        const double s = t.num(row, mi::Scale);
        const double w = t.num(row, mi::Width) * s;
        const double h = t.num(row, mi::Height) * s;
        const auto v = [](const QLineEdit* f) { return num::val(f->text()); };
        const bool turned = r == QLatin1String("90") || r == QLatin1String("270");
        const bool flipped = r == QLatin1String("180") || r == QLatin1String("270");
        std::optional<double> to;
        if (mi::quarterTurn(r) && across) {
            // The extent's left side on the left margin, or its right side on the right one.
            const double extent = turned ? h : w;
            if (ui::caption(lm_label) == QLatin1String("L M"))
                to = v(left_m) + (flipped ? extent : 0);
            else
                to = v(sh_wd) - v(right_m) - (flipped ? 0 : extent);
        } else if (mi::quarterTurn(r)) {
            // The extent's top side on the top margin, or its lower side on the bottom one.
            const double extent = turned ? w : h;
            const bool hangs = r.isEmpty() || r == QLatin1String("270"); // the corner at the bottom
            if (ui::caption(bm_label) == QLatin1String("T M"))
                to = v(top_m) + (hangs ? extent : 0);
            else
                to = v(sh_ht) - v(bottom_m) - (hangs ? 0 : extent);
        }
        if (to)
            page_details->setCell(row, across ? mi::X : mi::Y, num::format(*to, QStringLiteral("-0.00")));
    }
    sheets->update();
}

bool ManualWindow::Label34_MouseDown(int, int)
{
    snap(true);
    return true;
}

bool ManualWindow::Label17_MouseDown(int, int)
{
    snap(false);
    return true;
}

bool ManualWindow::lm_label_MouseDown(int, int)
{
    const bool left = ui::caption(lm_label) == QLatin1String("L M");
    ui::setCaption(lm_label, left ? QStringLiteral("R M") : QStringLiteral("L M"));
    right_m->setVisible(left);
    left_m->setVisible(!left);
    return true;
}

bool ManualWindow::bm_label_MouseDown(int, int)
{
    const bool bottom = ui::caption(bm_label) == QLatin1String("B M");
    ui::setCaption(bm_label, bottom ? QStringLiteral("T M") : QStringLiteral("B M"));
    top_m->setVisible(bottom);
    bottom_m->setVisible(!bottom);
    return true;
}

void ManualWindow::loc_x_KeyUp(const QString& key)
{
    if (key != QStringLiteral("\r"))
        return;
    if (hasCurrentRow()) {
        page_details->setCell(current_page, mi::X, loc_x->text());
        page_details->setCell(current_page, mi::Y, loc_y->text());
    }
    sheets->update();
}

// ---- Shifting, turning and scaling

void ManualWindow::shiftStep(int column, double sign)
{
    const double step = sign * num::val(shift_amt->text());
    mi::PageTable t = pageTable();
    if (ui::caption(all_label) == QLatin1String("All")) {
        for (int row = 0; row < t.count(); ++row)
            if (t.cell(row, mi::Sheet) == sheet_no->text())
                mi::addTo(t, row, column, step);
    } else {
        mi::addTo(t, current_page, column, step);
    }
    storePageTable(t);
    sheets->update();
}

void ManualWindow::hor_shift_Up()
{
    if (ui::caption(shift_label) == kHorVer)
        return shiftStep(mi::X, -1);
    // Turns only in free rotation; a row marked oversize keeps its mark.
    if (free->isChecked() && hasCurrentRow() && page_details->cell(current_page, mi::R) != kMarked) {
        mi::PageTable t = pageTable();
        mi::addTo(t, current_page, mi::R, -num::val(shift_amt->text()));
        storePageTable(t);
    }
    sheets->update();
}

void ManualWindow::hor_shift_Down()
{
    if (ui::caption(shift_label) == kHorVer)
        return shiftStep(mi::X, 1);
    if (free->isChecked() && hasCurrentRow() && page_details->cell(current_page, mi::R) != kMarked) {
        mi::PageTable t = pageTable();
        mi::addTo(t, current_page, mi::R, num::val(shift_amt->text()));
        storePageTable(t);
    }
    sheets->update();
}

void ManualWindow::ver_shift_Up()
{
    if (ui::caption(shift_label) == kHorVer)
        return shiftStep(mi::Y, -1);
    if (hasCurrentRow()) {
        const double scale = num::val(page_details->cell(current_page, mi::Scale))
            + num::val(shift_amt->text());
        if (scale > 0) // a page never shrinks to nothing
            page_details->setCell(current_page, mi::Scale, mi::numberText(scale));
    }
    sheets->update();
}

void ManualWindow::ver_shift_Down()
{
    if (ui::caption(shift_label) == kHorVer)
        return shiftStep(mi::Y, 1);
    if (hasCurrentRow()) {
        const double scale = num::val(page_details->cell(current_page, mi::Scale))
            - num::val(shift_amt->text());
        if (scale > 0)
            page_details->setCell(current_page, mi::Scale, mi::numberText(scale));
    }
    sheets->update();
}

bool ManualWindow::shift_label_MouseDown(int, int)
{
    if (ui::caption(shift_label) == kHorVer) {
        ui::setCaption(shift_label, kAngleScale);
        hor_shift->setEnabled(free->isChecked());
    } else {
        ui::setCaption(shift_label, kHorVer);
        hor_shift->setEnabled(true);
    }
    return false;
}

bool ManualWindow::all_label_MouseDown(int, int)
{
    ui::setCaption(all_label, ui::caption(all_label) == QLatin1String("All") ? QStringLiteral("One")
                                                                             : QStringLiteral("All"));
    return false;
}

void ManualWindow::free_Action()
{
    const bool on = free->isChecked();
    for (QCheckBox* b : {auto_fill_sheet, auto_fill_pages, auto_fill, lside, rside, above, below}) {
        ui::setChecked(b, false);
        b->setEnabled(!on);
    }
    for (QLineEdit* f : {g_x, g_y}) {
        ui::setText(f, QString());
        f->setEnabled(!on);
    }
    if (ui::caption(shift_label) == kAngleScale)
        hor_shift->setEnabled(on);
    arbitrary->setEnabled(on);
    centre_page->setEnabled(!on);
}

// ---- Placement options

void ManualWindow::below_Action()
{
    if (below->isChecked())
        untick({lside, rside, above, auto_fill_pages, auto_fill_sheet});
}

void ManualWindow::above_Action()
{
    if (above->isChecked())
        untick({lside, rside, below, auto_fill_pages, auto_fill_sheet});
}

void ManualWindow::lside_Action()
{
    if (lside->isChecked())
        untick({rside, below, above, auto_fill_pages, auto_fill_sheet});
}

void ManualWindow::rside_Action()
{
    if (rside->isChecked())
        untick({lside, below, above, auto_fill_pages, auto_fill_sheet});
}

void ManualWindow::auto_fill_sheet_Action()
{
    if (!auto_fill_sheet->isChecked())
        return;
    untick({auto_fill_pages, lside, rside, below, above, arbitrary});
    ui::setChecked(centre_page, true);
}

void ManualWindow::auto_fill_pages_Action()
{
    if (!auto_fill_pages->isChecked())
        return;
    untick({auto_fill_sheet, lside, rside, below, above, arbitrary});
    ui::setChecked(centre_page, true);
}

void ManualWindow::arbitrary_Action()
{
    if (arbitrary->isChecked())
        untick({auto_fill_pages, auto_fill_sheet, lside, rside, below, above});
}

void ManualWindow::centre_page_Action()
{
    if (centre_page->isChecked())
        centre();
}

void ManualWindow::overlap_Action() { sheets->update(); }

void ManualWindow::centre()
{
    mi::PageTable t = pageTable();
    mi::centreSheet(t, sheetSetup());
    storePageTable(t);
    sheets->update();
}

// ---- Layers and copies

void ManualWindow::moveLayer(bool up)
{
    if (!hasCurrentRow())
        return;
    if (up ? current_page == page_details->rowCount() - 1 : current_page == 0)
        return;
    mi::PageTable t = pageTable();
    const int other = mi::swapLayer(t, current_page, up, sheet_no->text());
    if (other >= 0) {
        storePageTable(t);
        page_details->selectRow(other);
        current_page = other;
    }
    sheets->update();
}

void ManualWindow::layer_Up() { moveLayer(true); }
void ManualWindow::layer_Down() { moveLayer(false); }

void ManualWindow::add_button_Action()
{
    qint64 copies = whole(times);
    if (copies == 0)
        copies = 1;
    if (copies < 0 || !hasCurrentRow())
        return;
    mi::PageTable t = pageTable();
    mi::addCopies(t, current_page, int(std::min<qint64>(copies, 10000)));
    storeRows(t);
}

// ---- Repeats

void ManualWindow::rep_button_Action()
{
    mi::PageTable t = pageTable();
    mi::repeatTurns(t, page_details->selectedRow());
    storePageTable(t);
    sheets->update();
}

void ManualWindow::PushButton4_Action()
{
    if (num::val(every->text()) < 1) {
        ui::dialogs().message(QStringLiteral("Please enter repeat count"));
        return;
    }
    const qint64 n = whole(every);
    if (n >= page_details->rowCount()) {
        ui::dialogs().message(QStringLiteral("The repeat count must be less than the number of rows."));
        return;
    }
    mi::PageTable t = pageTable();
    const std::optional<int> last = mi::repeatEvery(t, int(n));
    if (!last || *last < 1) {
        ui::dialogs().message(QStringLiteral("Please place the first ") + QString::number(n)
                              + QStringLiteral(" rows on a sheet before repeating them."));
        return;
    }
    storePageTable(t);
    sheet_count = *last;
    ui::setText(sheet_no, QString::number(*last));
}

// ---- Reordering and sorting

void ManualWindow::PopupMenu1_Change()
{
    const int choice = PopupMenu1->currentIndex();
    if (choice == 1) {
        if (!every->text().contains(QLatin1Char('x'))) {
            ui::dialogs().message(QStringLiteral("Please enter rows x columns"));
            return;
        }
        cutStack();
    } else if (choice == 2) {
        centerPin();
    }
    if (choice != 0)
        ui::setIndex(PopupMenu1, 0);
}

void ManualWindow::cutStack()
{
    const QStringList grid = every->text().split(QLatin1Char('x'));
    const double rows = std::trunc(num::val(grid.value(0)));
    const double columns = std::trunc(num::val(grid.value(1)));
    if (rows < 1 || columns < 1 || rows * columns > page_details->rowCount())
        return;
    mi::PageTable t = pageTable();
    if (mi::cutStack(t, int(rows), int(columns), duplex->isChecked()))
        storePageTable(t);
}

void ManualWindow::centerPin()
{
    const qint64 pages = every->text().isEmpty() ? page_details->rowCount() : whole(every);
    if (pages < 4 || pages % 4 != 0) {
        ui::dialogs().message(QStringLiteral("The pages of a booklet must be a multiple of 4."));
        return;
    }
    mi::PageTable t = pageTable();
    if (pages <= t.count() && mi::centerPin(t, int(pages)))
        storePageTable(t);
}

bool ManualWindow::sort_order_MouseDown(int, int)
{
    if (page_details->rowCount() < 2)
        return false;
    const QString now = ui::caption(sort_order);
    ui::setCaption(sort_order, now == QLatin1String("Page Wise")     ? QStringLiteral("Height Wise")
                               : now == QLatin1String("Height Wise") ? QStringLiteral("Width Wise")
                                                                     : QStringLiteral("Page Wise"));
    sort_data();
    return false;
}

void ManualWindow::sort_data()
{
    const QString order = ui::caption(sort_order);
    const int key = order == QLatin1String("Height Wise") ? mi::Height
        : order == QLatin1String("Width Wise")            ? mi::Width
                                                          : mi::Page;
    mi::PageTable t = pageTable();
    mi::sortRows(t, key);
    storePageTable(t);
}
