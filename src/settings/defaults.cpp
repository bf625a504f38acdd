#include "defaults.h"

#include "PresetFile.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace settings {

namespace {

int selectedRow(const QTableWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

QString rowText(const QTableWidget* list, int row)
{
    const QTableWidgetItem* item = list->item(row, 0);
    return item ? item->text() : QString();
}

// Selecting from code runs the list's selection handler, as a click does.
void selectRow(QTableWidget* list, int row)
{
    if (row < 0 || row >= list->rowCount())
        list->clearSelection();
    else
        list->selectRow(row);
}

void appendRow(QTableWidget* list, const QString& text)
{
    const QSignalBlocker block(list);
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(text));
}

void removeAllRows(QTableWidget* list)
{
    const QSignalBlocker block(list);
    list->clearSelection();
    list->setRowCount(0);
}

// Chooses the row whose text equals `text` (letter case ignored; the last one
// when several do), or row 0 when none does; the pop-up's handler runs for it.
void chooseRow(QComboBox* popup, const QStringList& rows, const QString& text)
{
    {
        const QSignalBlocker block(popup);
        popup->clear();
        popup->addItems(rows);
        popup->setCurrentIndex(-1);
    }
    int row = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].compare(text, Qt::CaseInsensitive) == 0)
            row = i;
    ui::setIndex(popup, row);
}

int unitRow(const QComboBox* popup, const QString& unit)
{
    return popup->findText(unit, Qt::MatchFixedString);
}

} // namespace

defaults::defaults(QWidget* parent) : ui::Window("defaults", parent)
{
    buildLayout();
    connectHandlers();
}

QList<QLineEdit*> defaults::lengthFields() const
{
    return {pl_wd, pl_ht, pl_o, pl_g, sh_wd, sh_ht, prt_wd, prt_ht, bleed, bleed_length,
            bleed_offset};
}

void defaults::connectHandlers()
{
    connect(set_name, &QLineEdit::textChanged, this, [this] { set_name_TextChange(); });
    connect(paper_names, &QTableWidget::itemSelectionChanged, this,
            [this] { paper_names_Change(); });
    connect(plate_names, &QTableWidget::itemSelectionChanged, this,
            [this] { plate_names_Change(); });
    connect(UpDownArrows1, &ui::UpDownArrows::up, this, [this] { UpDownArrows1_Up(); });
    connect(UpDownArrows1, &ui::UpDownArrows::down, this, [this] { UpDownArrows1_Down(); });
    connect(UpDownArrows2, &ui::UpDownArrows::up, this, [this] { UpDownArrows2_Up(); });
    connect(UpDownArrows2, &ui::UpDownArrows::down, this, [this] { UpDownArrows2_Down(); });
    connect(add_button, &QPushButton::clicked, this, [this] { add_button_Action(); });
    connect(del_paper, &QPushButton::clicked, this, [this] { del_paper_Action(); });
    connect(del_plate, &QPushButton::clicked, this, [this] { del_plate_Action(); });
    connect(save_button, &QPushButton::clicked, this, [this] { save_button_Action(); });
    connect(clear_button, &QPushButton::clicked, this, [this] { clear_button_Action(); });
    connect(export_button, &QPushButton::clicked, this, [this] { export_button_Action(); });
    connect(import_button, &QPushButton::clicked, this, [this] { import_button_Action(); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(help_button, &QPushButton::clicked, this, [this] { help_button_Action(); });
    connect(cut_color_picker, &QComboBox::currentIndexChanged, this,
            [this] { cut_color_picker_Change(); });
    connect(unit, &QComboBox::currentIndexChanged, this, [this] { unit_Change(); });
    connect(standard_sizes, &QComboBox::currentIndexChanged, this,
            [this] { standard_sizes_Change(); });
    connect(font_menu, &QComboBox::currentIndexChanged, this, [this] { font_menu_Change(); });
    connect(style_menu, &QComboBox::currentIndexChanged, this, [this] { style_menu_Change(); });
    connect(font_size, &QLineEdit::textChanged, this, [this] { font_size_TextChange(); });
    for (QLineEdit* f : {pl_wd, pl_ht, pl_o, pl_g})
        connect(f, &QLineEdit::textChanged, this, [this, f] { plate_field_TextChange(f); });
}

// OPENING AND CLOSING

void defaults::Event_Open()
{
    start_unit = Module1::pref_unit;
    {
        // Every unit row exists before a preset's unit is chosen below.
        const QSignalBlocker block(unit);
        const QString shown = unit->currentText();
        unit->clear();
        unit->addItems(Module1::unit_array);
        unit->setCurrentIndex(unitRow(unit, shown));
    }
    read_defaults();
    if (paper_names->rowCount() == 0) {
        ui::setText(set_name, {});
        load_defaults({});
    } else {
        selectRow(paper_names, 0);
    }
    if (paper_names->rowCount() == 0) {
        if (plate_names->rowCount() > 0) {
            selectRow(plate_names, 0);
        } else {
            ui::setText(set_name, {});
            load_defaults({});
        }
    }
    chooseRow(font_menu, Module1::fonts, Module1::default_font);
    chooseRow(style_menu, Module1::font_types, Module1::default_style);
    if (Module1::default_size == 0)
        Module1::default_size = 10;
    ui::setText(font_size, num::plain(Module1::default_size));
    chooseRow(unit, Module1::unit_array, Module1::pref_unit);
    save_button->setEnabled(false);
}

bool defaults::CancelClose()
{
    if (!save_button->isEnabled())
        return false;
    return !Module1::confirm("Quit without saving changes ?");
}

void defaults::Event_Close()
{
    for (int i = int(Module1::openwindows.size()) - 1; i >= 0; --i)
        if (Module1::openwindows[i].compare("defaults", Qt::CaseInsensitive) == 0) {
            Module1::openwindows.removeAt(i);
            break;
        }
    Module1::pref_unit = start_unit;
    if (QWidget* help = ui::existingWindow("help_defaults"))
        help->close();
}

void defaults::help_button_Action() { ui::runModal(ui::window("help_defaults")); }

// THE FILE

void defaults::fillLists()
{
    removeAllRows(paper_names);
    removeAllRows(plate_names);
    for (const QString& n : Module1::default_group_name)
        appendRow(paper_names, n);
    for (const QString& n : Module1::default_plate_name)
        appendRow(plate_names, n);
}

void defaults::read_defaults()
{
    Module1::default_group_name.clear();
    Module1::default_group_val.clear();
    Module1::default_plate_name.clear();
    Module1::default_plate_val.clear();
    fillLists();
    const QString path = Module1::defaults_folder;
    if (!QFileInfo::exists(path))
        return;
    const auto lines = QFileInfo(path).isDir() ? std::nullopt : presets::readTextLines(path);
    if (!lines) {
        ui::dialogs().message("Unable to open defaults folder");
        return;
    }
    const presets::PresetFile f = presets::parseDefaults(*lines);
    if (f.hasFontLine) {
        Module1::default_font = f.font.font;
        Module1::default_style = f.font.style;
        Module1::default_size = f.font.size;
    }
    Module1::default_group_name = f.sheets.names;
    Module1::default_group_val = f.sheets.blocks;
    Module1::default_plate_name = f.plates.names;
    Module1::default_plate_val = f.plates.blocks;
    fillLists();
}

namespace {

presets::FontSettings currentFont()
{
    return {Module1::default_font, Module1::default_style, Module1::default_size};
}

presets::PresetList storeList(const QStringList& names, const QStringList& blocks)
{
    return {names, blocks};
}

} // namespace

bool defaults::save_defaults()
{
    const QByteArray bytes = presets::defaultsBytes(
        currentFont(), storeList(Module1::default_group_name, Module1::default_group_val),
        storeList(Module1::default_plate_name, Module1::default_plate_val));
    QString error;
    if (ui::writeWholeFile(Module1::defaults_folder, bytes, &error))
        return true;
    ui::dialogs().message("Unable to save the defaults to " + Module1::defaults_folder + ": "
                          + error);
    return false;
}

void defaults::save_button_Action()
{
    if (!save_defaults())
        return;
    save_button->setEnabled(false);
    UpDownArrows1->setEnabled(true);
}

// THE FORM

void defaults::load_new()
{
    for (QLineEdit* f : {static_cast<QLineEdit*>(pl_wd), pl_ht, pl_o, pl_g,
                         static_cast<QLineEdit*>(sh_wd), static_cast<QLineEdit*>(sh_ht),
                         static_cast<QLineEdit*>(prt_wd), static_cast<QLineEdit*>(prt_ht),
                         static_cast<QLineEdit*>(bleed)})
        ui::setText(f, {});
    ui::setText(bleed_length, "1mm");
    ui::setText(bleed_offset, "1mm");
    cut_color_picker->set_color("Black");
}

void defaults::load_defaults(const QString& name)
{
    if (name.isEmpty()) {
        ui::setText(set_name, {});
        load_new();
    } else {
        QString block;
        int i = presets::indexOfName(Module1::default_group_name, name);
        if (i >= 0) {
            block = Module1::default_group_val.value(i);
        } else {
            i = presets::indexOfName(Module1::default_plate_name, name);
            if (i < 0)
                return;
            block = Module1::default_plate_val.value(i);
        }
        const QStringList keys = presets::lengthKeys();
        const QList<QLineEdit*> fields = lengthFields();
        for (const QString& line : Module1::split_line(block)) {
            const presets::BlockLine l = presets::splitBlockLine(line);
            if (l.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const int k = presets::indexOfName(keys, l.key);
            if (k >= 0) {
                QLineEdit* f = fields[k];
                const QString pattern = f == bleed_offset ? "-0.00" : "0.00";
                ui::setText(f, l.value.isEmpty() ? QString() : num::format(num::val(l.value), pattern));
            } else if (l.key.compare("pref_unit", Qt::CaseInsensitive) == 0) {
                // A unit the pop-up does not offer leaves the form in its current unit.
                const int row = unitRow(unit, l.value);
                if (row >= 0)
                    ui::setIndex(unit, row);
            } else if (l.key.compare("cut_mark_color", Qt::CaseInsensitive) == 0) {
                cut_color_picker->set_color(l.value);
                // A colour name the pop-up does not know shows as its first row.
                if (cut_color_picker->currentIndex() < 0)
                    ui::setIndex(cut_color_picker, 0);
            }
        }
    }
    sh_wd->selectAll();
    if (set_name->text().isEmpty())
        set_name->setFocus();
    else
        sh_wd->setFocus();
}

void defaults::add_setting()
{
    const bool plate = !pl_wd->text().isEmpty();
    const QString name = set_name->text();
    QStringList values = {plate ? "plate" : "sheet", Module1::pref_unit};
    for (QLineEdit* f : lengthFields())
        values << f->text();
    values << cut_color_picker->currentText();
    const QString block = presets::makeBlock(name, values);
    QStringList& names = plate ? Module1::default_plate_name : Module1::default_group_name;
    QStringList& blocks = plate ? Module1::default_plate_val : Module1::default_group_val;
    if (presets::storePreset(names, blocks, name, block))
        appendRow(plate ? plate_names : paper_names, name);
}

void defaults::load_units()
{
    const QString u = unit->currentText();
    for (int i = 0; QLabel* l = unit_label.at(i); ++i)
        l->setText(u);
    Module1::pref_unit = u;
}

void defaults::clear_fields()
{
    ui::setText(set_name, {});
    for (QLineEdit* f : lengthFields())
        ui::setText(f, {});
    ui::setIndex(cut_color_picker, 0);
    save_button->setEnabled(true);
}

void defaults::disable_sheet()
{
    for (QLineEdit* f : lengthFields().mid(4))
        ui::setText(f, {});
    ui::setIndex(cut_color_picker, 0);
    for (QLineEdit* f : lengthFields().mid(4))
        f->setEnabled(false);
    cut_color_picker->setEnabled(false);
}

void defaults::enable_sheet()
{
    const QStringList texts = {"320.00", "475.00", "315.00", "450.00", "0.00", "1.00", "1.00"};
    const QList<QLineEdit*> sheet = lengthFields().mid(4);
    for (int i = 0; i < sheet.size(); ++i)
        ui::setText(sheet[i], texts[i]);
    cut_color_picker->set_color("Black");
    for (QLineEdit* f : sheet)
        f->setEnabled(true);
    cut_color_picker->setEnabled(true);
}

void defaults::PushButton4_Action()
{
    for (auto [a, b] : {std::pair<QLineEdit*, QLineEdit*>{sh_wd, sh_ht}, {prt_wd, prt_ht}}) {
        const QString first = a->text();
        ui::setText(a, b->text());
        ui::setText(b, first);
    }
}

// HANDLERS OF THE FORM

void defaults::set_name_TextChange()
{
    const QString name = set_name->text();
    if (presets::indexOfName(Module1::default_group_name, name) >= 0
        || presets::indexOfName(Module1::default_plate_name, name) >= 0)
        load_defaults(name);
    else
        load_new();
}

void defaults::plate_field_TextChange(QLineEdit* field)
{
    const bool anyPlate = !pl_wd->text().isEmpty() || !pl_ht->text().isEmpty()
                          || !pl_o->text().isEmpty() || !pl_g->text().isEmpty();
    if (!anyPlate) {
        load_new();
        enable_sheet();
        return;
    }
    disable_sheet();
    const QString end = field->text().right(2).toLower();
    if (end == "in" || end == "mm" || end == "cm")
        ui::setText(field, Module1::convert_units(field->text()));
}

void defaults::unit_Change()
{
    last_units = unit_label.at(0)->text();
    load_units();
    for (QLineEdit* f : lengthFields())
        ui::setText(f, Module1::convert_units(f->text() + last_units));
}

void defaults::cut_color_picker_Change()
{
    const int row = cut_color_picker->currentIndex();
    if (row >= 0)
        ui::setText(cut_mark_color, cut_color_picker->color_value(row));
}

void defaults::standard_sizes_Change()
{
    const int row = standard_sizes->currentIndex();
    if (row <= 0)
        return;
    const QString chosen = standard_sizes->currentText();
    if (!Module1::confirm("Are you sure you want to add standard size : " + chosen + " ?"))
        return;
    const presets::StandardSize& s = presets::standardSizes().at(row - 1);
    ui::setText(set_name, chosen);
    const int u = unitRow(unit, Module1::pref_unit);
    if (u >= 0)
        ui::setIndex(unit, u);
    const QStringList texts = {s.sh_wd, s.sh_ht, s.prt_wd, s.prt_ht,
                               s.bleed, s.bleed_length, s.bleed_offset};
    const QList<QLineEdit*> sheet = lengthFields().mid(4);
    for (int i = 0; i < sheet.size(); ++i)
        ui::setText(sheet[i], texts[i]);
    cut_color_picker->set_color(s.colour);
    add_button->click();
    ui::setIndex(standard_sizes, 0);
    selectRow(paper_names, paper_names->rowCount() - 1);
}

// THE LISTS

void defaults::paper_names_Change()
{
    const int row = selectedRow(paper_names);
    if (row >= 0)
        ui::setText(set_name, rowText(paper_names, row));
}

void defaults::plate_names_Change()
{
    const int row = selectedRow(plate_names);
    if (row >= 0)
        ui::setText(set_name, rowText(plate_names, row));
}

void defaults::add_button_Action()
{
    const QString name = set_name->text();
    const QString problem = presets::nameProblem(name);
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    const bool plate = !pl_wd->text().isEmpty();
    const QStringList& names = plate ? Module1::default_plate_name : Module1::default_group_name;
    if (presets::indexOfName(names, name) >= 0
        && !Module1::confirm("Replace existing " + name + " ?"))
        return;
    add_setting();
    save_button->setEnabled(true);
    UpDownArrows1->setEnabled(false);
}

void defaults::deleteSelected(QTableWidget* list, QStringList& names, QStringList& blocks)
{
    const int row = selectedRow(list);
    if (row < 0)
        return;
    if (!Module1::confirm("Delete " + rowText(list, row) + " ?"))
        return;
    presets::removePreset(names, blocks, row);
    {
        const QSignalBlocker block(list);
        list->clearSelection();
        list->removeRow(row);
        list->clearSelection();
    }
    clear_fields();
    if (list->rowCount() > 0)
        selectRow(list, 0);
    else
        set_name->setFocus();
}

void defaults::del_paper_Action()
{
    deleteSelected(paper_names, Module1::default_group_name, Module1::default_group_val);
}

void defaults::del_plate_Action()
{
    deleteSelected(plate_names, Module1::default_plate_name, Module1::default_plate_val);
}

void defaults::moveSelected(QTableWidget* list, QStringList& names, QStringList& blocks, int step)
{
    const int row = selectedRow(list);
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list->rowCount())
        return;
    if (!presets::swapPresets(names, blocks, row, to))
        return;
    {
        const QSignalBlocker block(list);
        const QString moved = rowText(list, row);
        list->item(row, 0)->setText(rowText(list, to));
        list->item(to, 0)->setText(moved);
    }
    selectRow(list, to);
    save_button->setEnabled(true);
}

void defaults::UpDownArrows1_Up()
{
    moveSelected(paper_names, Module1::default_group_name, Module1::default_group_val, -1);
}

void defaults::UpDownArrows1_Down()
{
    moveSelected(paper_names, Module1::default_group_name, Module1::default_group_val, 1);
}

void defaults::UpDownArrows2_Up()
{
    moveSelected(plate_names, Module1::default_plate_name, Module1::default_plate_val, -1);
}

void defaults::UpDownArrows2_Down()
{
    moveSelected(plate_names, Module1::default_plate_name, Module1::default_plate_val, 1);
}

// ALL PRESETS AT ONCE

void defaults::clear_button_Action()
{
    if (!Module1::confirm("Clear all Defaults sizes ?"))
        return;
    QString error;
    if (!ui::writeWholeFile(Module1::defaults_folder, {}, &error)) {
        ui::dialogs().message("Unable to clear " + Module1::defaults_folder + ": " + error);
        return;
    }
    Module1::default_group_name.clear();
    Module1::default_group_val.clear();
    Module1::default_plate_name.clear();
    Module1::default_plate_val.clear();
    fillLists();
    clear_fields();
    set_name->setFocus();
}

void defaults::export_button_Action()
{
    const QString path = ui::dialogs().saveFile("Export Defaults", {}, presets::kExportFileName,
                                                FileTypes1::Text().filter(), {});
    if (path.isEmpty())
        return;
    const QByteArray bytes = presets::exportBytes(
        currentFont(), storeList(Module1::default_group_name, Module1::default_group_val),
        storeList(Module1::default_plate_name, Module1::default_plate_val));
    QString error;
    if (!ui::writeWholeFile(path, bytes, &error)) {
        ui::dialogs().message("Unable to export the defaults to " + path + ": " + error);
        return;
    }
    ui::dialogs().message("Defaults saved as " + QFileInfo(path).fileName());
}

void defaults::import_button_Action()
{
    const QStringList chosen = ui::dialogs().openFiles("Import Defaults", {},
                                                         FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    const auto lines = presets::readTextLines(chosen.first());
    if (!lines) {
        ui::dialogs().message("Unable to read " + chosen.first());
        return;
    }
    const auto f = presets::parseExport(*lines);
    if (!f) {
        ui::dialogs().message("Invalid Default File");
        return;
    }
    if (f->hasFontLine) {
        Module1::default_font = f->font.font;
        Module1::default_style = f->font.style;
        Module1::default_size = f->font.size;
    }
    Module1::default_group_name = f->sheets.names;
    Module1::default_group_val = f->sheets.blocks;
    Module1::default_plate_name = f->plates.names;
    Module1::default_plate_val = f->plates.blocks;
    fillLists();
    save_button->setEnabled(true);
    ui::dialogs().message("Defaults imported.\rClick the Save Defaults Button to confirm.");
}

// FONT SETTINGS

void defaults::font_menu_Change()
{
    if (font_menu->currentIndex() < 0)
        return;
    Module1::default_font = font_menu->currentText();
    save_button->setEnabled(true);
}

void defaults::style_menu_Change()
{
    if (style_menu->currentIndex() < 0)
        return;
    Module1::default_style = style_menu->currentText();
    save_button->setEnabled(true);
}

void defaults::font_size_TextChange()
{
    Module1::default_size = num::val(font_size->text());
    save_button->setEnabled(true);
}

} // namespace settings
