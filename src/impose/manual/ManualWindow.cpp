#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualCanvas.h"
#include "window_kit/FormControls.h"
#include "window_kit/HandlerWiring.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/RunButton.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace mi = impose::manual;

ManualWindow::ManualWindow()
    : ModuleWindow(QStringLiteral("manual"), QStringLiteral("Manual Imposition"))
{
    buildControls();
    bindShared({QStringLiteral("Select PDF file to impose"), true, false});
    bindControls();
    connectHandlers();
}

void ManualWindow::bindControls()
{
    TV_BIND(TabPanel1);
    TV_BIND(page_details);
    TV_BIND(Label33);
    TV_BIND(set_names);
    TV_BIND(Label32);
    TV_BIND(sh_wd);
    TV_BIND(sh_ht);
    TV_BIND(Label35);
    TV_BIND(prt_wd);
    TV_BIND(prt_ht);
    TV_BIND(lm_label);
    TV_BIND(left_m);
    TV_BIND(right_m);
    TV_BIND(bm_label);
    TV_BIND(top_m);
    TV_BIND(bottom_m);
    TV_BIND(Label15);
    TV_BIND(g_x);
    TV_BIND(Label16);
    TV_BIND(g_y);
    TV_BIND(Label13);
    TV_BIND(bleed);
    TV_BIND(Label14);
    TV_BIND(bleed_offset);
    TV_BIND(Label34);
    TV_BIND(loc_x);
    TV_BIND(Label17);
    TV_BIND(loc_y);
    TV_BIND(auto_fill_pages);
    TV_BIND(auto_fill_sheet);
    TV_BIND(auto_fill);
    TV_BIND(arbitrary);
    TV_BIND(lside);
    TV_BIND(rside);
    TV_BIND(below);
    TV_BIND(above);
    TV_BIND(centre_page);
    TV_BIND(free);
    TV_BIND(overlap);
    TV_BIND(duplex);
    TV_BIND(back_side);
    TV_BIND(cut_mark);
    TV_BIND(Label12);
    TV_BIND(sheet_no);
    TV_BIND(navigate);
    TV_BIND(del_button);
    TV_BIND(new_button);
    TV_BIND(all_label);
    TV_BIND(shift_amt);
    TV_BIND(hor_shift);
    TV_BIND(ver_shift);
    TV_BIND(shift_label);
    TV_BIND(rep_button);
    TV_BIND(layer);
    TV_BIND(times);
    TV_BIND(add_button);
    TV_BIND(PushButton1);
    TV_BIND(sort_order);
    TV_BIND(PushButton4);
    TV_BIND(every);
    TV_BIND(PopupMenu1);
    TV_BIND(PushButton2);
    TV_BIND(PushButton3);
    TV_BIND(Label1);
    TV_BIND(Label11);
    TV_BIND(Rectangle1);
    TV_BIND(sheets);
    TV_BIND(Canvas1);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
}

void ManualWindow::connectHandlers()
{
    using W = ManualWindow;
    wiring::onText(this, sh_wd, &W::sh_wd_TextChange);
    wiring::onText(this, sh_ht, &W::sh_ht_TextChange);
    wiring::onText(this, prt_wd, &W::prt_wd_TextChange);
    wiring::onText(this, prt_ht, &W::prt_ht_TextChange);
    wiring::onText(this, left_m, &W::left_m_TextChange);
    wiring::onText(this, top_m, &W::top_m_TextChange);
    wiring::onText(this, sheet_no, &W::sheet_no_TextChange);
    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onTick(this, cut_mark, &W::cut_mark_Action);
    wiring::onPress(this, PushButton1, &W::PushButton1_Action);

    page_details->cellClick = [this](int row, int column) {
        return page_details_CellClick(row, column);
    };
    page_details->cellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return page_details_CellTextPaint(g, row, column, cell);
    };
    connect(page_details, &QTableWidget::itemSelectionChanged, this, &W::page_details_Change);
    sheets->paint = [this](QPainter& g) { sheets_Paint(g); };
    connectTools();
}

// ---- Opening and closing

void ManualWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    action_button->setAcceptDrops(true);
    // Millimetres before any field is filled.
    old_pref_unit = Module1::pref_unit;
    Module1::pref_unit = QStringLiteral("mm");
    init_defaults();
    sheet_count = 1;
    ui::setText(sheet_no, QStringLiteral("1"));
    zoom = 1.0;
    ui::setChecked(free, false);
    page_details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    openStep();
}

void ManualWindow::Event_Close()
{
    Module1::pref_unit = old_pref_unit;
    ModuleWindow::Event_Close();
}

void ManualWindow::reject() { PushButton1->click(); }

void ManualWindow::script_button_Action()
{
    // The window stays open after the step: its stages go on by hand.
    if (!Module1::files.isEmpty() && !run_button::holdForResume(action_button))
        run();
}

void ManualWindow::PushButton1_Action()
{
    page_details->removeAllRows();
    ui::setCaption(action_button, QStringLiteral("Impose Pages"));
}

// ---- Sheet presets and the sheet's scale

void ManualWindow::init_defaults()
{
    {
        const QSignalBlocker block(set_names);
        set_names->clear();
        set_names->addItem(QStringLiteral("Custom"));
        set_names->addItems(Module1::default_group_name);
        set_names->addItem(QStringLiteral("None"));
        set_names->setCurrentIndex(-1);
    }
    ui::setIndex(set_names, set_names->count() - 1);
}

void ManualWindow::load_defaults(const QString& name)
{
    if (sheet_form::same(name, QStringLiteral("Custom"))
        || sheet_form::same(name, QStringLiteral("None"))) {
        ui::setText(sh_wd, QStringLiteral("320.00mm"));
        ui::setText(sh_ht, QStringLiteral("475.00mm"));
        ui::setText(prt_wd, QStringLiteral("315.00mm"));
        ui::setText(prt_ht, QStringLiteral("450.00mm"));
        ui::setText(bleed, QStringLiteral("0.00"));
        ui::setText(bleed_offset, QStringLiteral("1.00mm"));
    } else {
        const QList<std::pair<const char*, QLineEdit*>> sizes = {
            {"sh_wd", sh_wd}, {"sh_ht", sh_ht}, {"prt_wd", prt_wd}, {"prt_ht", prt_ht}};
        QString unit;
        for (const QString& line : sheet_form::presetLines(Module1::default_group_name,
                                                           Module1::default_group_val, name)) {
            const sheet_form::PresetLine l = sheet_form::splitPresetLine(line);
            if (!sheet_form::same(l.name, set_names->currentText()))
                continue;
            if (sheet_form::same(l.key, QStringLiteral("pref_unit")))
                unit = l.value;
            for (const auto& [key, field] : sizes)
                if (sheet_form::same(l.key, QLatin1String(key)))
                    ui::setText(field, Module1::convert_units(l.value + unit));
        }
    }
    // Signed, so that a print area wider than the sheet shows as such.
    const QString half = QStringLiteral("-0.00");
    ui::setText(left_m, num::format((num::val(sh_wd->text()) - num::val(prt_wd->text())) / 2, half));
    ui::setText(top_m, num::format((num::val(sh_ht->text()) - num::val(prt_ht->text())) / 2, half));
    sh_wd->setFocus();
    sh_wd->selectAll();
}

void ManualWindow::set_names_Change()
{
    if (set_names->currentIndex() < 0)
        return;
    load_defaults(set_names->currentText());
    // Every size field to a plain number in the window's unit.
    const QList<std::pair<QLabel*, QList<QLineEdit*>>> rows = {
        {unit_label.at(0), {sh_wd, sh_ht}}, {unit_label.at(1), {prt_wd, prt_ht}}};
    for (const auto& [label, fields] : rows) {
        const QString unit = label->text();
        for (QLineEdit* f : fields)
            ui::setText(f, Module1::convert_units(f->text() + unit));
        label->setText(QStringLiteral("mm"));
    }
}

void ManualWindow::change_sheet()
{
    const double w = num::val(sh_wd->text());
    const double h = num::val(sh_ht->text());
    if (w > 0 && h > 0) {
        zoom = 320 / w;
        if (h * zoom > 475)
            zoom = 475 / h;
        sheets->resize(int(w * zoom), int(h * zoom));
        Rectangle1->resize(int(w * zoom + 2), int(h * zoom + 2));
    }
    sheets->update();
}

void ManualWindow::left_m_TextChange()
{
    ui::setText(right_m, num::format(num::val(sh_wd->text()) - num::val(left_m->text())
                                         - num::val(prt_wd->text()),
                                     QStringLiteral("-0.00")));
    sheets->update();
}

void ManualWindow::top_m_TextChange()
{
    ui::setText(bottom_m, num::format(num::val(sh_ht->text()) - num::val(top_m->text())
                                          - num::val(prt_ht->text()),
                                      QStringLiteral("-0.00")));
    sheets->update();
}

// ---- Page list and canvas

mi::PageTable ManualWindow::pageTable() const
{
    QList<QStringList> rows;
    for (int r = 0; r < page_details->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < mi::ColumnCount; ++c)
            cells << page_details->cell(r, c);
        rows << cells;
    }
    return mi::PageTable(rows);
}

void ManualWindow::storePageTable(const mi::PageTable& t)
{
    for (int r = 0; r < t.count() && r < page_details->rowCount(); ++r)
        for (int c = 0; c < mi::ColumnCount; ++c)
            if (page_details->cell(r, c) != t.cell(r, c))
                page_details->setCell(r, c, t.cell(r, c));
}

mi::SheetSetup ManualWindow::sheetSetup() const
{
    auto v = [](const QLineEdit* f) { return num::val(f->text()); };
    mi::SheetSetup s;
    s.sheet_no = sheet_no->text();
    s.sh_wd = v(sh_wd);
    s.sh_ht = v(sh_ht);
    s.prt_wd = v(prt_wd);
    s.prt_ht = v(prt_ht);
    s.left_m = v(left_m);
    s.right_m = v(right_m);
    s.top_m = v(top_m);
    s.bottom_m = v(bottom_m);
    s.g_x = v(g_x);
    s.g_y = v(g_y);
    return s;
}

void ManualWindow::page_details_Change()
{
    current_page = page_details->selectedRow();
    sheets->update();
}

bool ManualWindow::page_details_CellTextPaint(QPainter& g, int, int, const QRect& cell)
{
    ui::CellList::drawCellGrid(g, cell);
    return false;
}

void ManualWindow::sheets_Paint(QPainter& g)
{
    mi::SheetView v;
    v.sheet_no = sheet_no->text();
    v.zoom = zoom;
    v.sh_wd = num::val(sh_wd->text());
    v.left_m = num::val(left_m->text());
    v.top_m = num::val(top_m->text());
    v.prt_wd = num::val(prt_wd->text());
    v.prt_ht = num::val(prt_ht->text());
    v.current = current_page;
    v.backSide = back_side->isChecked();
    v.overlap = overlap->isChecked();
    mi::drawSheet(g, pageTable(), v);
}

void ManualWindow::sheet_no_TextChange() { sheets->update(); }
