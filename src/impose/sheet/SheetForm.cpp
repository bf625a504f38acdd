#include "impose/sheet/SheetForm.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/ColorPopup.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace sheet_form {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

PresetLine splitPresetLine(const QString& line)
{
    const QChar c(':');
    return {line.section(c, 0, 0), line.section(c, 1, 1), line.section(c, 2, 2)};
}

QStringList presetLines(const QStringList& names, const QStringList& values, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (same(names[i], name))
            return Module1::split_line(values.value(i));
    return {};
}

void refillPresetPopups(QComboBox* setNames, QComboBox* plateNames)
{
    auto refill = [](QComboBox* p, const QString& first, const QStringList& names) {
        const QSignalBlocker block(p);
        p->clear();
        p->addItem(first);
        p->addItems(names);
        p->setCurrentIndex(-1);
    };
    refill(setNames, QStringLiteral("Custom"), Module1::default_group_name);
    refill(plateNames, QStringLiteral("None"), Module1::default_plate_name);
}

void choosePresetDefaults(QComboBox* setNames, QComboBox* plateNames)
{
    refillPresetPopups(setNames, plateNames);
    ui::setIndex(plateNames, 0);
    ui::setIndex(setNames, setNames->count() > 1 ? 1 : 0);
}

void openColourPopups(const QList<ColorPopup*>& popups)
{
    for (ColorPopup* p : popups) {
        {
            const QSignalBlocker block(p);
            p->setCurrentIndex(-1);
        }
        p->set_color(QStringLiteral("None"));
    }
}

void loadDefaults(const SheetFields& f, const CustomSheet& custom, const QString& name,
                  const QComboBox* setNames, QLineEdit* rows, QLineEdit* columns)
{
    loadSheetPreset(f, custom, name, setNames->currentText());
    ui::setText(columns, QString());
    ui::setText(rows, QString());
    f.sh_wd->selectAll();
    f.sh_wd->setFocus();
}

void relabelUnits(const ui::ControlSet<QLabel>& labels, const QString& unitName,
                  const QList<QLineEdit*>& lengths, const QList<double*>& plate)
{
    for (int i = 0; labels.at(i); ++i)
        labels.at(i)->setText(unitName);
    const QString pref = Module1::pref_unit;
    rewriteLengths(lengths, pref);
    for (double* v : plate)
        *v = num::val(Module1::convert_units(num::plain(*v) + pref));
}

void loadSheetPreset(const SheetFields& f, const CustomSheet& custom, const QString& name,
                     const QString& shownName)
{
    // A window without some of these fields passes nullptr for them.
    auto set = [](QLineEdit* field, const QString& text) {
        if (field)
            ui::setText(field, text);
    };
    if (same(name, QStringLiteral("Custom"))) {
        set(f.sh_wd, QString::fromLatin1(custom.sh_wd));
        set(f.sh_ht, QString::fromLatin1(custom.sh_ht));
        set(f.prt_wd, QString::fromLatin1(custom.prt_wd));
        set(f.prt_ht, QString::fromLatin1(custom.prt_ht));
        set(f.left_margin, QString());
        set(f.bottom_margin, QString());
        set(f.bleed, QStringLiteral("0.00"));
        set(f.bleed_length, QStringLiteral("1.00mm"));
        set(f.bleed_offset, QStringLiteral("1.00mm"));
        if (f.cut_color_picker)
            f.cut_color_picker->set_color(QStringLiteral("Black"));
        return;
    }
    const QList<std::pair<const char*, QLineEdit*>> lengths = {
        {"sh_wd", f.sh_wd},   {"sh_ht", f.sh_ht}, {"prt_wd", f.prt_wd},
        {"prt_ht", f.prt_ht}, {"bleed", f.bleed}, {"bleed_length", f.bleed_length},
        {"bleed_offset", f.bleed_offset}};
    const QList<std::pair<const char*, QLineEdit*>> margins = {
        {"left_margin", f.left_margin}, {"bottom_margin", f.bottom_margin}};
    QString presetUnit;
    for (const QString& line :
         presetLines(Module1::default_group_name, Module1::default_group_val, name)) {
        const PresetLine l = splitPresetLine(line);
        if (!same(l.name, shownName))
            continue;
        if (same(l.key, QStringLiteral("pref_unit")))
            presetUnit = l.value;
        for (const auto& [key, field] : lengths)
            if (same(l.key, QLatin1String(key)))
                set(field, Module1::convert_units(l.value + presetUnit));
        for (const auto& [key, field] : margins)
            if (same(l.key, QLatin1String(key)))
                set(field, l.value.isEmpty()
                                       ? QString()
                                       : Module1::convert_units(l.value + presetUnit));
        if (same(l.key, QStringLiteral("cut_mark_color")) && f.cut_color_picker)
            f.cut_color_picker->set_color(l.value);
    }
}

void readPlate(const QString& name, const QString& shownName, Plate& p)
{
    QString presetUnit, width;
    for (const QString& line :
         presetLines(Module1::default_plate_name, Module1::default_plate_val, name)) {
        const PresetLine l = splitPresetLine(line);
        if (!same(l.name, shownName))
            continue;
        const QString length = Module1::convert_units(l.value + presetUnit);
        if (same(l.key, QStringLiteral("pref_unit"))) {
            presetUnit = l.value;
        } else if (same(l.key, QStringLiteral("pl_wd"))) {
            p.x = num::val(length);
            width = length;
        } else if (same(l.key, QStringLiteral("pl_ht"))) {
            p.y = num::val(length);
            p.label = width + QLatin1Char('x') + length;
        } else if (same(l.key, QStringLiteral("pl_o"))) {
            p.o = num::val(length);
        } else if (same(l.key, QStringLiteral("pl_g"))) {
            p.g = num::val(length);
        }
    }
}

void rewriteLengths(const QList<QLineEdit*>& fields, const QString& fromUnit)
{
    for (QLineEdit* f : fields)
        ui::setText(f, f->text().isEmpty() ? QString()
                                           : Module1::convert_units(f->text() + fromUnit));
}

void loadPlate(const QString& name, const QComboBox* plateNames, QLabel* plateLabel, double& x,
               double& y, double& o, double& g)
{
    if (same(name, QStringLiteral("None"))) {
        plateLabel->setText(QString());
        return;
    }
    Plate p{x, y, o, g, plateLabel->text()};
    readPlate(name, plateNames->currentText(), p);
    x = p.x;
    y = p.y;
    o = p.o;
    g = p.g;
    plateLabel->setText(p.label);
}

void lockAutoSheetUnlessCustom(const QComboBox* setNames, QCheckBox* autoSheet)
{
    if (same(setNames->currentText(), QStringLiteral("Custom"))) {
        autoSheet->setEnabled(true);
    } else {
        ui::setChecked(autoSheet, false);
        autoSheet->setEnabled(false);
    }
}

void turnSheet(QLineEdit* sh_wd, QLineEdit* sh_ht, QLineEdit* prt_wd, QLineEdit* prt_ht)
{
    auto swap = [](QLineEdit* a, QLineEdit* b) {
        const QString kept = a->text();
        ui::setText(a, b->text());
        ui::setText(b, kept);
    };
    swap(sh_wd, sh_ht);
    swap(prt_wd, prt_ht);
    sh_wd->setFocus();
    sh_wd->selectAll();
}

void showPickedColour(ColorPopup* picker, QLineEdit* field)
{
    if (const int row = picker->currentIndex(); row >= 0)
        ui::setText(field, picker->color_value(row));
}

} // namespace sheet_form
