#include "albums/sheet/PageCell.h"

#include "albums/sheet/Fills.h"
#include "platform/pdf/PdfEngine.h"

#include <algorithm>
#include <cmath>

namespace albums {

SpreadCut spreadCut(const PageCell& c, SpreadAxis axis)
{
    SpreadCut out;
    const int W = c.image.width(), H = c.image.height();
    if (c.parts <= 1) {
        out.crop = img::Geometry(W, H, 0, 0);
        return out;
    }
    const bool across = axis == SpreadAxis::Across;
    const double along = across ? W : H;   // the spread's length in pixels
    const double q = along / double(c.parts); // one part
    double bleedPx = 0, bleedPt = 0;
    if (c.parts == 2) {
        const double ext = c.d.job.m_extend_image;
        bleedPx = double(c.d.job.m_res.value(c.imageIndex)) * c.d.units.inches(ext);
        bleedPt = c.d.units.P(ext);
        if (bleedPx > q / 2) {
            bleedPt = bleedPt * (q / 2) / bleedPx;
            bleedPx = q / 2;
        }
    }
    double from = 0, length = q;
    if (c.parts >= 3) {
        from = q * double(c.part - 1);
    } else {
        length = q + bleedPx;
        from = c.part == 1 ? 0 : q - bleedPx;
    }
    out.crop = across ? img::Geometry(length, H, from, 0) : img::Geometry(W, length, 0, from);
    out.bleed = bleedPt;
    return out;
}

Gaps seamGaps(double d, qint64 parts, bool after)
{
    if (parts <= 1)
        return {d / 2, d / 2};
    return after ? Gaps{0, d} : Gaps{d, 0};
}

void saveSplit(PageCell& c, const SpreadCut& cut)
{
    if (!c.splitFile.isEmpty())
        c.image.writePart(c.splitFile, cut.crop, int(c.d.job.m_max_quality));
}

void paintFill(PageCell& c, double x, double y, double w, double h, std::initializer_list<Band> bands)
{
    if (c.fill.isEmpty() || c.fill.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return;
    PdfEngine& e = c.d.e;
    if (isPicture(c.fill)) {
        placePicture(e, c.fillPicture, x, y, w, h);
        return;
    }
    const int ocs = e.GetColorSpace();
    e.SetColorSpace(1);
    e.SetFillColor(cmykOf(c.fill));
    for (const Band& b : bands)
        if (b.on)
            e.Rectangle(b.x, b.y, b.w, b.h, 3);
    e.SetColorSpace(ocs);
}

} // namespace albums
