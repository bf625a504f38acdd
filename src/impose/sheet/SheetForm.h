// The sheet set-up form that the imposition windows share: the sheet and
// plate preset pop-ups, the preset and plate loaders and the unit rewrite.
// Each window hands in its own controls; the routines read and set only those.
//
// Presets come from Module1 (default_group_name/_val for sheets,
// default_plate_name/_val for plates); a preset's value is its lines joined by
// CR, each line "preset name:key:value". Lengths in a preset are numbers in the
// preset's own unit, given by its "pref_unit" line; lines before that line are
// taken in the preferred unit. Names and keys are compared ignoring case.
#pragma once

#include "platform/ui/ControlSet.h"

#include <QList>
#include <QString>
#include <QStringList>

class ColorPopup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace sheet_form {

bool same(const QString& a, const QString& b);

struct PresetLine
{
    QString name, key, value;
};
PresetLine splitPresetLine(const QString& line);
// The lines of the preset `name` of a name/value list pair (empty when absent).
QStringList presetLines(const QStringList& names, const QStringList& values, const QString& name);

// Refills the sheet pop-up ("Custom" and the sheet presets) and the plate
// pop-up ("None" and the plates) without running their handlers; no row is
// selected afterwards, so the window's own selection always runs them.
void refillPresetPopups(QComboBox* setNames, QComboBox* plateNames);

// A window's init_defaults: the pop-ups refilled, then "None" chosen for the
// plate and the first sheet preset (or "Custom" when there is none) for the
// sheet, each choice running the pop-up's handler.
void choosePresetDefaults(QComboBox* setNames, QComboBox* plateNames);

// The colour pop-ups opening before their window: each selects "None",
// running its handler, so their colour fields follow.
void openColourPopups(const QList<ColorPopup*>& popups);

// The fields a sheet preset fills; nullptr for a field the window lacks.
struct SheetFields
{
    QLineEdit *sh_wd, *sh_ht, *prt_wd, *prt_ht, *left_margin, *bottom_margin, *bleed,
        *bleed_length, *bleed_offset;
    ColorPopup* cut_color_picker;
};
// The built-in sheet of the row "Custom"; lengths as millimetre texts.
struct CustomSheet
{
    const char *sh_wd, *sh_ht, *prt_wd, *prt_ht;
};
// Puts the sheet preset `name` into the fields: for "Custom" the built-in
// sheet with empty margins, bleed "0.00", cut mark and offset 1 mm and black
// cut marks; otherwise the preset's lines whose name is `shownName` (the row
// the sheet pop-up shows). Keys the preset lacks leave their fields alone; an
// empty margin value empties the margin. The colour key selects that row of
// the cut-mark colour pop-up, running its handler. A window without some of
// the fields or the pop-up passes nullptr for them: their keys are passed by.
void loadSheetPreset(const SheetFields& f, const CustomSheet& custom, const QString& name,
                     const QString& shownName);

// A window's load_defaults: loadSheetPreset for the row `setNames` shows, the
// grid's rows and columns emptied and the sheet width selected for typing.
void loadDefaults(const SheetFields& f, const CustomSheet& custom, const QString& name,
                  const QComboBox* setNames, QLineEdit* rows, QLineEdit* columns);

// A plate preset's size, offset and gripper in the preferred unit, and the
// label text "width x height".
struct Plate
{
    double x = 0, y = 0, o = 0, g = 0;
    QString label;
};
// Reads the plate preset `name` (its lines whose name is `shownName`) into
// `p`: each of "pl_wd", "pl_ht", "pl_o" and "pl_g" that the preset holds sets
// its value, the others stay; the label is set as the height line is read, to
// the width read so far, "x" and the height.
void readPlate(const QString& name, const QString& shownName, Plate& p);
// A window's plate: "None" empties the label; any other name reads the preset
// (the row `plateNames` shows) into x, y, o, g and the label, as readPlate.
void loadPlate(const QString& name, const QComboBox* plateNames, QLabel* plateLabel, double& x,
               double& y, double& o, double& g);

// After a sheet preset is loaded: "Auto Sheet Size" is free for "Custom",
// unticked and locked for any other preset.
void lockAutoSheetUnlessCustom(const QComboBox* setNames, QCheckBox* autoSheet);
// The sheet turned: width and height of the sheet and of the print area
// exchanged, the sheet width selected for typing.
void turnSheet(QLineEdit* sh_wd, QLineEdit* sh_ht, QLineEdit* prt_wd, QLineEdit* prt_ht);
// A colour pop-up's row written into its colour field; with no row (a colour
// the pop-up does not list) the field keeps its text.
void showPickedColour(ColorPopup* picker, QLineEdit* field);

// A window's load_units: the unit labels read `unitName`; the lengths and
// the plate values are held to two decimals in the preferred unit, which
// stays as it is.
void relabelUnits(const ui::ControlSet<QLabel>& labels, const QString& unitName,
                  const QList<QLineEdit*>& lengths, const QList<double*>& plate);

// Rewrites each field as its length written in `fromUnit`, converted to the
// preferred unit ("-0.00"); empty fields stay empty, and a word such as
// "Auto" reads 0.
void rewriteLengths(const QList<QLineEdit*>& fields, const QString& fromUnit);

} // namespace sheet_form
