// What the "+" button does for each of the 39 element types, as data: the
// colours it presets, the editor controls it shows before and after the new
// row, the order of its steps and the default cells of the row. The handler
// walks the recipe; the heading line comes from ElementHeadings.
//
// Cell terms: a length is N millimetres shown in the preferred unit
// Module1::pref_unit (Module1::mm, then Module1::pref_units, formatted
// "-0.00"); alignment letters are the first letters of the texts of the
// alignment pop-ups when the cells are filled; a font is the font name, "*"
// and the style; a font name is the name alone.
#pragma once

#include "vardata/elements/ElementHeadings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vardata::elements {

// Editor controls a recipe shows.
enum class EditorControl { VTextAlign, HTextAlign, StrokeWidth, Label40 };

// Heading first: heading line, controls shown before the row, presets.
// Presets first: presets, controls shown before the row, heading line.
// Presets then shown: heading line, presets, controls shown before the row.
// All three go on with the colour cell, the cells, the append and the
// controls shown after the row.
enum class RecipeOrder { HeadingFirst, PresetsFirst, PresetsThenShown };

enum class CellKind
{
    Empty,
    Fixed,       // `text`
    Length,      // `mm` millimetres in the preferred unit
    AlignM,      // first letter of mtext_align
    AlignMV,     // that and the first letter of vtext_align
    AlignMH,     // that and the first letter of htext_align
    Font,        // font name, "*", style
    FontName,    // font name alone
    Colour,      // the colour cell
    NextPage,    // the window's next template page number
    BarcodeSize, // text size, border of 2 mm and gap "0" of a one-dimensional barcode
};

struct CellSpec
{
    CellKind kind = CellKind::Empty;
    const char* text = "";
    double mm = 0;
};

struct ElementRecipe
{
    QStringList types;          // the types sharing this block
    QString textColour;         // colour names for text_color_picker and
    QString strokeColour;       // stroke_color_picker ("Black", "None" ...)
    RecipeOrder order = RecipeOrder::HeadingFirst;
    QList<EditorControl> before; // shown before the row is appended
    bool selectTop = false;      // vtext_align set to "Top" once shown
    QList<EditorControl> after;  // shown after the row is appended
    QList<CellSpec> cells;       // cells 1 onwards; cell 0 is prefix and type
    bool countsPages = false;    // takes next_page and raises it by one
    TextHint hint = TextHint::Keep; // text_label set after the row
};

// The recipe of a type (letter case ignored); nullptr for a type no block has.
const ElementRecipe* recipeFor(const QString& type);

// What the tail does with the new row.
enum class NewRowTail
{
    KeepSelection, // "Start Clip", "Set Clip": no cell opened, selection kept
    OpenPageCell,  // "Next Page", "Add Pages": cell 7 opened, header rows too
    OpenOrSelect,  // others: cell 1 opened, or the row selected in header mode
};
NewRowTail tailOf(const QString& type);

// The texts the cells are filled from.
struct CellInputs
{
    QString prefix; // "" or "H_"
    QString type;   // as the type pop-up shows it
    QString mtext, vtext, htext;
    QString fontName, fontType;
    QString colour;
    qint64 nextPage = 2;
};

// The new row's cells: cell 0 and the recipe's cells (eleven or twelve, or
// cell 0 alone for the clip markers).
QStringList defaultCells(const ElementRecipe& recipe, const CellInputs& in);

// N millimetres in the preferred unit as a length cell ("-0.00").
QString lengthCell(double mm);
// The text size of the human-readable line of an EAN 13 or UPC A symbol
// `points` wide: points / 95 * 7 * 1.35, rounded to a whole number.
QString eanTextSize(double points);

} // namespace vardata::elements
