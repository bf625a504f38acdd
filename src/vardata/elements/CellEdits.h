// What typing into a cell of the element list changes besides the cell: the
// alignment pop-ups follow the X and Y cells, an EAN 13 or UPC A row's text
// size follows its width, and a Data Matrix row keeps width and height equal.
// Types are compared whole with letter case ignored, so header rows ("H_...")
// get none of the type-dependent reactions.
#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

namespace vardata::elements {

struct CellEditEffects
{
    std::optional<int> mtextRow; // "Left", "Centre", "Right", "Decimal"
    std::optional<int> vtextRow; // "Bottom", "Centre", "Top"
    QList<QPair<int, QString>> writes; // (column, text), in order
};

// The effects of cell `column` of `row` (its cells as edited so far) having
// changed. Lengths are in the preferred unit Module1::pref_unit.
CellEditEffects cellEdited(const QStringList& row, int column);

} // namespace vardata::elements
