#include "PdfRenderer.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>

#include <poppler/GlobalParams.h>
#include <poppler/PDFDoc.h>
#include <poppler/Page.h>
#include <poppler/SplashOutputDev.h>
#include <poppler/Stream.h>
#include <poppler/splash/SplashBitmap.h>

#include <limits>
#include <mutex>

namespace {

// The smallest document Poppler opens without a repair.
constexpr char kTinyPdf[] = "%PDF-1.4\n"
                            "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                            "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                            "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 1 1]>>endobj\n"
                            "xref\n0 4\n"
                            "0000000000 65535 f \n"
                            "0000000009 00000 n \n"
                            "0000000052 00000 n \n"
                            "0000000101 00000 n \n"
                            "trailer<</Size 4/Root 1 0 R>>\nstartxref\n160\n%%EOF\n";

// Poppler's global settings live while any document of its C++ interface
// does and are dropped with the last one. One such document is kept open for
// the process, so the settings outlive every renderer and are made once;
// messages stay quiet (failures reach callers as null pictures).
void holdPopplerGlobals()
{
    static std::once_flag once;
    static std::unique_ptr<poppler::document> keeper;
    std::call_once(once, [] {
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
        keeper.reset(poppler::document::load_from_raw_data(kTinyPdf, int(sizeof kTinyPdf - 1)));
        if (!globalParams) // not expected: the document above makes them
            globalParams = std::make_unique<GlobalParams>();
    });
}

bool greyFormat(QImage::Format f) { return f == QImage::Format_Grayscale8; }

} // namespace

struct PdfRenderer::Data
{
    QByteArray bytes;
    std::unique_ptr<PDFDoc> doc;
    // One renderer a pixel layout, set up once and kept for every page and
    // every document: fonts stay loaded between pages of one document.
    std::unique_ptr<SplashOutputDev> grey, rgb;
    bool greyStarted = false, rgbStarted = false; // set up for `doc`

    SplashOutputDev& device(bool wantGrey)
    {
        std::unique_ptr<SplashOutputDev>& dev = wantGrey ? grey : rgb;
        bool& started = wantGrey ? greyStarted : rgbStarted;
        if (!dev) {
            SplashColor paper = {255, 255, 255, 255};
            dev = std::make_unique<SplashOutputDev>(wantGrey ? splashModeMono8 : splashModeRGB8, 4, false, paper, true);
            dev->setFontAntialias(true);
            dev->setFreeTypeHinting(false, false);
            dev->setVectorAntialias(true);
        }
        if (!started) {
            dev->startDoc(doc.get());
            started = true;
        }
        return *dev;
    }
};

namespace {

// Width and height in points of `page` as shown: its crop box turned by /Rotate.
QSizeF shownSize(Page& page)
{
    const PDFRectangle* r = page.getCropBox();
    const double w = r->x2 - r->x1, h = r->y2 - r->y1;
    const int turn = page.getRotate();
    return turn == 90 || turn == 270 ? QSizeF(h, w) : QSizeF(w, h);
}

} // namespace

PdfRenderer::PdfRenderer() : d(std::make_unique<Data>()) {}

PdfRenderer::~PdfRenderer() { clear(); }

bool PdfRenderer::load(const QByteArray& pdf)
{
    holdPopplerGlobals();
    clear();
    if (pdf.isEmpty() || pdf.size() > std::numeric_limits<int>::max())
        return false;
    d->bytes = pdf;
    // The stream reads the kept bytes in place.
    auto doc = std::make_unique<PDFDoc>(new MemStream(d->bytes.constData(), 0, d->bytes.size(), Object(objNull)));
    if (!doc->isOk()) {
        doc.reset(); // before the bytes it reads
        clear();
        return false;
    }
    d->doc = std::move(doc);
    return true;
}

bool PdfRenderer::isLoaded() const { return d->doc != nullptr; }

void PdfRenderer::clear()
{
    // The renderers keep fonts of the document: they let go of it first.
    if (d->grey)
        d->grey->startDoc(nullptr);
    if (d->rgb)
        d->rgb->startDoc(nullptr);
    d->greyStarted = d->rgbStarted = false;
    d->doc.reset();
    d->bytes.clear();
}

int PdfRenderer::pageCount() const { return d->doc ? d->doc->getNumPages() : 0; }

QSizeF PdfRenderer::displayedSize(int index) const
{
    if (!d->doc || index < 0 || index >= d->doc->getNumPages())
        return {};
    Page* page = d->doc->getPage(index + 1);
    return page ? shownSize(*page) : QSizeF();
}

QImage PdfRenderer::render(int index, int w, int h, QImage::Format format) const
{
    if (!d->doc || index < 0 || index >= d->doc->getNumPages())
        return {};
    Page* page = d->doc->getPage(index + 1);
    const QSizeF size = page ? shownSize(*page) : QSizeF();
    if (!page || size.width() <= 0 || size.height() <= 0)
        return {};
    return draw(index, w * 72.0 / size.width(), h * 72.0 / size.height(), w, h, format);
}

QImage PdfRenderer::renderAt(int index, double dpi, int w, int h, QImage::Format format) const
{
    if (!(dpi > 0))
        return {};
    return draw(index, dpi, dpi, w, h, format);
}

QImage PdfRenderer::draw(int index, double xres, double yres, int w, int h, QImage::Format format) const
{
    if (!d->doc || index < 0 || index >= d->doc->getNumPages() || w < 1 || h < 1 || w > maxSide || h > maxSide)
        return {};
    if (format != QImage::Format_RGB32 && format != QImage::Format_RGB888 && !greyFormat(format))
        return {};
    const bool grey = greyFormat(format);
    SplashOutputDev& dev = d->device(grey);
    d->doc->displayPageSlice(&dev, index + 1, xres, yres, 0, false, true, false, 0, 0, w, h);
    // The picture takes the renderer's pixels over and releases them with itself.
    auto* bitmap = dev.takeBitmap();
    if (!bitmap || bitmap->getWidth() != w || bitmap->getHeight() != h || !bitmap->getDataPtr()) {
        delete bitmap;
        return {};
    }
    QImage view(bitmap->getDataPtr(), w, h, bitmap->getRowSize(),
                      grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888,
                      [](void* p) { delete static_cast<SplashBitmap*>(p); }, bitmap);
    return format == QImage::Format_RGB32 ? view.convertToFormat(QImage::Format_RGB32) : view;
}
