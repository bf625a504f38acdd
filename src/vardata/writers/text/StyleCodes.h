// Inline style codes of a text line. A line is cut at every "~" into pieces;
// a piece whose first three characters are "$fn", "$fs", "$ft", "$df", "$cc"
// or "$dc" (letter case ignored) is a code and the rest of the piece its
// value, taken as written; every other non-empty piece is a text run; empty
// pieces are skipped. A "~" is never measured or written. There is no escape:
// a data value holding "~$fs" or the like acts as a code too.
//
//   "$fn" font name        "$fs" size in points (leading number)
//   "$ft" style: "Normal", "Bold", "Italic" or "BoldItalic"; any other name
//         keeps the style
//   "$df" back to the row defaults
//   "$cc" fill colour text "c m y k"      "$dc" back to the row's colour
#pragma once

#include <QList>
#include <QString>

namespace vardata::writers {

enum class PieceKind { Run, FontName, FontSize, FontType, Defaults, Colour, DefaultColour };

struct StylePiece
{
    PieceKind kind = PieceKind::Run;
    QString text; // the run, or the code's value
};

// The non-empty pieces of a line in order.
QList<StylePiece> stylePieces(const QString& line);

} // namespace vardata::writers
