#include "PdfRenderer.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <cstring>
#include <mutex>

namespace {

void quietPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

} // namespace

struct PdfRenderer::Data
{
    QByteArray bytes;
    std::unique_ptr<poppler::document> doc;
    // Set up once and kept for every page rendered.
    std::unique_ptr<poppler::page_renderer> renderer;
};

namespace {

QSizeF shownSize(poppler::page& page)
{
    const poppler::rectf r = page.page_rect(poppler::crop_box);
    const auto o = page.orientation();
    const bool turned = o == poppler::page::landscape || o == poppler::page::seascape;
    return turned ? QSizeF(r.height(), r.width()) : QSizeF(r.width(), r.height());
}

} // namespace

PdfRenderer::PdfRenderer() : d(std::make_unique<Data>()) {}

PdfRenderer::~PdfRenderer() = default;

bool PdfRenderer::load(const QByteArray& pdf)
{
    quietPoppler();
    clear();
    if (pdf.isEmpty() || pdf.size() > std::numeric_limits<int>::max())
        return false;
    d->bytes = pdf;
    d->doc.reset(poppler::document::load_from_raw_data(d->bytes.constData(), int(d->bytes.size())));
    if (!d->doc || d->doc->is_locked()) {
        clear();
        return false;
    }
    return true;
}

bool PdfRenderer::isLoaded() const { return d->doc != nullptr; }

void PdfRenderer::clear()
{
    d->doc.reset();
    d->bytes.clear();
}

int PdfRenderer::pageCount() const { return d->doc ? d->doc->pages() : 0; }

QSizeF PdfRenderer::displayedSize(int index) const
{
    if (!d->doc || index < 0 || index >= d->doc->pages())
        return {};
    std::unique_ptr<poppler::page> page(d->doc->create_page(index));
    return page ? shownSize(*page) : QSizeF();
}

QImage PdfRenderer::render(int index, int w, int h, QImage::Format format) const
{
    if (!d->doc || index < 0 || index >= d->doc->pages() || w < 1 || h < 1 || w > maxSide || h > maxSide)
        return {};
    if (format != QImage::Format_RGB32 && format != QImage::Format_RGB888 && format != QImage::Format_Grayscale8)
        return {};
    std::unique_ptr<poppler::page> page(d->doc->create_page(index));
    const QSizeF size = page ? shownSize(*page) : QSizeF();
    if (!page || size.width() <= 0 || size.height() <= 0)
        return {};
    if (!d->renderer) {
        d->renderer = std::make_unique<poppler::page_renderer>();
        d->renderer->set_render_hint(poppler::page_renderer::antialiasing, true);
        d->renderer->set_render_hint(poppler::page_renderer::text_antialiasing, true);
        d->renderer->set_paper_color(0xffffffff);
    }
    poppler::page_renderer& renderer = *d->renderer;
    const bool grey = format == QImage::Format_Grayscale8;
    const auto want = grey ? poppler::image::format_gray8 : poppler::image::format_rgb24;
    renderer.set_image_format(want);
    const double xres = w * 72.0 / size.width(), yres = h * 72.0 / size.height();
    auto* img = new poppler::image(renderer.render_page(page.get(), xres, yres, 0, 0, w, h));
    if (!img->is_valid() || img->format() != want || img->width() != w || img->height() != h) {
        delete img;
        return {};
    }
    // The picture reads the renderer's pixels in place and releases them with itself.
    const QImage view(reinterpret_cast<const uchar*>(img->const_data()), w, h, img->bytes_per_row(),
                      grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888,
                      [](void* p) { delete static_cast<poppler::image*>(p); }, img);
    return format == QImage::Format_RGB32 ? view.convertToFormat(QImage::Format_RGB32) : view;
}
