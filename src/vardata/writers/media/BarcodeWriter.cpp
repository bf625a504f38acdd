#include "vardata/writers/media/BarcodeWriter.h"

#include "marks/shared/BarcodeBars.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/media/MediaCells.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/shared/Frame.h"

#include <QStringList>

#include <optional>

namespace vardata::writers::media {

namespace {

enum Symbology { Code128 = 20, Ean13 = 13, UpcA = 34, Code39 = 8, QrCode = 58, DataMatrix = 71, Pdf417 = 55 };

// The data text of the row: fields, line feeds for the two matrix codes, functions.
QString dataText(run::WriterContext& ctx, int symbology)
{
    QString data = ctx.get_text(ctx.cell(7));
    if (symbology == QrCode || symbology == DataMatrix)
        data.replace(QLatin1Char('|'), QLatin1Char('\n'));
    if (data.contains(QLatin1String("@@")))
        data = ctx.call_function(data);
    return data;
}

// Writes `piece` centred on x.
void centred(PdfEngine& e, double x, double y, const QString& piece)
{
    e.WriteText(x - e.GetTextWidth(piece) / 2, y, piece);
}

struct Text
{
    QString line;
    double size = 0, margin = 0, gap = 0;
};

void writeText(run::WriterContext& ctx, int symbology, const Text& t, double cx, double cy, double w)
{
    PdfEngine& e = ctx.engine;
    e.SetFont(ctx.cell(8).section(QLatin1Char('*'), 0, 0), 1280, t.size, true, 2);
    const QString& s = t.line;
    if (symbology == Ean13 || symbology == UpcA) {
        const double y = cy - t.size;
        const QString first = s.left(1);
        e.WriteText(cx - e.GetTextWidth(first), y, first);
        const int group = symbology == Ean13 ? 6 : 5;
        centred(e, cx + w / 4, y, s.mid(1, group));
        centred(e, cx + 3 * w / 4, y, s.mid(1 + group, group));
        if (symbology == UpcA)
            e.WriteText(cx + w, y, s.mid(1 + 2 * group, 1));
        return;
    }
    centred(e, cx + w / 2, cy - t.margin - t.gap - e.GetAscent(), s);
}

} // namespace

void write_var_barcode(run::WriterContext& ctx, int symbology)
{
    const QString colours = ctx.cell(10);
    // The box colour may be a gradient: painted flat, or the row skipped.
    const std::optional<QString> boxColour = flatColour(ctx, colourField(colours, Paint::Fill));
    if (!boxColour)
        return;
    const QString data = dataText(ctx, symbology);
    const double cell6 = numberOf(ctx.cell(6));
    BarcodeGenerator gen;
    gen.Symbology = symbology;
    if (symbology == DataMatrix && cell6 != 0)
        gen.Option3 = 100;
    if (symbology == QrCode && cell6 >= 1 && cell6 <= 4)
        gen.Option1 = int(cell6);
    gen.Encode(data, 0.0, 0.0, 0);
    if (gen.LastError > 0) {
        ctx.rowError(gen.ErrorText);
        return;
    }

    const bool linear = BarcodeGenerator::IsLinear(symbology);
    const bool proportional = symbology == Pdf417 || (symbology == DataMatrix && cell6 == 0);
    const double w = signedPoints(ctx, ctx.cell(5));
    const double h = symbology == QrCode ? w
                     : proportional      ? w * gen.Height / gen.Width
                                         : signedPoints(ctx, ctx.cell(6));
    const QStringList size = ctx.cell(9).split(QLatin1Char(','));
    Text text{linear ? barcode::humanReadable(gen.Vector) : data, numberOf(size.value(0)),
              signedPoints(ctx, size.value(1)), signedPoints(ctx, size.value(2))};
    if (symbology == Code39)
        text.line.remove(QLatin1Char('*'));
    const QString barColour = colourField(colours, Paint::Stroke);
    const bool box = paints(ctx, *boxColour);
    // One line for a spot name that both fields miss.
    const bool bars = barColour == *boxColour ? box : paints(ctx, barColour);
    const double angle = numberOf(ctx.cell(4));
    PdfEngine& e = ctx.engine;

    forEachCopy(ctx, readFrame(ctx, StepSign::Dropped), [&](double x, double y) {
        if (angle != 0) {
            e.TranslateCoords(x, y);
            e.RotateCoords(angle, 0, 0);
            x = y = 0;
        }
        const Shift shift = alignShift(ctx.cell(3), w, h, VerticalLetter::Second);
        const double cx = x + shift.x, cy = y + shift.y;
        if (box) {
            applyColour(ctx, *boxColour, Paint::Fill, ctx.random());
            e.Rectangle(cx - text.margin, cy - text.margin, w + 2 * text.margin, h + 2 * text.margin, 3);
        }
        setTransparency(ctx, colours, true);
        if (!bars)
            return;
        applyColour(ctx, barColour, Paint::Fill, ctx.random());
        barcode::drawBars(e, gen.Vector, {cx, cy, w, h}, {linear, 0});
        if (!text.line.isEmpty() && text.size > 0)
            writeText(ctx, symbology, text, cx, cy, w);
    });
}

} // namespace vardata::writers::media
