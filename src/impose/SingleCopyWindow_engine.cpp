// Presets, unit change, the script step and the options snapshot of the
// single-copy window.
#include "SingleCopyWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The preset lines of `name` in a name/value list pair (empty when absent).
QStringList presetLines(const QStringList& names, const QStringList& values, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (same(names[i], name))
            return Module1::split_line(values.value(i));
    return {};
}

struct PresetLine
{
    QString name, key, value;
};
PresetLine splitPresetLine(const QString& line)
{
    const QChar c(':');
    return {line.section(c, 0, 0), line.section(c, 1, 1), line.section(c, 2, 2)};
}

// Script values never carry the step's separators or a line break.
QString scriptValue(QString v)
{
    for (QChar c : {QChar('|'), QChar('~'), QChar('\r'), QChar('\n')})
        v.replace(c, QLatin1Char(' '));
    return v;
}

} // namespace

// ---- Presets

void SingleCopyWindow::init_defaults()
{
    auto refill = [](QComboBox* p, const QString& first, const QStringList& names) {
        const QSignalBlocker block(p);
        p->clear();
        p->addItem(first);
        p->addItems(names);
        p->setCurrentIndex(-1);
    };
    refill(set_names, QStringLiteral("Custom"), Module1::default_group_name);
    refill(plate_names, QStringLiteral("None"), Module1::default_plate_name);
    ui::setIndex(plate_names, 0);
    ui::setIndex(set_names, set_names->count() > 1 ? 1 : 0);
}

void SingleCopyWindow::load_defaults(const QString& name)
{
    if (same(name, QStringLiteral("Custom"))) {
        ui::setText(sh_wd, QStringLiteral("320.00mm"));
        ui::setText(sh_ht, QStringLiteral("475.00mm"));
        ui::setText(prt_wd, QStringLiteral("315.00mm"));
        ui::setText(prt_ht, QStringLiteral("450.00mm"));
        ui::setText(left_margin, QString());
        ui::setText(bottom_margin, QString());
        ui::setText(bleed, QStringLiteral("0.00"));
        ui::setText(bleed_length, QStringLiteral("1.00mm"));
        ui::setText(bleed_offset, QStringLiteral("1.00mm"));
        cut_color_picker->set_color(QStringLiteral("Black"));
    } else {
        const QList<std::pair<const char*, QLineEdit*>> lengths = {
            {"sh_wd", sh_wd},     {"sh_ht", sh_ht},   {"prt_wd", prt_wd},
            {"prt_ht", prt_ht},   {"bleed", bleed},   {"bleed_length", bleed_length},
            {"bleed_offset", bleed_offset}};
        QString presetUnit;
        for (const QString& line :
             presetLines(Module1::default_group_name, Module1::default_group_val, name)) {
            const PresetLine l = splitPresetLine(line);
            if (!same(l.name, set_names->currentText()))
                continue;
            if (same(l.key, QStringLiteral("pref_unit")))
                presetUnit = l.value;
            for (const auto& [key, field] : lengths)
                if (same(l.key, QLatin1String(key)))
                    ui::setText(field, Module1::convert_units(l.value + presetUnit));
            for (QLineEdit* margin : {static_cast<QLineEdit*>(left_margin),
                                      static_cast<QLineEdit*>(bottom_margin)})
                if (same(l.key, margin->objectName()))
                    ui::setText(margin, l.value.isEmpty()
                                            ? QString()
                                            : Module1::convert_units(l.value + presetUnit));
            if (same(l.key, QStringLiteral("cut_mark_color")))
                cut_color_picker->set_color(l.value);
        }
    }
    ui::setText(columns, QString());
    ui::setText(rows, QString());
    sh_wd->selectAll();
    sh_wd->setFocus();
}

void SingleCopyWindow::load_plate(const QString& name)
{
    if (same(name, QStringLiteral("None"))) {
        plate_label->setText(QString());
        return;
    }
    QString presetUnit;
    QString width;
    for (const QString& line :
         presetLines(Module1::default_plate_name, Module1::default_plate_val, name)) {
        const PresetLine l = splitPresetLine(line);
        if (!same(l.name, plate_names->currentText()))
            continue;
        const QString length = Module1::convert_units(l.value + presetUnit);
        if (same(l.key, QStringLiteral("pref_unit"))) {
            presetUnit = l.value;
        } else if (same(l.key, QStringLiteral("pl_wd"))) {
            pl_x = num::val(length);
            width = length;
        } else if (same(l.key, QStringLiteral("pl_ht"))) {
            plate_label->setText(width + QLatin1Char('x') + length);
            pl_y = num::val(length);
        } else if (same(l.key, QStringLiteral("pl_o"))) {
            pl_o = num::val(length);
        } else if (same(l.key, QStringLiteral("pl_g"))) {
            pl_g = num::val(length);
        }
    }
}

void SingleCopyWindow::load_units()
{
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(unit->currentText());
    const QString pref = Module1::pref_unit;
    for (QLineEdit* f : {static_cast<QLineEdit*>(sh_wd), static_cast<QLineEdit*>(sh_ht),
                         static_cast<QLineEdit*>(prt_wd), static_cast<QLineEdit*>(prt_ht),
                         static_cast<QLineEdit*>(left_margin),
                         static_cast<QLineEdit*>(bottom_margin), static_cast<QLineEdit*>(bleed),
                         static_cast<QLineEdit*>(bleed_length),
                         static_cast<QLineEdit*>(bleed_offset), xg, yg})
        ui::setText(f, f->text().isEmpty() ? QString() : Module1::convert_units(f->text() + pref));
    // The preferred unit stays, and so the plate values keep their meaning;
    // they are only held to two decimals like the fields.
    for (double* v : {&pl_x, &pl_y, &pl_o, &pl_g})
        *v = num::val(Module1::convert_units(num::plain(*v) + pref));
}

// ---- Script step

namespace {
// The step's items in their recorded order.
const char* const kStepKeys[] = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
    "ext_bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine", "cut_color_picker",
    "cut_mark_color", "job_color_picker", "job_color", "rows", "columns", "fit_page",
    "fit_to_page", "no_pg", "pages_per_stack", "c_hor", "c_ver", "equal_margins", "scale_x",
    "scale_y", "percent", "xg", "yg", "left_margin", "bottom_margin", "r_mark", "r_offset",
    "top_strip", "plate_desc", "plate_desc_size", "job_desc", "job_desc_size", "job_location",
    "repeat", "flip_back", "auto_rotate", "duplex", "cut_marks", "inner", "top_down",
    "rotate_alternate", "head_to_head", "rect", "circle", "lmark", "toyo", "opa_dia", "s_margin",
    "t_margin", "w_margin", "place_template", "side_lay", "sheet_outline", "sheet_centre",
    "align_gripper", "layout"};
} // namespace

void SingleCopyWindow::write_script()
{
    QString line;
    for (const char* key : kStepKeys) {
        QWidget* c = findChild<QWidget*>(QLatin1String(key));
        QString value;
        if (auto* b = qobject_cast<QCheckBox*>(c))
            value = Module1::one_zero(b->isChecked());
        else if (auto* p = qobject_cast<QComboBox*>(c))
            value = QString::number(p->currentIndex());
        else if (auto* f = qobject_cast<QLineEdit*>(c))
            value = scriptValue(f->text());
        line += QLatin1String(key) + QLatin1Char('~') + value + QLatin1Char('|');
    }
    Module1::script_file_out.writeLine(name());
    Module1::script_file_out.writeLine(line);
}

void SingleCopyWindow::load_script()
{
    // Every recorded key but the manual layout, and Cut & Stack besides.
    auto replayed = [this](const QString& key) -> QWidget* {
        if (same(key, QStringLiteral("cut_stack")))
            return cut_stack;
        if (same(key, QStringLiteral("layout")))
            return nullptr;
        for (const char* k : kStepKeys)
            if (same(key, QLatin1String(k)))
                return findChild<QWidget*>(QLatin1String(k));
        return nullptr;
    };
    for (const QString& item : script::readStepLine().split(QLatin1Char('|'))) {
        const QString key = item.section(QLatin1Char('~'), 0, 0);
        const QString value = Module1::decode_desc(item.section(QLatin1Char('~'), 1, 1));
        QWidget* c = replayed(key);
        if (auto* b = qobject_cast<QCheckBox*>(c)) {
            ui::setChecked(b, Module1::true_false(value));
        } else if (auto* p = qobject_cast<QComboBox*>(c)) {
            const double row = std::trunc(num::val(value));
            if (row < -1 || row >= p->count()) {
                script::noteReplayProblem(name() + QStringLiteral(": no row ") + value
                                          + QStringLiteral(" in ") + key);
                continue;
            }
            ui::setIndex(p, int(row));
        } else if (auto* f = qobject_cast<QLineEdit*>(c)) {
            ui::setText(f, value);
        }
    }
}

// ---- Options snapshot

SingleCopyOptions SingleCopyWindow::collectOptions() const
{
    SingleCopyOptions o;
    o.auto_sheet = auto_->isChecked();
    o.sh_wd = sh_wd->text();
    o.sh_ht = sh_ht->text();
    o.prt_wd = prt_wd->text();
    o.prt_ht = prt_ht->text();

    o.plate_names = plate_names->currentIndex();
    o.plate_name = plate_names->currentText();
    o.pl_x = pl_x;
    o.pl_y = pl_y;
    o.pl_o = pl_o;
    o.pl_g = pl_g;

    o.bleed = bleed->text();
    o.ext_bleed = ext_bleed->isChecked();
    o.bleed_length = bleed_length->text();
    o.bleed_offset = bleed_offset->text();
    o.spine = spine->text();
    o.fold_h = fold_h->text();
    o.fold_v = fold_v->text();
    o.cut_marks = cut_marks->isChecked();
    o.inner = inner->isChecked();
    o.cut_mark_color = cut_mark_color->text();

    o.sheet_centre = sheet_centre->isChecked();
    o.sheet_outline = sheet_outline->isChecked();
    o.side_lay = side_lay->isChecked();
    o.align_gripper = align_gripper->isChecked();
    o.r_mark = r_mark->isChecked();
    o.r_offset = r_offset->text();
    o.top_strip = top_strip->isChecked();
    o.job_color_picker = job_color_picker->currentIndex();
    o.job_color_picker_text = job_color_picker->currentText();
    o.job_color = job_color->text();

    o.rows = rows->text();
    o.columns = columns->text();
    o.xg = xg->text();
    o.yg = yg->text();
    o.left_margin = left_margin->text();
    o.bottom_margin = bottom_margin->text();
    o.equal_margins = equal_margins->isChecked();
    o.c_hor = c_hor->isChecked();
    o.c_ver = c_ver->isChecked();

    o.fit_page = fit_page->isChecked();
    o.no_pg = no_pg->text();
    o.fit_to_page = fit_to_page->isChecked();
    o.scale_x = scale_x->text();
    o.scale_y = scale_y->text();
    o.percent = percent->isChecked();

    o.job_desc = job_desc->text();
    o.job_desc_size = job_desc_size->text();
    o.job_location = job_location->currentIndex();
    o.plate_desc = plate_desc->text();
    o.plate_desc_size = plate_desc_size->text();

    o.repeat = repeat->currentIndex();
    o.repeat_text = repeat->currentText();
    o.duplex = duplex->isChecked();
    o.cut_stack = cut_stack->isChecked();
    o.pages_per_stack = pages_per_stack->text();
    o.flip_back = flip_back->isChecked();
    o.auto_rotate = auto_rotate->isChecked();
    o.auto_rotate_caption = auto_rotate->text();
    o.top_down = top_down->isChecked();
    o.rotate_alternate = rotate_alternate->isChecked();
    o.head_to_head = head_to_head->isChecked();
    o.place_template = place_template->isChecked();
    o.layout = layout->text();

    o.circle = circle->isChecked();
    o.lmark = lmark->isChecked();
    o.toyo = toyo->isChecked();
    o.rect = rect->isChecked();
    o.opa_dia = opa_dia->text();
    o.s_margin = s_margin->text();
    o.t_margin = t_margin->text();
    o.w_margin = w_margin->text();
    return o;
}
