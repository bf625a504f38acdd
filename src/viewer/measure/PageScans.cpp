#include "viewer/measure/PageScans.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace measure {

namespace {

struct Pixels
{
    QImage img;
    explicit Pixels(const QImage& picture)
        : img(picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                  ? picture
                  : picture.convertToFormat(QImage::Format_ARGB32))
    {
    }
    int w() const { return img.width(); }
    int h() const { return img.height(); }
    QRgb at(int x, int y) const
    {
        const QRgb v = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
        return img.format() == QImage::Format_RGB32 ? (v | 0xff000000u) : v;
    }
    bool columnAll(int x, const std::function<bool(QRgb)>& ok) const
    {
        for (int y = 0; y < h(); ++y)
            if (!ok(at(x, y)))
                return false;
        return true;
    }
    bool rowAll(int y, const std::function<bool(QRgb)>& ok) const
    {
        for (int x = 0; x < w(); ++x)
            if (!ok(at(x, y)))
                return false;
        return true;
    }
};

// Walks from `start` by `step` while inside [0, end) and `goOn` holds; the
// index where it ended (-1 or end when it ran off the picture).
int walk(int start, int step, int end, const std::function<bool(int)>& goOn)
{
    int i = start;
    while (i >= 0 && i < end && goOn(i))
        i += step;
    return i;
}

double sides(double from, double lo, double hi)
{
    return std::trunc(hi - from) + std::trunc(from - lo);
}

} // namespace

Span whiteSpace(const QImage& picture, double xs, double ys, QRgb reference)
{
    const Pixels px(picture);
    if (px.w() <= 0 || px.h() <= 0)
        return {};
    xs = std::clamp(xs, 0.0, px.w() - 1.0);
    ys = std::clamp(ys, 0.0, px.h() - 1.0);
    auto same = [reference](QRgb c) { return c == reference; };
    auto clearCol = [&](int x) { return px.columnAll(x, same); };
    auto clearRow = [&](int y) { return px.rowAll(y, same); };
    const int x0 = int(xs), y0 = int(ys);
    Span s;
    s.x = sides(xs, walk(x0, -1, px.w(), clearCol), walk(x0, 1, px.w(), clearCol));
    s.y = sides(ys, walk(y0, -1, px.h(), clearRow), walk(y0, 1, px.h(), clearRow));
    return s;
}

Span colorSpace(const QImage& picture, double xs, double ys)
{
    const Pixels px(picture);
    if (px.w() <= 0 || px.h() <= 0)
        return {};
    xs = std::clamp(xs, 0.0, px.w() - 1.0);
    ys = std::clamp(ys, 0.0, px.h() - 1.0);
    auto white = [](QRgb c) { return c == 0xffffffffu; };
    auto contentCol = [&](int x) { return !px.columnAll(x, white); };
    const int x0 = int(xs);
    Span s;
    s.x = sides(xs, walk(x0, -1, px.w(), contentCol), walk(x0, 1, px.w(), contentCol));
    int yb = px.h() - 1;
    while (yb >= ys && px.rowAll(yb, white))
        --yb;
    int yt = 0;
    while (yt <= ys && px.rowAll(yt, white))
        ++yt;
    s.y = sides(ys, yt, yb);
    return s;
}

} // namespace measure
