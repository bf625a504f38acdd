#include "vardata/writers/text/StyleCodes.h"

namespace vardata::writers {

namespace {

PieceKind kindOf(const QString& piece)
{
    struct Code
    {
        const char* name;
        PieceKind kind;
    };
    static const Code codes[] = {{"$fn", PieceKind::FontName}, {"$fs", PieceKind::FontSize},
                                 {"$ft", PieceKind::FontType}, {"$df", PieceKind::Defaults},
                                 {"$cc", PieceKind::Colour},   {"$dc", PieceKind::DefaultColour}};
    const QString head = piece.left(3);
    for (const Code& c : codes)
        if (head.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.kind;
    return PieceKind::Run;
}

} // namespace

QList<StylePiece> stylePieces(const QString& line)
{
    QList<StylePiece> out;
    for (const QString& piece : line.split(QLatin1Char('~'), Qt::SkipEmptyParts)) {
        const PieceKind k = kindOf(piece);
        out.append({k, k == PieceKind::Run ? piece : piece.mid(3)});
    }
    return out;
}

} // namespace vardata::writers
