#include "vardata/writers/text/LineWriting.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/StyleCodes.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <vector>

namespace vardata::writers {

void writeRuns(PdfEngine& engine, const QString& line, const RunFont& start, const RunFont& defaults,
               double scale, const QString& defaultColour, const PdfMatrix* matrix)
{
    RunFont f = start;
    QString colour;
    bool fontPending = true, colourPending = false;
    double pen = 0;
    for (const StylePiece& p : stylePieces(line)) {
        switch (p.kind) {
        case PieceKind::FontName: f.name = p.text; fontPending = true; break;
        case PieceKind::FontSize: f.size = num::val(p.text); fontPending = true; break;
        case PieceKind::FontType:
            f.style = fourNameStyle(p.text).value_or(f.style);
            fontPending = true;
            break;
        case PieceKind::Defaults: f = defaults; fontPending = true; break;
        case PieceKind::Colour: colour = p.text; colourPending = true; break;
        case PieceKind::DefaultColour: colour = defaultColour; colourPending = true; break;
        case PieceKind::Run:
            if (colourPending) {
                std::vector<double> v(4);
                processColour(colour, v.data());
                engine.SetFillColor(v);
                colourPending = false;
            }
            if (fontPending) {
                engine.SetFont(f.name, f.style, f.size * scale, true, 39);
                fontPending = false;
            }
            if (matrix) {
                engine.SaveGraphicState();
                engine.SetMatrix(*matrix);
                engine.WriteText(pen, 0, p.text);
                engine.RestoreGraphicState();
            } else {
                engine.WriteText(pen, 0, p.text);
            }
            pen += engine.GetTextWidth(p.text);
            break;
        }
    }
}

void writeCharacters(PdfEngine& engine, const TextRow& row, const QString& line, double size,
                     bool sizeStep, TextPaint* paint, RandomSource* generator)
{
    const QStringList chars = characters(line);
    engine.SetFont(row.font, row.style, size, true, 39);
    double spacing = 0;
    if (row.kind == RowKind::Fit && chars.size() > 1)
        spacing = (row.pitch - engine.GetTextWidth(line)) / double(chars.size() - 1);
    const QChar letter = row.vertical();
    const bool stepping = sizeStep && row.step != 0 && row.kind != RowKind::Kern && row.kind != RowKind::Fit;
    double pen = 0;
    for (const QString& c : chars) {
        if (paint && generator)
            paint->randomColours(*generator);
        if (row.kind == RowKind::Kern) {
            if (letter == QLatin1Char('L'))
                engine.WriteText(pen, 0, c);
            else if (letter == QLatin1Char('C'))
                engine.WriteText(pen - engine.GetTextWidth(c) / 2, 0, c);
            else if (letter == QLatin1Char('R'))
                engine.WriteText(pen - engine.GetTextWidth(c), 0, c);
            pen += row.pitch;
            continue;
        }
        if (stepping)
            engine.SetFont(row.font, row.style, size, true, 39);
        engine.WriteText(pen, 0, c);
        pen += engine.GetTextWidth(c) + spacing;
        if (stepping && size + row.step > 0)
            size += row.step;
    }
}

} // namespace vardata::writers
