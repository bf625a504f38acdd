#include "vardata/window/VariableDataWindow_setting.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "marks/shared/GradientStopEditor.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "vardata/elements/CellEdits.h"
#include "vardata/elements/ColourCell.h"
#include "vardata/elements/ElementDefaults.h"
#include "vardata/elements/ElementHeadings.h"
#include "vardata/elements/RowCopy.h"
#include "vardata/elements/TextFromFile.h"
#include "vardata/window/VariableDataLayout.h"
#include "vardata/window/VariableDataWindow.h"
#include "vardata/window/VariableDataWindow_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace vardata {

namespace el = elements;

namespace {

// Raises a flag for a scope and lowers it on every way out.
class FlagUp
{
public:
    explicit FlagUp(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagUp() { m_flag = false; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    bool& m_flag;
};

bool sameWord(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The whole number a field's text begins with, cut toward zero (0 without one).
int leadingWhole(const QString& text) { return int(std::clamp(num::val(text), -1e6, 1e6)); }

class SettingTab : public QObject
{
    Q_OBJECT
public:
    explicit SettingTab(VariableDataWindow& w);

    // "+" and "++"
    void addRow();
    void copyRows();
    // the row editor
    void cellClick(int row, int column);
    void disp_color(const QString& cell);
    void set_color();
    void textColourChanged();
    void strokeColourChanged();
    void numberFieldChanged(QLineEdit* field, QSlider* slider);
    void sliderChanged(QSlider* slider, QLineEdit* field);
    void fontChanged();
    // the list's own edits
    void cellTextChange(int row, int column);
    void removeSelected();
    void newList();
    void move(int by);
    // numbering and text from file
    void numStartChanged();
    void pagesChanged();
    void readTextFromFile();

    gradient::GradientStopEditor* stops = nullptr;

private:
    template <class T> T* c(const char* name) const { return w.control<T>(name); }
    // A control of the data tab that this tab only resets; nullptr when the
    // window has none.
    template <class T> T* dataTabControl(const char* name) const
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    int rows() const { return box->rowCount(); }
    bool isRow(qint64 row) const { return row >= 0 && row < rows(); }
    void selectOnly(int row);
    // Loads row `row` into the editor as a click does, or as "++" does (the
    // header pop-up left alone, more alignment pop-ups shown).
    enum class EditorLoad { Click, Copy };
    void loadEditor(int row, EditorLoad how);
    void colourCaptions(const QString& type);
    void selectColourRow(color_picker* picker, const QString& value);
    // "Custom": the CMYK dialog, starting from the field's colour, puts its
    // choice into the field. False when it is not asked (a row being loaded,
    // a replay) or cancelled.
    bool askCustom(QLineEdit* colour);
    void applyGradientItem(const gradient::StyleItem& item);
    void editInDialog(int row, int column);
    void appendPick(int row, QComboBox* popup, bool asField);

    VariableDataWindow& w;
    Fields& f;
    ui::CellList* box;
    color_picker* textPicker;
    color_picker* strokePicker;
    QLineEdit *textCol, *strokeCol, *strokeWidth, *fillOpacity, *strokeOpacity;
    QCheckBox* overPrint;
    QComboBox *mtext, *vtext, *htext;
};

SettingTab::SettingTab(VariableDataWindow& window)
    : QObject(&window), w(window), f(window.f), box(c<ui::CellList>("variable_box")),
      textPicker(c<color_picker>("text_color_picker")),
      strokePicker(c<color_picker>("stroke_color_picker")), textCol(c<QLineEdit>("text_col")),
      strokeCol(c<QLineEdit>("stroke_col")), strokeWidth(c<QLineEdit>("stroke_width")),
      fillOpacity(c<QLineEdit>("fill_opacity")), strokeOpacity(c<QLineEdit>("stroke_opacity")),
      overPrint(c<QCheckBox>("over_print")), mtext(c<QComboBox>("mtext_align")),
      vtext(c<QComboBox>("vtext_align")), htext(c<QComboBox>("htext_align"))
{
    setObjectName(QStringLiteral("setting_tab"));
    gradient::GradientStopEditor::Rules rules;
    rules.radialValue = QStringLiteral("1.02");
    rules.emptyWhenNone = false;
    rules.wired = false;
    stops = new gradient::GradientStopEditor(
        this,
        {c<ui::CellList>("gradient_box"), c<QPushButton>("gr_add"), c<QPushButton>("gr_del"),
         c<QPushButton>("PushButton7"), c<QCheckBox>("linear"), c<QCheckBox>("Radial"),
         c<QComboBox>("ang_menu"), c<QLineEdit>("ang_rad"), c<QLabel>("ang_rad_label")},
        [this] { return textCol->text(); }, rules);
}

void SettingTab::selectOnly(int row)
{
    box->clearSelection();
    if (isRow(row))
        box->selectionModel()->select(box->model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SettingTab::colourCaptions(const QString& type)
{
    const bool code = el::isBarcodeType(type);
    c<QLabel>("stroke_label")->setText(code ? QStringLiteral("Barcode Color") : QStringLiteral("Stroke Color"));
    c<QLabel>("Label12")->setText(code ? QStringLiteral("Background") : QStringLiteral("Text Color"));
}

// ---- "+" ----

void SettingTab::addRow()
{
    const QString type = c<QComboBox>("variable_type")->currentText();
    const el::ElementRecipe* recipe = el::recipeFor(type);
    if (!recipe)
        return;
    // Prologue
    const QString prefix = c<QComboBox>("variable_header")->currentText() == QLatin1String("Variable")
        ? QString()
        : QStringLiteral("H_");
    c<QLabel>("text_label")
        ->setText(QStringLiteral("e.g. ABC ~$fnTimes~$fs12~$ftBold~") + f.v_start
                  + QStringLiteral("Var. Field") + f.v_end);
    vtext->setVisible(false);
    htext->setVisible(false);
    strokeWidth->setVisible(false);
    const FlagUp loading(f.var_add);
    colourCaptions(type);
    ui::setIndex(c<QComboBox>("font_name"), int(Module1::fonts.indexOf(Module1::default_font)));
    ui::setIndex(c<QComboBox>("font_type"), 0);
    w.clear_gradient();
    auto* label40 = c<QLabel>("Label40");
    label40->setVisible(false);

    // The type's block
    auto show = [&](const QList<el::EditorControl>& controls) {
        for (el::EditorControl ctl : controls) {
            switch (ctl) {
            case el::EditorControl::VTextAlign:
                vtext->setVisible(true);
                if (recipe->selectTop)
                    ui::setIndex(vtext, 2);
                break;
            case el::EditorControl::HTextAlign: htext->setVisible(true); break;
            case el::EditorControl::StrokeWidth: strokeWidth->setVisible(true); break;
            case el::EditorControl::Label40: label40->setVisible(true); break;
            }
        }
    };
    auto presets = [&] {
        textPicker->set_color(recipe->textColour);
        strokePicker->set_color(recipe->strokeColour);
        ui::setText(strokeWidth, QStringLiteral(".25"));
        ui::setText(fillOpacity, QStringLiteral("100"));
        ui::setText(strokeOpacity, QStringLiteral("100"));
    };
    auto heading = [&] {
        box->setHorizontalHeaderLabels(el::headingLine(type, Module1::pref_unit, el::HeadingUse::AddRow));
    };
    switch (recipe->order) {
    case el::RecipeOrder::HeadingFirst: heading(); show(recipe->before); presets(); break;
    case el::RecipeOrder::PresetsFirst: presets(); show(recipe->before); heading(); break;
    case el::RecipeOrder::PresetsThenShown: heading(); presets(); show(recipe->before); break;
    }
    el::CellInputs in;
    in.prefix = prefix;
    in.type = type;
    in.mtext = mtext->currentText();
    in.vtext = vtext->currentText();
    in.htext = htext->currentText();
    in.fontName = c<QComboBox>("font_name")->currentText();
    in.fontType = c<QComboBox>("font_type")->currentText();
    in.colour = el::ColourCell{textCol->text(), strokeCol->text(), strokeWidth->text(),
                               fillOpacity->text(), strokeOpacity->text()}
                    .format();
    in.nextPage = f.next_page;
    box->addRow(el::defaultCells(*recipe, in));
    if (recipe->countsPages)
        ++f.next_page;
    show(recipe->after);
    if (recipe->hint != el::TextHint::Keep)
        c<QLabel>("text_label")->setText(el::pictureHint(recipe->hint, f.v_start, f.v_end));

    // Tail
    f.crow = rows() - 1;
    ui::setIndex(c<QComboBox>("measure_mode"), 0);
    switch (el::tailOf(type)) {
    case el::NewRowTail::KeepSelection: break;
    case el::NewRowTail::OpenPageCell: box->editCell(int(f.crow), 7); break;
    case el::NewRowTail::OpenOrSelect:
        if (prefix.isEmpty())
            box->editCell(int(f.crow), 1);
        else
            selectOnly(int(f.crow));
        break;
    }
}

// ---- "++" ----

void SettingTab::copyRows()
{
    const FlagUp loading(f.var_add);
    // A current row that names no row of the list loads nothing.
    if (isRow(f.crow))
        loadEditor(int(f.crow), EditorLoad::Copy);
    const int n = rows();
    QList<QStringList> cells;
    QList<int> selected;
    for (int r = 0; r < n; ++r) {
        QStringList row;
        for (int col = 0; col < box->columnCount(); ++col)
            row << box->cell(r, col);
        cells << row;
        if (box->selectionModel()->isRowSelected(r, QModelIndex()))
            selected << r;
    }
    auto* step = c<QLineEdit>("xy_step");
    const el::RowCopies copied = el::copyRows(cells, selected, step->text());
    for (const QStringList& row : copied.copies)
        box->addRow(row);
    ui::setText(step, copied.stepText);
    if (copied.copies.isEmpty())
        return;
    // Exactly the copies end selected, the last one current.
    box->clearSelection();
    const int last = rows() - 1;
    const int first = last - int(copied.copies.size()) + 1;
    box->selectionModel()->select(QItemSelection(box->model()->index(first, 0),
                                                 box->model()->index(last, box->columnCount() - 1)),
                                  QItemSelectionModel::Select);
    box->selectionModel()->setCurrentIndex(box->model()->index(last, 0), QItemSelectionModel::NoUpdate);
    f.crow = last;
}

// ---- loading a row ----

void SettingTab::loadEditor(int row, EditorLoad how)
{
    disp_color(box->cell(row, 10));
    const QString font = box->cell(row, 8);
    ui::setIndex(c<QComboBox>("font_name"), int(Module1::fonts.indexOf(font.section(QLatin1Char('*'), 0, 0))));
    ui::setIndex(c<QComboBox>("font_type"),
                 int(Module1::font_types.indexOf(font.section(QLatin1Char('*'), 1, 1))));
    auto* label40 = c<QLabel>("Label40");
    vtext->setVisible(false);
    htext->setVisible(false);
    label40->setVisible(false);
    auto* hint = c<QLabel>("text_label");
    hint->setText(QStringLiteral("e.g. ABC ") + f.v_start + QStringLiteral("Var. Field") + f.v_end);
    const QString typeCell = box->cell(row, 0);
    const QString type = el::elementType(typeCell);
    if (how == EditorLoad::Click)
        ui::setIndex(c<QComboBox>("variable_header"), el::isHeaderCell(typeCell) ? 1 : 0);
    colourCaptions(type);

    const QStringList heading = el::headingLine(type, Module1::pref_unit, el::HeadingUse::ClickRow);
    if (!heading.isEmpty())
        box->setHorizontalHeaderLabels(heading);
    const el::ClickShows shows = how == EditorLoad::Click ? el::clickShows(type) : el::copyShows(type);
    if (shows.vtextAlign)
        vtext->setVisible(true);
    if (shows.htextAlign)
        htext->setVisible(true);
    if (shows.label40)
        label40->setVisible(true);
    if (shows.hint != el::TextHint::Keep)
        hint->setText(el::pictureHint(shows.hint, f.v_start, f.v_end));
}

void SettingTab::cellClick(int row, int column)
{
    if (!isRow(row))
        return;
    f.crow = row;
    const FlagUp loading(f.var_add);
    loadEditor(row, EditorLoad::Click);
    const QString typeCell = box->cell(row, 0);

    for (const char* only : {"Start Clip", "Set Clip", "Start Text Clip", "End Text Clip"})
        if (sameWord(typeCell, only))
            return;
    switch (column) {
    case 0: break;
    case 3: {
        QString letters = mtext->currentText().left(1);
        if (!htext->isHidden())
            letters += htext->currentText().left(1);
        else if (!vtext->isHidden())
            letters += vtext->currentText().left(1);
        box->setCell(row, 3, letters);
        break;
    }
    case 7:
        if (c<QComboBox>("field_names")->currentIndex() > 0)
            appendPick(row, c<QComboBox>("field_names"), true);
        else if (c<QComboBox>("function_names")->currentIndex() > 0)
            appendPick(row, c<QComboBox>("function_names"), false);
        else if (c<QComboBox>("system_variables")->currentIndex() > 0)
            appendPick(row, c<QComboBox>("system_variables"), false);
        else if (box->cell(row, 7).size() > 20)
            editInDialog(row, 7);
        else
            box->editCell(row, 7);
        break;
    case 11: editInDialog(row, 11); break;
    default: box->editCell(row, column); break;
    }
}

void SettingTab::appendPick(int row, QComboBox* popup, bool asField)
{
    const QString pick = asField ? f.v_start + popup->currentText() + f.v_end : popup->currentText();
    box->setCell(row, 7, box->cell(row, 7) + pick);
    ui::setIndex(popup, 0);
}

void SettingTab::editInDialog(int row, int column)
{
    Module1::user_input = box->cell(row, column);
    const QVariantMap out =
        ui::dialogs().runDialog(QStringLiteral("get_user_input"), {{"user_input", Module1::user_input}});
    if (out.value(QStringLiteral("accepted")).toBool())
        box->setCell(row, column, out.value(QStringLiteral("user_input")).toString());
}

// ---- the colour cell ----

void SettingTab::selectColourRow(color_picker* picker, const QString& value)
{
    const qsizetype row = picker->cvalue().indexOf(value);
    if (row >= 0) {
        ui::setIndex(picker, int(row));
        return;
    }
    Module1::cmyk = value;
    const FlagUp quiet(f.no_disp);
    ui::setIndex(picker, int(picker->cname().indexOf(QStringLiteral("Custom"))));
}

void SettingTab::disp_color(const QString& cell)
{
    if (cell.isEmpty())
        return;
    f.var_add = true;
    w.clear_gradient();
    if (el::isGradientCell(cell)) {
        for (const gradient::StyleItem& item : gradient::styleItems(el::gradientStyleText(cell)))
            applyGradientItem({item.key, Module1::decode_desc(item.value)});
    } else {
        const QStringList items = cell.split(QLatin1Char(','));
        ui::setText(textCol, items[0]);
        selectColourRow(textPicker, items[0]);
        if (items.size() > 1) {
            ui::setText(strokeCol, items[1]);
            selectColourRow(strokePicker, items[1]);
        }
        QLineEdit* const numbers[] = {strokeWidth, fillOpacity, strokeOpacity};
        for (int i = 2; i < 5 && i < items.size(); ++i)
            ui::setText(numbers[i - 2], items[i]);
        ui::setChecked(overPrint, items.size() >= 6 && items[5] == QLatin1String("1"));
    }
    if (c<ui::CellList>("gradient_box")->rowCount() >= 2) {
        c<QCheckBox>("linear")->setEnabled(true);
        c<QCheckBox>("Radial")->setEnabled(true);
    }
}

void SettingTab::applyGradientItem(const gradient::StyleItem& item)
{
    const QString& key = item.key;
    const QString& v = item.value;
    auto* linear = c<QCheckBox>("linear");
    auto* radial = c<QCheckBox>("Radial");
    auto* angMenu = c<QComboBox>("ang_menu");
    auto* angRad = c<QLineEdit>("ang_rad");
    if (sameWord(key, "linear")) {
        ui::setChecked(linear, Module1::true_false(v));
        if (linear->isChecked()) {
            linear->setEnabled(true);
            radial->setEnabled(true);
            angMenu->setEnabled(true);
        }
    } else if (sameWord(key, "radial")) {
        ui::setChecked(radial, Module1::true_false(v));
        if (radial->isChecked()) {
            linear->setEnabled(true);
            radial->setEnabled(true);
            angRad->setVisible(true);
            angRad->setEnabled(true);
        }
    } else if (sameWord(key, "ang_menu")) {
        const int row = leadingWhole(v);
        ui::setIndex(angMenu, row >= 0 && row < angMenu->count() ? row : 0);
    } else if (sameWord(key, "ang_rad")) {
        ui::setText(angRad, v);
    } else if (sameWord(key, "gradient_box")) {
        stops->setStops(gradient::parseStops(v, QLatin1Char('*')));
    } else if (sameWord(key, "text_col")) {
        ui::setText(textCol, v);
        selectColourRow(textPicker, v);
    } else if (sameWord(key, "stroke_col")) {
        ui::setText(strokeCol, v);
        selectColourRow(strokePicker, v);
    } else if (sameWord(key, "stroke_width")) {
        ui::setText(strokeWidth, v);
    } else if (sameWord(key, "fill_opacity")) {
        ui::setText(fillOpacity, v);
    } else if (sameWord(key, "stroke_opacity")) {
        ui::setText(strokeOpacity, v);
    } else if (sameWord(key, "over_print")) {
        ui::setChecked(overPrint, v == QLatin1String("1"));
    }
}

void SettingTab::set_color()
{
    if (f.var_add || rows() == 0 || !isRow(f.crow))
        return;
    const std::pair<QLineEdit*, const char*> numbers[] = {
        {strokeWidth, "Stroke width"}, {fillOpacity, "Fill opacity"}, {strokeOpacity, "Stroke opacity"}};
    for (const auto& [field, name] : numbers) {
        if (el::breaksColourCell(field->text())) {
            ui::dialogs().message(QString::fromLatin1(name) + QStringLiteral(" \"") + field->text()
                                  + QStringLiteral("\" cannot hold \",\", \"%\", \"@\", \"$\" or \"*\"."));
            return;
        }
    }
    el::ColourCell cell{textCol->text(), strokeCol->text(), strokeWidth->text(), fillOpacity->text(),
                        strokeOpacity->text(), overPrint->isChecked()};
    if (sameWord(textPicker->currentText(), "Gradient")) {
        gradient::StyleValues g;
        g.linear = c<QCheckBox>("linear")->isChecked();
        g.radial = c<QCheckBox>("Radial")->isChecked();
        g.angMenuRow = c<QComboBox>("ang_menu")->currentIndex();
        g.angRad = c<QLineEdit>("ang_rad")->text();
        g.stops = stops->stops();
        cell.gradient = g;
    }
    box->setCell(int(f.crow), 10, cell.format());
}

// ---- colour, opacity, stroke and overprint controls ----

void SettingTab::textColourChanged()
{
    const int row = textPicker->currentIndex();
    const QString name = textPicker->currentText();
    if (row < 0) {
        // A preset that names no colour row: black, not the previous row's colour.
        ui::setText(textCol, QStringLiteral("0 0 0 1"));
    } else if (sameWord(name, "Gradient")) {
        // set_color writes the gradient with the plain items after it.
    } else if (!sameWord(name, "Custom")) {
        ui::setText(textCol, textPicker->color_value(row));
    } else if (!askCustom(textCol)) {
        return;
    }
    set_color();
}

void SettingTab::strokeColourChanged()
{
    const int row = strokePicker->currentIndex();
    if (row >= 0 && !sameWord(strokePicker->currentText(), "Custom"))
        ui::setText(strokeCol, strokePicker->color_value(row));
    else if (row >= 0 && !askCustom(strokeCol))
        return;
    set_color();
}

bool SettingTab::askCustom(QLineEdit* colour)
{
    Module1::cmyk = colour->text();
    if (f.no_disp || script::replaying())
        return false;
    const QVariantMap out =
        ui::dialogs().runDialog(QStringLiteral("cmyk_values"), {{"cmyk", Module1::cmyk}});
    const QString chosen = out.value(QStringLiteral("cmyk")).toString();
    if (!out.value(QStringLiteral("accepted")).toBool() || chosen.isEmpty())
        return false;
    ui::setText(colour, chosen);
    return true;
}

// Stroke width and the opacity fields: a decimal comma becomes a point (the
// field's own change then writes the cell); an opacity moves its slider.
void SettingTab::numberFieldChanged(QLineEdit* field, QSlider* slider)
{
    const QString fixed = el::withDecimalPoint(field->text());
    if (fixed != field->text()) {
        ui::setText(field, fixed);
        return;
    }
    if (slider)
        ui::setValue(slider, leadingWhole(field->text()));
    set_color();
}

void SettingTab::sliderChanged(QSlider* slider, QLineEdit* field)
{
    ui::setText(field, QString::number(slider->value()));
    set_color();
}

void SettingTab::fontChanged()
{
    if (f.var_add || !isRow(f.crow))
        return;
    box->setCell(int(f.crow), 8,
                 c<QComboBox>("font_name")->currentText() + QLatin1Char('*')
                     + c<QComboBox>("font_type")->currentText());
}

// ---- the list's own edits ----

void SettingTab::cellTextChange(int row, int column)
{
    if (!isRow(row))
        return;
    QStringList cells;
    for (int col = 0; col < box->columnCount(); ++col)
        cells << box->cell(row, col);
    const el::CellEditEffects e = el::cellEdited(cells, column);
    if (e.mtextRow)
        ui::setIndex(mtext, *e.mtextRow);
    if (e.vtextRow)
        ui::setIndex(vtext, *e.vtextRow);
    for (const auto& [col, text] : e.writes)
        box->setCell(row, col, text);
}

void SettingTab::removeSelected()
{
    for (int r = rows() - 1; r >= 0; --r)
        if (box->selectionModel()->isRowSelected(r, QModelIndex()))
            box->removeRow(r);
    f.crow = -1;
    ui::setIndex(c<QComboBox>("measure_mode"), 0);
}

void SettingTab::newList()
{
    box->removeAllRows();
    if (auto* constants = dataTabControl<ui::CellList>("konstants"))
        constants->removeAllRows();
    c<QLabel>("stroke_label")->setText(QStringLiteral("Stroke Color"));
    w.clear_gradient();
    box->setHorizontalHeaderLabels(elementHeadings(Module1::pref_unit, QStringLiteral("Kern")));
    textPicker->set_color(QStringLiteral("Black"));
    f.next_page = 2;
    ui::setChecked(overPrint, false);
    strokePicker->set_color(QStringLiteral("None"));
    ui::setText(strokeWidth, QStringLiteral(".25"));
    ui::setText(fillOpacity, QStringLiteral("100"));
    ui::setText(strokeOpacity, QStringLiteral("100"));
    strokeWidth->setVisible(true);
    ui::setIndex(c<QComboBox>("variable_type"), 3);
    auto text = [this](const char* name, const QString& value) {
        if (auto* field = dataTabControl<QLineEdit>(name))
            ui::setText(field, value);
    };
    ui::setText(c<QLineEdit>("qty_per_file"), {});
    text("qty_field_name", {});
    text("multiples", QStringLiteral("1"));
    text("group", QStringLiteral("1"));
    text("sort_fields", {});
    ui::setChecked(c<QCheckBox>("layout"), false);
    for (const char* name : {"sheetx", "sheety", "printx", "printy", "rows", "cols", "cardx", "cardy",
                             "gutterx", "guttery"})
        ui::setText(c<QLineEdit>(name), {});
    ui::setChecked(c<QCheckBox>("cut_stack"), false);
    ui::setText(c<QLineEdit>("pg_set"), {});
    c<QLabel>("max_x")->setText({});
    c<QLabel>("max_y")->setText({});
    ui::setText(c<QLineEdit>("bleed"), {});
    ui::setIndex(c<QComboBox>("reg_mark"), 0);
    for (const char* name : {"rm_width", "rm_height", "rm_offset"})
        ui::setText(c<QLineEdit>(name), {});
    ui::setIndex(c<QComboBox>("rm_align"), 0);
    if (auto* start = dataTabControl<QLineEdit>("var_start"))
        f.v_start = start->text();
    if (auto* end = dataTabControl<QLineEdit>("var_end"))
        f.v_end = end->text();
    ui::setChecked(c<QCheckBox>("use_as_template"), true);
}

void SettingTab::move(int by)
{
    const qint64 from = f.crow;
    const qint64 to = from + by;
    if (!isRow(from) || !isRow(to))
        return;
    for (int col = 0; col < box->columnCount(); ++col) {
        const QString a = box->cell(int(from), col);
        box->setCell(int(from), col, box->cell(int(to), col));
        box->setCell(int(to), col, a);
    }
    selectOnly(int(to));
    f.crow = to;
}

// ---- numbering and text from file ----

void SettingTab::numStartChanged()
{
    const QString start = c<QLineEdit>("num_start")->text();
    auto* digits = c<QLineEdit>("digits");
    // "R" asks for Roman numerals, whatever the start number's length.
    if (sameWord(start, "Data") || sameWord(digits->text(), "R"))
        return;
    if (num::val(digits->text()) < start.size())
        ui::setText(digits, QString::number(start.size()));
    else if (start.isEmpty())
        ui::setText(digits, {});
}

void SettingTab::pagesChanged()
{
    auto* pages = c<QLineEdit>("pg_no");
    const QString t = pages->text();
    if (sameWord(t, "A"))
        ui::setText(pages, QStringLiteral("All"));
    else if (sameWord(t, "O"))
        ui::setText(pages, QStringLiteral("Odd"));
    else if (sameWord(t, "E"))
        ui::setText(pages, QStringLiteral("Even"));
}

void SettingTab::readTextFromFile()
{
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Select a text file"), {},
                                                       FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    auto* encoding = dataTabControl<QComboBox>("read_file_encoding");
    QString error;
    const std::optional<QString> line =
        el::readFirstLine(chosen.first(), encoding ? encoding->currentText() : QStringLiteral("UTF8"), &error);
    if (!line) {
        ui::dialogs().message(error);
        return;
    }
    if (isRow(f.crow))
        box->setCell(int(f.crow), 7, *line);
}

} // namespace

void bindSettingTab(VariableDataWindow& w)
{
    auto* t = new SettingTab(w);
    auto on = [&w](const QString& name, std::function<void()> run) { onEvent(w, name, std::move(run)); };
    auto onCell = [&w](const QString& name, std::function<void(int row, int column)> run) {
        w.setHandler(name, [run](const QVariant& v) {
            const QPoint cell = v.toPoint(); // (column, row)
            run(cell.y(), cell.x());
        });
    };
    auto* fill = w.control<QLineEdit>("fill_opacity");
    auto* fillSlider = w.control<QSlider>("fill_opacity_slider");
    auto* stroke = w.control<QLineEdit>("stroke_opacity");
    auto* strokeSlider = w.control<QSlider>("stroke_opacity_slider");
    auto* width = w.control<QLineEdit>("stroke_width");

    on("PushButton1_Action", [t] { t->addRow(); });
    on("PushButton4_Action", [t] { t->copyRows(); });
    onCell("variable_box_CellClick", [t](int r, int c) { t->cellClick(r, c); });
    onCell("variable_box_CellTextChange", [t](int r, int c) { t->cellTextChange(r, c); });
    on("PushButton2_Action", [t] { t->removeSelected(); });
    on("PushButton3_Action", [t] { t->newList(); });
    on("UpDownArrows1_Up", [t] { t->move(-1); });
    on("UpDownArrows1_Down", [t] { t->move(1); });
    on("text_color_picker_Change", [t] { t->textColourChanged(); });
    on("stroke_color_picker_Change", [t] { t->strokeColourChanged(); });
    on("stroke_width_TextChange", [t, width] { t->numberFieldChanged(width, nullptr); });
    on("fill_opacity_TextChange", [t, fill, fillSlider] { t->numberFieldChanged(fill, fillSlider); });
    on("stroke_opacity_TextChange", [t, stroke, strokeSlider] { t->numberFieldChanged(stroke, strokeSlider); });
    on("fill_opacity_slider_ValueChanged", [t, fill, fillSlider] { t->sliderChanged(fillSlider, fill); });
    on("stroke_opacity_slider_ValueChanged",
       [t, stroke, strokeSlider] { t->sliderChanged(strokeSlider, stroke); });
    on("over_print_Action", [t] { t->set_color(); });
    on("gr_add_Action", [t] { t->stops->add(); });
    on("gr_del_Action", [t] { t->stops->remove(); });
    on("PushButton7_Action", [t] { t->stops->clear(); });
    onCell("gradient_box_CellClick", [t](int r, int c) { t->stops->cellClick(r, c); });
    on("linear_Action", [t] { t->stops->linearChanged(); });
    on("Radial_Action", [t] { t->stops->radialChanged(); });
    on("ang_menu_Change", [t] { t->stops->angMenuChanged(); });
    on("font_name_Change", [t] { t->fontChanged(); });
    on("font_type_Change", [t] { t->fontChanged(); });
    for (const char* field : {"num_start", "digits", "prefix_text", "pg_qty"}) {
        QLineEdit* e = w.control<QLineEdit>(field);
        on(QString::fromLatin1(field) + QStringLiteral("_GotFocus"),
           [e] { QTimer::singleShot(0, e, [e] { e->selectAll(); }); });
    }
    on("num_start_TextChange", [t] { t->numStartChanged(); });
    on("pg_no_TextChange", [t] { t->pagesChanged(); });
    on("reat_text_Action", [t] { t->readTextFromFile(); });
    // The colour pop-ups are built on "None"; their handlers take that colour
    // into the hidden colour fields, as a choice of it would.
    t->textColourChanged();
    t->strokeColourChanged();
}

void set_color(VariableDataWindow& w) { boundTab<SettingTab>(w, "setting_tab")->set_color(); }

void disp_color(VariableDataWindow& w, const QString& cell)
{
    boundTab<SettingTab>(w, "setting_tab")->disp_color(cell);
}

} // namespace vardata

#include "VariableDataWindow_setting.moc"
