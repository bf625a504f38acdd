// The "++" copy of element rows: every selected row copied once, moved by the
// X and Y steps of the step text and with one data-field or page reference
// renumbered. Pure: the window appends the copies, selects them and writes
// the new step text back.
//
// Step text: up to four ","-separated fields, a missing one read as empty:
// X step, Y step (numbers in the preferred unit, not converted), field number
// and new field number (texts). Numbers are read by their leading number (0
// without one).
#pragma once

#include "vardata/elements/ElementHeadings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vardata::elements {

struct RowCopies
{
    QList<QStringList> copies; // twelve cells each, in the order of their sources
    QString stepText;          // the step text after the press
};

// Copies the rows whose index is in `selected`, in row order (each selected row
// once, indexes that name no row ignored).
// - X and Y: a step that reads as a number other than 0 is added, and the
//   sum written in the position form; otherwise the cell is kept as it is.
// - Text and If: with a field number, its references become the new field
//   number, or, when that is empty, the field number plus one. References are
//   whole bracketed texts: "(n)" in both cells when the Text cell holds "(",
//   else "[n]".
// - A "Next Page" row (not a header row) gets its Text cell's number plus one.
// The step text advances its field number (dropping any further field) when
// the field number reads above 0 and the new field number is empty, even when
// nothing was copied; otherwise it is returned unchanged.
RowCopies copyRows(const QList<QStringList>& rows, const QList<int>& selected, const QString& stepText);

// The position form: "-0.00", cut before the "." when the decimals read 0
// (15, 12.50, -3).
QString positionText(double value);

// What the editor set-up of "++" shows for a row of `type`: the click's
// controls, and the horizontal alignment also for "Text Circle", "Text
// Split", "Text Swing" and "Text Random".
ClickShows copyShows(const QString& type);

} // namespace vardata::elements
