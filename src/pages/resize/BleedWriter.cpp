// The two mirrored-bleed writers: from the page's template (vector) and from
// a 200-dpi CMYK rendering of the page (raster strips).
#include "pages/resize/ResizeCommon.h"

#include "app/Module1.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/image/Image.h"
#include "platform/image/Raster.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace page_resize {

using namespace detail;

namespace {

bool is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

struct Bleed
{
    double L = 0, R = 0, B = 0, T = 0;
};

// The facing-page modes of the bleed writers: only with "Selected".
void facing(const ResizeOptions& opt, int i, Bleed& b, double (*read)(const QString&))
{
    if (!opt.selected())
        return;
    const bool odd = i % 2 == 1;
    if (is(opt.pg_no, "Right,Left")) {
        b.R = read(odd ? opt.rightm : opt.leftm);
        b.L = read(odd ? opt.leftm : opt.rightm);
    }
    if (is(opt.pg_no, "Bottom,Top")) {
        b.T = read(odd ? opt.topm : opt.bottomm);
        b.B = read(odd ? opt.bottomm : opt.topm);
    }
}

double vectorWidth(const QString& field) { return signedPoints(field); }

} // namespace

ResizeResult write_bleed_pdf(const ResizeOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                             const ResizeHooks& hooks)
{
    Job job(pdf, pdfIn, bleedOutputFor(pdfIn), hooks);
    if (!job.openInput())
        return {false, bleedOutputFor(pdfIn), QStringLiteral("unreadable")};
    job.createOutput();
    const int n = job.count;
    Bleed b{vectorWidth(opt.leftm), vectorWidth(opt.rightm), vectorWidth(opt.bottomm),
            vectorWidth(opt.topm)};
    job.list = pagerange::expand(opt.pg_no, n, pagerange::Flavour::Full);
    PdfMatrix m;
    for (int i = 1; i <= n; ++i) {
        const int tmpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        const double W = s.w, H = s.h;
        if (!job.chosen(opt, i)) {
            job.copyPage(tmpl, W, H);
            continue;
        }
        facing(opt, i, b, &vectorWidth);
        const double L = b.L, B = b.B;
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(L + W + b.R);
        pdf.SetPageHeight(B + H + b.T);
        pdf.PlaceTemplateEx(tmpl, L, B, W, H);
        const double copies[8][6] = {
            {-1, 0, 0, 1, L + 2 * W, B},          {-1, 0, 0, 1, L, B},
            {1, 0, 0, -1, L, B},                  {1, 0, 0, -1, L, B + 2 * H},
            {-1, 0, 0, -1, L, B},                 {-1, 0, 0, -1, L + 2 * W, B},
            {-1, 0, 0, -1, L + 2 * W, B + 2 * H}, {-1, 0, 0, -1, L, B + 2 * H},
        };
        for (const auto& c : copies) {
            pdf.SaveGraphicState();
            m.SetValues(c[0], c[1], c[2], c[3], c[4], c[5]);
            pdf.SetMatrix(m);
            pdf.PlaceTemplateEx(tmpl, 0, 0, W, H);
            pdf.RestoreGraphicState();
        }
    }
    job.caption(QStringLiteral("Writing PDF with Bleed"));
    return job.finish();
}

namespace {

// A width of the image bleed: 0 gives 1 point.
double rasterWidth(const QString& field)
{
    const double v = signedPoints(field);
    return v == 0 ? 1 : v;
}

// The pages whose edges are mirrored, each placed on a page of its displayed
// size in a scratch document of their own: prepared for rendering once, every
// page rendered once at 200 dpi, as it is placed in the output.
class Renderings
{
public:
    Renderings(const QString& pdfIn, const std::vector<std::pair<int, QSizeF>>& pages)
    {
        if (m_pdf.OpenImportFile(pdfIn, 0, QString()) < 0)
            return;
        for (const auto& [page, size] : pages) {
            const int tmpl = m_pdf.ImportPage(page);
            m_pdf.Append();
            m_pdf.SetPageWidth(size.width());
            m_pdf.SetPageHeight(size.height());
            if (tmpl >= 0)
                m_pdf.PlaceTemplateEx(tmpl, 0, 0, size.width(), size.height());
            m_at[page] = m_pdf.GetPageCount();
        }
        m_pdf.EndPage();
    }
    // Input page `page` rendered; null when it cannot be.
    QImage render(int page, const QSizeF& size)
    {
        const auto it = m_at.find(page);
        if (it == m_at.end())
            return {};
        const int w = int(std::lround(size.width() * 200 / 72.0)), h = int(std::lround(size.height() * 200 / 72.0));
        if (w < 1 || h < 1)
            return {};
        return m_pdf.RenderPagePicture(it->second, w, h);
    }

private:
    PdfEngine m_pdf;
    window_kit::ScratchDocument m_doc{m_pdf};
    std::map<int, int> m_at; // input page -> page of the document
};

// The part `area` of the rendering as a CMYK JPEG, encoded once.
QByteArray stripJpeg(const QImage& rendering, const QRect& area)
{
    return img::encodeJpeg(img::rasterOf(rendering, 4, area), 90, 200);
}

} // namespace

ResizeResult write_bleed_jpeg(const ResizeOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                              const ResizeHooks& hooks)
{
    Job job(pdf, pdfIn, bleedOutputFor(pdfIn), hooks);
    const QString name = QFileInfo(pdfIn).fileName();
    for (const QString* f : {&opt.leftm, &opt.rightm, &opt.bottomm, &opt.topm})
        if (signedPoints(*f) < 0)
            return job.refuse(QStringLiteral("Bleed widths cannot be negative: ") + name
                              + QStringLiteral(" was not extended."));
    if (!job.openInput())
        return {false, bleedOutputFor(pdfIn), QStringLiteral("unreadable")};
    const int n = job.count;
    job.list = pagerange::expand(opt.pg_no, n, pagerange::Flavour::Full);
    if (opt.common && n > 0 && !job.chosen(opt, 1))
        return job.refuse(QStringLiteral("Common Bleed takes its edges from page 1: choose page 1 "
                                         "to extend the bleed of ")
                          + name + QLatin1Char('.'));
    // The pages rendered: every chosen one, or page 1 alone for a common bleed.
    std::vector<std::pair<int, QSizeF>> rendered;
    for (int i = 1; i <= n; ++i)
        if (job.chosen(opt, i) && (i == 1 || !opt.common)) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
            rendered.emplace_back(i, QSizeF(s.w, s.h));
        }
    Renderings renderings(pdfIn, rendered);
    job.createOutput();
    Bleed b{rasterWidth(opt.leftm), rasterWidth(opt.rightm), rasterWidth(opt.bottomm),
            rasterWidth(opt.topm)};
    QImage image;
    PdfMatrix m;
    for (int i = 1; i <= n; ++i) {
        const int tmpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        const double W = s.w, H = s.h;
        if (!job.chosen(opt, i)) {
            job.copyPage(tmpl, W, H);
            continue;
        }
        facing(opt, i, b, &rasterWidth);
        const double L = b.L, R = b.R, B = b.B, T = b.T;
        const double OW = L + W + R, OH = B + H + T;
        if (i == 1 || !opt.common) {
            image = renderings.render(i, QSizeF(W, H));
            if (image.isNull())
                return job.abandon(QStringLiteral("Unable to render page ") + QString::number(i)
                                   + QStringLiteral(" of ") + name + QLatin1Char('.'));
        }
        const double iw = image.width(), ih = image.height();
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(OW);
        pdf.SetPageHeight(OH);
        pdf.PlaceTemplateEx(tmpl, L, B, W, H);
        const double cl = (L / W) * iw, cr = (R / W) * iw, cb = (B / H) * ih, ct = (T / H) * ih;
        struct Region
        {
            double a, d, e, f;      // mirror matrix (b = c = 0)
            double x, y, w, h;      // image rectangle before the matrix
            double gw, gh, gx, gy;  // pixel rectangle, offsets from the top left
        };
        const Region regions[8] = {
            {-1, 1, L, 0, 0, B, L, H, cl, ih, 0, 0},
            {-1, 1, OW, 0, 0, B, R, H, cr, ih, iw - cr, 0},
            {1, -1, 0, B, L, 0, W, B, iw, cb, 0, ih - cb},
            {1, -1, 0, OH, L, 0, W, T, iw, ct, 0, 0},
            {-1, -1, L, B, 0, 0, L, B, cl, cb, 0, ih - cb},
            {-1, -1, L, OH, 0, 0, L, T, cl, ct, 0, 0},
            {-1, -1, OW, B, 0, 0, R, B, cr, cb, iw - cr, ih - cb},
            {-1, -1, OW, OH, 0, 0, R, T, cr, ct, iw - cr, 0},
        };
        for (const Region& r : regions) {
            if (std::trunc(r.gw) < 1 || std::trunc(r.gh) < 1)
                continue; // narrower than a pixel of the rendering
            pdf.SaveGraphicState();
            m.SetValues(r.a, 0, 0, r.d, r.e, r.f);
            pdf.SetMatrix(m);
            try {
                const QRect area(int(r.gx), int(r.gy), int(r.gw), int(r.gh));
                if (area.intersects(image.rect()))
                    pdf.InsertImageFromBuffer(r.x, r.y, r.w, r.h, stripJpeg(image, area), 1);
            } catch (const img::ImageError&) {
                // Outside the rendering: nothing to mirror there.
            }
            pdf.RestoreGraphicState();
        }
    }
    job.caption(QStringLiteral("Writing PDF with Bleed"));
    return job.finish();
}

} // namespace page_resize
