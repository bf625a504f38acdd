#include "albums/run/PageCountFit.h"

#include "app/Numbers.h"

#include <cmath>

namespace albums {

namespace {

// One less than the least i >= 1 with i x cell + (i - 1) x gap + i x extra
// reaching `usable`, at least 1; none when it is never reached.
std::optional<int> countAcross(double usable, double cell, double gap, double extra)
{
    const auto total = [&](double i) { return i * cell + (i - 1) * gap + i * extra; };
    if (total(1) >= usable)
        return 1;
    const double step = cell + gap + extra;
    if (!(step > 0))
        return std::nullopt;
    double i = std::max(2.0, std::ceil((usable + gap) / step));
    while (i > 2 && total(i - 1) >= usable)
        --i;
    while (total(i) < usable)
        ++i;
    return int(i - 1);
}

} // namespace

void trimGrid(FitGrid& g, double target)
{
    if (g.rows <= g.cols) {
        if (double(g.rows - 1) * g.cols > target)
            --g.rows;
    } else if (double(g.cols - 1) * g.rows > target) {
        --g.cols;
    }
}

FitGrid fitGrid(const FitInput& in)
{
    FitGrid g;
    const double sides = in.duplex && !in.oneSide ? 2 : 1;
    const double target = double(in.totalPages) / (in.sheets * sides);
    if (double(g.cols) * g.rows >= target)
        return g;
    const double usableW = in.shWd - in.inch;
    const double usableH = in.shHt - in.inch;
    double d1 = 0, d2 = 0;
    if (in.descLoc == QLatin1String("At Bottom") || in.descLoc == QLatin1String("In Binding Margin"))
        d1 = in.descMargin;
    else if (in.descLoc == QLatin1String("At Top"))
        d2 = in.descMargin;
    else if (in.descLoc == QLatin1String("At Top & Bottom"))
        d1 = d2 = in.descMargin;
    double b = in.bindMargin;
    if (in.descLoc == QLatin1String("In Binding Margin")) {
        b = std::max(b, d1);
        d1 = 0;
    }
    const double room = d1 + d2;
    const double cw = in.hor ? in.albWd + b : in.albWd;
    const double ch = in.hor ? in.albHt : in.albHt + b;

    for (double scale = 1.0;;) {
        const std::optional<int> cols = countAcross(usableW, cw * scale, in.gutterX, in.hor ? 0 : room);
        const std::optional<int> rows = countAcross(usableH, ch * scale, in.gutterY, in.hor ? room : 0);
        if (!cols || !rows)
            break;
        g = {*rows, *cols, scale};
        if (double(g.cols) * g.rows >= target)
            break;
        scale -= 0.01;
        if (scale <= 0.01)
            break;
    }
    trimGrid(g, target);
    return g;
}

void fitListSizes(AlbumRows& rows, bool hor, const QString& albWd, const QString& albHt)
{
    for (int r = 0; r < rows.count(); ++r) {
        AlbumRow& row = rows[r];
        const double split = row.number(kSplit);
        if (hor) {
            row.set(kWidth, lengthText(split * num::val(albWd)));
            row.set(kHeight, albHt);
        } else {
            row.set(kWidth, albWd);
            row.set(kHeight, lengthText(split * num::val(albHt)));
        }
    }
}

std::optional<AlbumSizeTexts> albumSizeOfFirstRow(const AlbumRows& rows, bool hor)
{
    if (rows.isEmpty())
        return std::nullopt;
    const AlbumRow& first = rows[0];
    const double split = first.number(kSplit) > 0 ? first.number(kSplit) : 1; // a Split of 0 divides by nothing
    if (hor)
        return AlbumSizeTexts{lengthText(first.number(kWidth) / split), first.at(kHeight)};
    return AlbumSizeTexts{first.at(kWidth), lengthText(first.number(kHeight) / split)};
}

} // namespace albums
