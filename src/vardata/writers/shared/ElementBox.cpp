#include "vardata/writers/shared/ElementBox.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/shared/Frame.h"


namespace vardata::writers {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// 0, 0.5 or 1 for the three letters of one direction; `fallback` otherwise.
double fraction(const QString& t, const char* near, const char* mid, const char* far, double fallback)
{
    return same(t, near) ? 0 : same(t, mid) ? 0.5 : same(t, far) ? 1 : fallback;
}

} // namespace

BoxFractions boxAlignment(const QString& code, BoxFractions fallback)
{
    return {fraction(code.left(1), "L", "C", "R", fallback.h),
            fraction(code.mid(1), "B", "C", "T", fallback.k)};
}

void placeBox(PdfEngine& e, double x, double y, double angle, double w, double h, BoxFractions align,
              BoxFractions origin)
{
    e.TranslateCoords(x, y);
    e.RotateCoords(angle, 0, 0);
    const double dx = (origin.h - align.h) * w, dy = (origin.k - align.k) * h;
    if (dx != 0)
        e.TranslateCoords(dx, 0);
    if (dy != 0)
        e.TranslateCoords(0, dy);
}

uint32_t rowTextStyle(const QString& word)
{
    if (same(word, "Normal"))
        return 0x500;
    if (same(word, "Bold"))
        return 0x2BC00000;
    if (same(word, "Italic"))
        return 1;
    return 0;
}

double rowTextWidth(run::WriterContext& ctx)
{
    const QString font = ctx.cell(8);
    ctx.engine.SetFont(fieldAt(font, QLatin1Char('*'), 0), rowTextStyle(fieldAt(font, QLatin1Char('*'), 1)),
                       numberOf(fieldAt(ctx.cell(9), QLatin1Char(','), 0)), true, 39);
    return ctx.engine.GetTextWidth(ctx.text(ctx.cell(7)));
}

void setTransparency(PdfEngine& e, const QString& fillPercent, const QString& strokePercent,
                     const std::optional<QString>& overprint)
{
    ExtGState rec;
    rec.FillAlpha = numberOf(fillPercent) / 100;
    rec.StrokeAlpha = numberOf(strokePercent) / 100;
    if (overprint) {
        const int on = *overprint == QLatin1String("1") ? 1 : 0;
        rec.OverPrintFill = rec.OverPrintStroke = rec.OverPrintMode = on;
    }
    e.SetExtGState(e.CreateExtGState(rec));
}

void forEachPaintedCopy(run::WriterContext& ctx,
                        const std::function<void(const QString& fill, double x, double y)>& gradient,
                        const std::function<void(double x, double y)>& solid)
{
    forEachCopy(ctx, readFrame(ctx), [&](double x, double y) {
        const QString fill = colourField(ctx.cell(10), Paint::Fill);
        if (isGradientField(fill))
            gradient(fill, x, y);
        else
            solid(x, y);
    });
}

std::optional<QStringList> gradientItems(run::WriterContext& ctx, const QString& fillField, int needed)
{
    QStringList items = fillField.split(QLatin1Char('%'));
    if (items.size() < needed) {
        ctx.rowError(QStringLiteral("Invalid gradient"));
        return std::nullopt;
    }
    return items;
}

QString itemValue(const QStringList& items, int i)
{
    return fieldAt(items.value(i), QLatin1Char('@'), 1);
}

bool isLinear(const QStringList& items) { return itemValue(items, 0) == QLatin1String("1"); }

gradient::Axis linearAxis(const QStringList& items, const gradient::PlacedBox& box, BoxFractions align)
{
    const QString direction = itemValue(items, 3);
    const bool widthAxis = direction == QLatin1String("0") || direction == QLatin1String("180");
    return gradient::gradientAxis(box, align.h, align.k, widthAxis);
}

std::vector<int> linearShadings(PdfEngine& e, const QStringList& items, const gradient::Axis& axis)
{
    const std::optional<gradient::Walk> walk = gradient::linearWalk(itemValue(items, 3));
    if (!walk)
        return {};
    return gradient::axialChain(e, gradient::parseStops(itemValue(items, 4), QLatin1Char('*')), *walk,
                                axis.sx, axis.sy, axis.ex - axis.sx, axis.ey - axis.sy,
                                gradient::Extend::None);
}

std::vector<int> radialShadings(PdfEngine& e, const QStringList& items, const gradient::PlacedBox& box,
                                BoxFractions align, double radius, gradient::Extend extend)
{
    double cx = 0, cy = 0;
    gradient::radialCentre(box, align.h, align.k, &cx, &cy);
    return gradient::radialChain(e, gradient::parseStops(itemValue(items, 4), QLatin1Char('*')), cx, cy,
                                 radius, radius, extend);
}

double radiusFactor(const QStringList& items)
{
    // A factor only where the item begins with a number: blanks, a sign, then
    // a digit or a point and a digit.
    const QString t = itemValue(items, 3);
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    auto digit = [&](qsizetype k) { return k < t.size() && t[k].isDigit(); };
    const bool number = digit(i) || (i < t.size() && t[i] == u'.' && digit(i + 1));
    return number ? numberOf(t) : 1;
}

void clipToOutline(PdfEngine& e, const QStringList& items, int modeWithOutline, int modeWithout)
{
    const QString outline = itemValue(items, 6);
    if (isNoColour(outline)) {
        e.ClipPath(1, modeWithout);
        return;
    }
    std::vector<double> cmyk(4);
    processColour(outline, cmyk.data());
    e.SetStrokeColor(cmyk);
    e.ClipPath(1, modeWithOutline);
}

void applyShadings(PdfEngine& e, const std::vector<int>& shadings)
{
    for (int h : shadings)
        e.ApplyShading(h);
}

} // namespace vardata::writers
