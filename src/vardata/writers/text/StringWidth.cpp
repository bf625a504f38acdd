#include "vardata/writers/text/StringWidth.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/RunState.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/StyleCodes.h"

namespace vardata::writers {

double get_string_width(PdfEngine& engine, run::RunState& state, const QString& font,
                        uint32_t style, double size, const QString& text)
{
    if (state.fscale == 0)
        state.fscale = 1;
    QString name = font;
    uint32_t type = style;
    double points = size;
    bool pending = true;
    double width = 0;
    for (const StylePiece& p : stylePieces(text)) {
        switch (p.kind) {
        case PieceKind::FontName: name = p.text; pending = true; break;
        case PieceKind::FontSize: points = num::val(p.text); pending = true; break;
        case PieceKind::FontType:
            type = fourNameStyle(p.text).value_or(type);
            pending = true;
            break;
        case PieceKind::Defaults:
            name = state.default_font;
            type = uint32_t(state.default_type);
            points = state.default_size;
            pending = true;
            break;
        case PieceKind::Colour:
        case PieceKind::DefaultColour: break;
        case PieceKind::Run:
            if (pending) {
                engine.SetFont(name, type, points * state.fscale, true, 39);
                pending = false;
            }
            width += engine.GetTextWidth(p.text);
            break;
        }
    }
    return width;
}

} // namespace vardata::writers
