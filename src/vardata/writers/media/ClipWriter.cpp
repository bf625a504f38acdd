#include "vardata/writers/media/ClipWriter.h"

#include "app/Module1_units.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/media/MediaCells.h"

#include <QStringList>

namespace vardata::writers::media {

namespace {

constexpr double kMaxPolygonSides = 10000;

// C: whole ellipses and sectors about (x, y).
void ellipses(run::WriterContext& ctx, double x, double y, double w, double h)
{
    const QStringList items = ctx.cell(7).split(QLatin1Char('|'));
    QStringList angles;
    for (const QString& item : items)
        angles << ctx.text(item);
    for (const QString& item : angles) {
        const QStringList ab = item.split(QLatin1Char(','));
        const double a = numberOf(ab.value(0));
        const double b = numberOf(ab.value(1));
        const double start = b == 0 ? 0 : a;
        const double end = b == 0 ? a : b;
        PdfEngine& e = ctx.engine;
        if (start == 0 && end == 360) {
            e.MoveTo(x + w / 2, y);
            e.DrawArcEx(x, y, w, h, 0, 360);
        } else {
            e.MoveTo(x, y);
            e.DrawArcEx(x, y, w, h, start, end);
            e.LineTo(x, y);
        }
    }
}

// P: n sides of length s from (x, y), turning anticlockwise.
void polygon(run::WriterContext& ctx, double x, double y)
{
    const double n = numberOf(ctx.cell(5));
    if (n > kMaxPolygonSides) {
        ctx.rowError(QStringLiteral("Clip polygon of %1 sides: at most 10000").arg(numberText(n)));
        return;
    }
    const double s = signedPoints(ctx, ctx.cell(6));
    PdfEngine& e = ctx.engine;
    e.MoveTo(x, y);
    if (n < 1)
        return;
    const double step = 360 / n;
    double a = 0, px = x, py = y;
    for (int j = 1; j <= n; ++j) {
        px += Module1::cos_deg(a) * s;
        py += Module1::sin_deg(a) * s;
        e.LineTo(px, py);
        a += step;
    }
}

// D: the clip path language.
void clipPath(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    double rx = 0, ry = 0;
    for (const QString& command : ctx.cell(7).split(QLatin1Char(','))) {
        const QStringList f = command.split(QLatin1Char(' '));
        const QString token = f.value(0).toUpper();
        auto arg = [&](int i) { return signedPoints(ctx, f.value(i)); };
        if (token == QLatin1String("M") || token == QLatin1String("L")) {
            rx = arg(1);
            ry = arg(2);
            token == QLatin1String("M") ? e.MoveTo(rx, ry) : e.LineTo(rx, ry);
        } else if (token == QLatin1String("RM") || token == QLatin1String("RL")) {
            rx += arg(1);
            ry += arg(2);
            token == QLatin1String("RM") ? e.MoveTo(rx, ry) : e.LineTo(rx, ry);
        } else if (token == QLatin1String("AL")) {
            const double angle = numberOf(f.value(1));
            const double length = arg(2);
            rx += Module1::cos_deg(angle) * length;
            ry += Module1::sin_deg(angle) * length;
            e.LineTo(rx, ry);
        } else if (token == QLatin1String("B1")) {
            e.Bezier_1_3(arg(1), arg(2), arg(3), arg(4));
        } else if (token == QLatin1String("B2")) {
            e.Bezier_2_3(arg(1), arg(2), arg(3), arg(4));
        } else if (token == QLatin1String("B3")) {
            e.Bezier_1_2_3(arg(1), arg(2), arg(3), arg(4), arg(5), arg(6));
        }
    }
}

} // namespace

void write_var_clip(run::WriterContext& ctx)
{
    const QString shape = ctx.cell(9).toUpper();
    if (shape == QLatin1String("D")) {
        clipPath(ctx);
        return;
    }
    const double w = unsignedPoints(ctx, ctx.cell(5));
    const double h = unsignedPoints(ctx, ctx.cell(6));
    double x = anchorAlong(ctx, ctx.cell(1), ctx.state.pw, FarEdge::Negative);
    double y = anchorAlong(ctx, ctx.cell(2), ctx.state.ph, FarEdge::Negative);
    const QString align = ctx.cell(3).toUpper();
    PdfEngine& e = ctx.engine;

    if (shape == QLatin1String("C")) {
        // X/Y is the centre unless the letters name an edge.
        const QChar across = align.isEmpty() ? QChar() : align.front();
        const QChar up = align.isEmpty() ? QChar() : align.back();
        x += across == QLatin1Char('L') ? w / 2 : across == QLatin1Char('R') ? -w / 2 : 0;
        y += up == QLatin1Char('B') ? h / 2 : up == QLatin1Char('T') ? -h / 2 : 0;
        ellipses(ctx, x, y, w, h);
    } else if (shape == QLatin1String("R") || shape == QLatin1String("T")) {
        const Shift s = alignShift(align, w, h, VerticalLetter::Last);
        x += s.x;
        y += s.y;
        if (shape == QLatin1String("R")) {
            const double r = unsignedPoints(ctx, ctx.cell(4));
            r == 0 ? e.Rectangle(x, y, w, h, 10) : e.RoundRect(x, y, w, h, r, 10);
        } else {
            e.MoveTo(x, y);
            e.LineTo(x + w, y);
            e.LineTo(x + w / 2, y + h);
            e.LineTo(x, y);
        }
    } else if (shape == QLatin1String("P")) {
        polygon(ctx, x, y);
    }
}

} // namespace vardata::writers::media
