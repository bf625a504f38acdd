// The print-layout arithmetic of the variable-data window: centring the card
// grid on the sheet, the card and sheet sizes taken from a template page, and
// the sheet and print sizes of a paper-size set. Pure.
//
// Lengths are texts in the preferred unit Module1::pref_unit; a text is read
// by its leading number (0 without one). Computed lengths are written with
// "-0.00", so a negative margin or gutter keeps its sign ("-10.00").
#pragma once

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

namespace vardata::preview {

// The layout fields as the tab holds them.
struct GridFields
{
    QString sheetx, sheety, printx, printy;
    QString cols, rows, cardx, cardy;
    QString gutterx, guttery, marginl, marginb;
    QString rm_width, rm_height, rm_offset;
};

// "<>": margins that centre the grid of cards and gutters on the sheet, and
// the widest gutters with which the cards still span the print size ("0.00"
// for one column or row, or fewer).
struct Centring
{
    QString marginl, marginb, max_x, max_y;
};
Centring centreGrid(const GridFields& g);

// The card fields for a template page of `points` (its visible size as
// displayed, in points): each side in the preferred unit, "-0.00".
struct CardTexts
{
    QString cardx, cardy;
};
CardTexts cardTexts(const QSizeF& points);

// After a template dropped on "Template": the grid is left to "Maximum" when
// the four sheet and print sizes are filled and the grid is exactly 1 x 1.
bool leavesGridToMaximum(const GridFields& g);

// Otherwise the margins are raised to clear the registration marks (offset
// plus half the mark's size; a margin already that wide keeps its text) and
// the sheet is sized for the grid: gutters between the cards, the cards' total
// size converted from points at once, and a margin on both sides. The print
// size becomes the whole sheet.
struct SheetForCards
{
    QString marginl, marginb, sheetx, sheety;
};
SheetForCards sheetForCards(const GridFields& g, const QSizeF& cardPoints);

// "Maximum": the largest grid of cards that fits. The fit count of a card
// length c with gutter g in a length L is the largest whole n >= 0 with
// n c + (n - 1) g <= L (an exact fit counts; c + g <= 0 gives 0, and no count
// passes kMaxFitCount). The mark allowance on each axis is 2 x (mark size +
// offset) cut toward zero to a whole number of the unit.
inline constexpr int64_t kMaxFitCount = 100000;
int64_t fitCount(double card, double gutter, double length);
struct Allowance
{
    int64_t horizontal = 0, vertical = 0;
};
Allowance markAllowance(const GridFields& g);
// With "Auto Rotate": whether turning the sheet (Switch) gives strictly more
// cards within the print size less the allowances.
bool turnSheetForMore(const GridFields& g);
// The ordinary grid in the print size less the allowances, centred on the
// sheet ("<>"); the widest gutters without allowance.
struct MaximumGrid
{
    QString cols, rows, marginl, marginb, max_x, max_y;
};
MaximumGrid maximumGrid(const GridFields& g);
// "Variable Height": the grid on the whole sheet width and height, centred
// across; the bottom margin grows by half the vertical gutter and the bleed,
// and the sheet (and print) height is the rows with a margin on both sides.
struct VariableHeightGrid
{
    QString cols, rows, marginl, marginb, sheety;
};
VariableHeightGrid variableHeightGrid(const GridFields& g, const QString& bleed);

// The registration-mark size and offset a mark kind proposes (by its row of
// "Registration Mark"): row 0 none (empty texts), rows 1 and 2 (the cut
// marks) 2, 2 and 1 mm, every other row 4, 4 and 2 mm; in the preferred unit.
struct MarkSize
{
    QString rm_width, rm_height, rm_offset;
};
MarkSize markSize(int row);

// The sizes a paper-size set gives: "Custom" empties all four; a preset sets
// the sizes its lines name (converted from the preset's unit), the others
// stay unset. Only lines of the preset whose name is `shownName` count.
struct PaperSizes
{
    std::optional<QString> sheetx, sheety, printx, printy;
};
PaperSizes paperSizes(const QString& name, const QString& shownName);

} // namespace vardata::preview
