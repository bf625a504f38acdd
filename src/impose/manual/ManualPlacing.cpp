#include "impose/manual/ManualPlacing.h"

#include "app/Module1_questions.h"
#include "app/Numbers.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace impose::manual {

namespace {

const QString kOversize = QStringLiteral("X");

// One page of the list as the placing rules read it.
struct Placed
{
    QString r;
    QString xText, yText;
    double x = 0, y = 0, w = 0, h = 0; // w, h scaled by the row's own "Scale"

    Placed(const PageTable& t, int row)
        : r(t.cell(row, R)), xText(t.cell(row, X)), yText(t.cell(row, Y)), x(t.num(row, X)),
          y(t.num(row, Y)), w(t.num(row, Width) * t.num(row, Scale)),
          h(t.num(row, Height) * t.num(row, Scale))
    {
    }
    EdgeOffsets edges() const { return edgeOffsets(r, w, h); }
    // Extent across and down of a quarter-turned page.
    double across() const { return (r == QLatin1String("90") || r == QLatin1String("270")) ? h : w; }
    double down() const { return (r == QLatin1String("90") || r == QLatin1String("270")) ? w : h; }
};

// The previous page's point moved by `onPrevious` and then by minus
// `onNew`: copied unchanged when neither moves it.
QString position(const QString& baseText, double base, std::optional<double> onPrevious,
                 std::optional<double> onNew)
{
    if (!onPrevious && !onNew)
        return baseText;
    double v = base;
    if (onPrevious)
        v = v + *onPrevious;
    if (onNew)
        v = v - *onNew;
    return positionText(v);
}

bool placeable(const PageTable& t, int row)
{
    return t.cell(row, R) != kOversize && t.cell(row, Sheet).isEmpty();
}

void placeOne(PageTable& t, Side side, int prev, int row, const SheetSetup& s)
{
    if (!placeable(t, row))
        return; // keeps its sheet and position
    t.set(row, Sheet, s.sheet_no);
    const Placed p(t, prev);
    const Placed c(t, row);
    if (quarterTurn(p.r) && quarterTurn(c.r)) {
        const EdgeOffsets pe = p.edges();
        const EdgeOffsets ce = c.edges();
        QString x, y;
        switch (side) {
        case Side::Right:
            x = position(p.xText, p.x, pe.right, ce.left);
            y = (p.r == QLatin1String("90") && c.r == QLatin1String("90"))
                ? p.yText
                : position(p.yText, p.y, pe.bottom, ce.bottom);
            break;
        case Side::Left:
            x = position(p.xText, p.x, pe.left, ce.right);
            y = p.r == c.r ? p.yText : position(p.yText, p.y, pe.bottom, ce.bottom);
            break;
        case Side::Above:
            x = position(p.xText, p.x, pe.left, ce.left);
            y = position(p.yText, p.y, pe.top, ce.bottom);
            break;
        case Side::Below:
            x = position(p.xText, p.x, pe.left, ce.left);
            y = position(p.yText, p.y, pe.bottom, ce.top);
            break;
        }
        t.set(row, X, x);
        t.set(row, Y, y);
    }
    // The gutter separates the pages.
    switch (side) {
    case Side::Right:
        t.set(row, X, positionText(t.num(row, X) + s.g_x));
        break;
    case Side::Left:
        t.set(row, X, positionText(t.num(row, X) - s.g_x));
        break;
    case Side::Above:
        t.set(row, Y, positionText(t.num(row, Y) - s.g_y));
        break;
    case Side::Below:
        t.set(row, Y, positionText(t.num(row, Y) + s.g_y));
        break;
    }
}

// Whether the next row of an automatic run stays within the limit on `side`.
bool fits(const PageTable& t, Side side, int prev, int row, const SheetSetup& s)
{
    const Placed p(t, prev);
    const Placed c(t, row);
    if (!quarterTurn(p.r) || !quarterTurn(c.r))
        return true;
    const EdgeOffsets pe = p.edges();
    switch (side) {
    case Side::Right:
        return !(p.x + pe.right.value_or(0) + s.g_x + c.across() > s.sh_wd - s.right_m);
    case Side::Left:
        return !(s.left_m > p.x + pe.left.value_or(0) - s.g_x - c.across());
    case Side::Above:
        return !(s.top_m > p.y + pe.top.value_or(0) - s.g_y - c.down());
    case Side::Below:
        return !(p.y + pe.bottom.value_or(0) + s.g_y + c.down() > s.sh_ht - s.bottom_m);
    }
    return true;
}

// A whole number from lo to hi, both included, whichever way round they come.
int drawBetween(QRandomGenerator& rng, double lo, double hi)
{
    qint64 a = qint64(std::trunc(lo));
    qint64 b = qint64(std::trunc(hi));
    if (a > b)
        std::swap(a, b);
    return int(rng.bounded(a, b + 1));
}

} // namespace

void placeBeside(PageTable& t, Side side, int previous, int clicked, const SheetSetup& s,
                 bool autoFill)
{
    if (!t.has(clicked))
        return;
    placeOne(t, side, previous, clicked, s);
    if (!autoFill)
        return;
    for (int prev = clicked, row = clicked + 1; t.has(row); prev = row, ++row) {
        if (!fits(t, side, prev, row, s))
            break;
        placeOne(t, side, prev, row, s);
    }
}

void putOnSheet(PageTable& t, int clicked, const QString& sheetNo)
{
    if (t.has(clicked) && t.cell(clicked, Sheet).isEmpty())
        t.set(clicked, Sheet, sheetNo);
}

void placeAtRandom(PageTable& t, int clicked, const SheetSetup& s, QRandomGenerator& rng)
{
    for (int row = std::max(clicked, 0); t.has(row); ++row) {
        if (t.cell(row, R) == kOversize)
            continue;
        t.set(row, Sheet, s.sheet_no);
        t.set(row, R, QString::number(drawBetween(rng, 0, 360)));
        t.set(row, X, QString::number(drawBetween(rng, s.left_m, s.sh_wd - s.left_m)));
        t.set(row, Y, QString::number(drawBetween(rng, s.bottom_m, s.sh_ht - s.bottom_m)));
    }
}

bool fillSheets(PageTable& t, int clicked, SheetSetup& s, int& sheetCount, const FillOptions& o)
{
    for (int row = 0; row < t.count(); ++row) {
        if (t.cell(row, Sheet) != s.sheet_no)
            continue;
        if (!Module1::confirm(QStringLiteral("This sheet has contents. Clear its contents ?")))
            return false;
        for (int r = 0; r < t.count(); ++r)
            if (t.cell(r, Sheet) == s.sheet_no)
                t.set(r, Sheet, QString());
        break;
    }
    const double bottom = s.sh_ht - s.bottom_m;
    double x = s.left_m, y = bottom, tallest = 0;
    for (int i = clicked; t.has(i);) {
        const QString r = t.cell(i, R);
        if (r != kOversize) {
            const bool upright = r.isEmpty() || r == QLatin1String("180");
            const double w = (upright ? t.num(i, Width) : t.num(i, Height)) * o.scale;
            const double h = (upright ? t.num(i, Height) : t.num(i, Width)) * o.scale;
            if (x + w > s.prt_wd + s.left_m) {
                x = s.left_m;
                y = y - s.g_y - tallest;
                tallest = 0;
            }
            if (s.top_m > y - h) {
                if (o.centre)
                    centreSheet(t, s);
                if (!o.allPages)
                    return true;
                x = s.left_m;
                y = bottom;
                tallest = 0;
                const qint64 n = qint64(num::val(s.sheet_no));
                if (n == sheetCount)
                    ++sheetCount;
                s.sheet_no = QString::number(n + 1);
            }
            t.set(i, Sheet, s.sheet_no);
            if (r.isEmpty()) {
                t.set(i, X, num::plain(x));
                t.set(i, Y, num::plain(y));
            } else if (r == QLatin1String("90")) {
                t.set(i, X, num::plain(x));
                t.set(i, Y, num::plain(y - h));
            } else if (r == QLatin1String("180")) {
                t.set(i, X, num::plain(x + w));
                t.set(i, Y, num::plain(y - h));
            } else if (r == QLatin1String("270")) {
                t.set(i, X, num::plain(x + w));
                t.set(i, Y, num::plain(y));
            }
            x = x + w + s.g_x;
            tallest = std::max(tallest, h);
        }
        i += o.duplex ? 2 : 1;
        if (!t.has(i) && o.centre)
            centreSheet(t, s);
    }
    return true;
}

void centreSheet(PageTable& t, const SheetSetup& s)
{
    QList<int> rows;
    double left = s.sh_wd, right = s.sh_wd, top = s.sh_ht, bottom = s.sh_ht;
    for (int row = 0; row < t.count(); ++row) {
        if (t.cell(row, Sheet) != s.sheet_no || t.cell(row, X).isEmpty()
            || t.cell(row, Y).isEmpty() || t.cell(row, R) == kOversize)
            continue;
        rows << row;
        const Placed p(t, row);
        if (!quarterTurn(p.r))
            continue; // moves with the group, without an extent of its own
        const EdgeOffsets e = p.edges();
        left = std::min(left, p.x + e.left.value_or(0) - s.left_m);
        right = std::min(right, s.sh_wd - (p.x + e.right.value_or(0)) - s.right_m);
        top = std::min(top, p.y + e.top.value_or(0) - s.top_m);
        bottom = std::min(bottom, s.sh_ht - (p.y + e.bottom.value_or(0)) - s.bottom_m);
    }
    const double dx = (right - left) / 2;
    const double dy = (top - bottom) / 2;
    for (int row : rows) {
        t.set(row, X, num::plain(t.num(row, X) + dx));
        t.set(row, Y, num::plain(t.num(row, Y) - dy));
    }
}

QString nextQuarterTurn(const QString& r)
{
    if (r.isEmpty())
        return QStringLiteral("90");
    if (r == QLatin1String("90"))
        return QStringLiteral("180");
    if (r == QLatin1String("180"))
        return QStringLiteral("270");
    if (r == QLatin1String("270"))
        return QString();
    return r;
}

std::optional<Fit> fitToPrintArea(double w, double h, double pw, double ph, bool autoRotate)
{
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return std::nullopt;
    Fit f;
    f.scale = (ph / h >= pw / w) ? pw / w : ph / h;
    if (autoRotate) {
        const double turned = (pw / h >= ph / w) ? ph / w : pw / h;
        if (turned > f.scale) {
            f.scale = turned;
            f.turned = true;
        }
    }
    return f;
}

} // namespace impose::manual
