#include "vardata/writers/media/MarkWriters.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/media/MediaCells.h"
#include "vardata/writers/shared/ColourForm.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vardata::writers::media {

namespace {

const std::vector<double> kWhite{0, 0, 0, 0};
const std::vector<double> kBlack{0, 0, 0, 1};

double mmPoints(double mm) { return num::val(Module1::mm(mm)); }

// Side and Top: the distances of the marks from the side and the bottom/top edges.
struct Margins
{
    double s = 0, t = 0;
};
Margins margins(const run::WriterContext& ctx)
{
    return {unsignedPoints(ctx, ctx.cell(1)), unsignedPoints(ctx, ctx.cell(2))};
}

// The four L marks and the dash beside the top-left one, in black, with the
// row's line width. The dash and its gap are 5 mm in every unit.
void lMarks(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const auto [s, t] = margins(ctx);
    const double L = unsignedPoints(ctx, ctx.cell(5));
    const double W = ctx.state.pw, H = ctx.state.ph;
    const double d = mmPoints(5);
    e.SetLineWidth(unsignedPoints(ctx, ctx.cell(6)));
    e.SetStrokeColor(kBlack);
    auto path = [&e](std::initializer_list<std::pair<double, double>> points) {
        bool first = true;
        for (const auto& [x, y] : points) {
            first ? e.MoveTo(x, y) : e.LineTo(x, y);
            first = false;
        }
        e.StrokePath();
    };
    path({{s, t + L}, {s, t}, {s + L, t}});
    path({{W - s - L, t}, {W - s, t}, {W - s, t + L}});
    path({{s, H - t - L}, {s, H - t}, {s + L, H - t}});
    path({{s + L + d, H - t}, {s + L + 2 * d, H - t}});
    path({{W - s - L, H - t}, {W - s, H - t}, {W - s, H - t - L}});
}

// The mark or knock-out colour of a VERTEX row: four numbers, a missing or
// non-numeric part 0 (so "None" is white).
std::vector<double> fieldColour(const QString& field)
{
    std::vector<double> v(4);
    processColour(field, v.data());
    return v;
}

// One group of VERTEX marks: its colour, then pairs k = from .. to - 1.
void group(run::WriterContext& ctx, const std::vector<double>& colour, int64_t from, int64_t to,
           const std::function<void(int64_t)>& pair)
{
    ctx.engine.SetFillColor(colour);
    for (int64_t k = from; k < to && !ctx.stopRequested(); ++k)
        pair(k);
}

} // namespace

void draw_opa(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const auto [s, t] = margins(ctx);
    const double r = unsignedPoints(ctx, ctx.cell(5)) / 2;
    const double white = unsignedPoints(ctx, ctx.cell(6));
    const double W = ctx.state.pw, H = ctx.state.ph;
    const double centres[4][2] = {
        {s + r, t + r}, {W - s - r, t + r}, {s + r, H - t - r}, {W - s - r, H - t - r}};
    if (white > 0) {
        e.SetFillColor(kWhite);
        for (const auto& c : centres)
            e.DrawCircle(c[0], c[1], r + white, 3);
    }
    e.SetFillColor(kBlack);
    for (const auto& c : centres)
        e.DrawCircle(c[0], c[1], r, 3);
}

void draw_lmark(run::WriterContext& ctx) { lMarks(ctx); }

void draw_toyo(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const auto [s, t] = margins(ctx);
    const double W = ctx.state.pw, H = ctx.state.ph;
    const double a = mmPoints(5), c = mmPoints(7), k = mmPoints(12);
    e.SetFillColor(kWhite);
    const double boxes[8][4] = {
        {s, t, a, k},         {s + a, t, c, a},         {W - s - k, t, k, a},         {W - s - a, t + a, a, c},
        {s, H - t - k, a, k}, {s + a, H - t - a, c, a}, {W - s - k, H - t - a, k, a}, {W - s - a, H - t - k, a, c}};
    for (const auto& b : boxes)
        e.Rectangle(b[0], b[1], b[2], b[3], 3);
    lMarks(ctx);
}

void draw_vertex(run::WriterContext& ctx)
{
    // The mark colour may be a gradient: painted flat, or the row skipped.
    const std::optional<QString> markField = flatColour(ctx, colourField(ctx.cell(10), Paint::Fill));
    if (!markField)
        return;
    PdfEngine& e = ctx.engine;
    const RunSettingsValues& set = *ctx.settings;
    double W = ctx.state.pw, H = ctx.state.ph, x0 = 0, y0 = 0;
    if (set.m_layout) {
        W = unsignedPoints(ctx, set.m_sheetx);
        H = unsignedPoints(ctx, set.m_sheety);
        x0 = (W - unsignedPoints(ctx, set.m_printx)) / 2;
        y0 = (H - unsignedPoints(ctx, set.m_printy)) / 2;
    } else {
        const Margins m = margins(ctx);
        x0 = m.s;
        y0 = m.t;
    }
    const QStringList grid = ctx.cell(7).split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    const int64_t hn = cutToWhole(numberOf(grid.value(0)));
    const int64_t vn = grid.size() > 1 ? cutToWhole(numberOf(grid.value(1))) : 0;
    const double r = num::val(ctx.points(numberOf(ctx.cell(5)) / 2));
    const double b = unsignedPoints(ctx, ctx.cell(6));
    const std::vector<double> mark = fieldColour(*markField);
    const std::vector<double> knockOut = fieldColour(colourField(ctx.cell(10), Paint::Stroke));
    const QString type = ctx.cell(9).toUpper();

    // A pitch is only used from the second mark of its group on.
    auto pitch = [](double room, int64_t n) { return n > 1 ? room / double(n - 1) : 0.0; };
    if (type == QLatin1String("R")) {
        const double S = 2 * r, K = S + 2 * b;
        const double pv = pitch(H - 2 * y0 - 2 * b - S, vn);
        const double ph = pitch(W - 2 * x0 - 2 * b - S, hn);
        auto yk = [&](int64_t k) { return y0 + double(k) * pv; };
        auto xk = [&](int64_t k) { return x0 + double(k) * ph; };
        if (b > 0)
            group(ctx, knockOut, 0, vn, [&](int64_t k) {
                e.Rectangle(x0, yk(k), K, K, 3);
                e.Rectangle(W - x0 - K, yk(k), K, K, 3);
            });
        group(ctx, mark, 0, vn, [&](int64_t k) {
            e.Rectangle(x0 + b, yk(k) + b, S, S, 3);
            e.Rectangle(W - x0 - b - S, yk(k) + b, S, S, 3);
        });
        if (b > 0)
            group(ctx, knockOut, 1, hn - 1, [&](int64_t k) {
                e.Rectangle(xk(k), y0, K, K, 3);
                e.Rectangle(xk(k), H - y0 - K, K, K, 3);
            });
        group(ctx, mark, 1, hn - 1, [&](int64_t k) {
            e.Rectangle(xk(k) + b, y0 + b, S, S, 3);
            e.Rectangle(xk(k) + b, H - y0 - b - S, S, S, 3);
        });
    } else if (type == QLatin1String("C")) {
        const double pv = pitch(H - 2 * y0 - 2 * b - 2 * r, vn);
        const double ph = pitch(W - 2 * x0 - 2 * b - 2 * r, hn);
        auto yk = [&](int64_t k) { return y0 + b + r + double(k) * pv; };
        auto xk = [&](int64_t k) { return x0 + b + r + double(k) * ph; };
        auto columns = [&](double radius) {
            return [&, radius](int64_t k) {
                e.DrawCircle(x0 + b + r, yk(k), radius, 3);
                e.DrawCircle(W - x0 - b - r, yk(k), radius, 3);
            };
        };
        auto rows = [&](double radius) {
            return [&, radius](int64_t k) {
                e.DrawCircle(xk(k), y0 + b + r, radius, 3);
                e.DrawCircle(xk(k), H - y0 - b - r, radius, 3);
            };
        };
        if (b > 0)
            group(ctx, knockOut, 0, vn, columns(r + b));
        group(ctx, mark, 0, vn, columns(r));
        if (b > 0)
            group(ctx, knockOut, 1, hn - 1, rows(r + b));
        group(ctx, mark, 1, hn - 1, rows(r));
    }
}

} // namespace vardata::writers::media
