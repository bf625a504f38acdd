// The page description of an album: one text of nine parts joined by "^", in
// the order Bottom Left, Bottom Centre, Bottom Right, Top Left, Top Centre,
// Top Right, Sheet Left, Sheet Centre, Sheet Right. A part is free text (line
// breaks, "[token]" placeholders, "{user variable}" names) but never holds
// "^". These are the text rules of its dialog (get_album_desc): splitting and
// joining, the bracket check, the "Add" pop-up's tokens and the default text.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace albums::description {

inline constexpr int kParts = 9;

// Part k (from 1) is the k-th field of the text split at "^"; fields the text
// does not reach are empty and fields after the ninth are dropped: always nine.
QStringList parts(const QString& text);
// The first nine parts (missing ones empty) joined by eight "^".
QString join(const QStringList& parts);

// "ok", or the first bracket kind found unbalanced: "Curved brackets not
// balanced", "Square brackets not balanced" or "Flower brackets not balanced".
// The kinds are counted apart; a count below zero ends the walk at once; at
// the end curved, square and flower are tested in that order.
QString check_brackets(const QString& text);

// "Bottom Left Aligned" ... "Sheet Right Aligned" for part 1 to 9.
QString boxName(int part);
// " in Bottom Left Aligned description." ...: what follows a check's result.
QString messageSuffix(int part);

// The rows of the "Add" pop-up with the token each inserts, row 0 "Select"
// inserting nothing.
struct Token
{
    const char* row;
    const char* text;
};
const QList<Token>& tokens();

// The description "Default" puts in: three Bottom parts, the six others empty.
QString defaultText();

// `text` with `token` put after its first `ix` characters (appended when ix
// is at or past the end; a negative ix counts as 0).
QString insertAt(const QString& text, int ix, const QString& token);

} // namespace albums::description
