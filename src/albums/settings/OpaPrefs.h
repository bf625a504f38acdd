// The registration-mark preferences of the album window: one line per mark
// kind (OPA, L-MARK, PLUS-MARK), kept in Module1::opa_pref, cnc_pref and
// plus_pref and stored in "opa_pref.txt" as three lines in that order (the last
// without a line end). A line is seven items joined by ",":
//   "1", the mark size, side margin, top and bottom margin, white margin or
//   line thickness (each the field's text followed by the unit name), then
//   the rows of the side choices "left_right" and "top_bottom" (0 to 2).
// Nothing escapes a ",": a field holding one would shift the items after it,
// so such a field is refused before saving.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace albums::settings {

struct OpaFields
{
    QString size, side, topBottom, white; // the four fields' texts
    int leftRight = 0, topBottomRow = 0;  // rows of the side choices
};

// "1,<size><unit>,<side><unit>,<top><unit>,<white><unit>,<lr>,<tb>".
QString opaPrefLine(const OpaFields& f, const QString& unit);
// The items a held line gives back: items 2 to 5 unchanged, 6 and 7 as rows
// (the leading number, cut to a whole number; a row outside 0 to 2 reads 0).
OpaFields readOpaPrefLine(const QString& line);

// The file's text: the three lines, the first two each with a line end.
QString opaPrefText(const std::array<QString, 3>& lines);

} // namespace albums::settings
