// Rendering pages of the output document, the open page as drawn so far.
#include "PdfEngine.h"

#include "PdfMedia_p.h"
#include "platform/image/Image.h"
#include "platform/image/Raster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>
#include <utility>

namespace {

// The renderer holding the output document as it stands now; null without one.
PdfRenderer* currentRenderer(PdfEngine::Impl& d)
{
    if (!d.doc || !d.out())
        return nullptr;
    PdfMediaState& m = pdfmedia::state(d);
    if (!m.renderer.isLoaded() || m.renderSerial != d.doc->serial || m.renderRevision != d.revision) {
        const QByteArray bytes = d.serialize();
        if (!m.renderer.load(bytes)) {
            m.renderer.clear();
            return nullptr;
        }
        m.renderSerial = d.doc->serial;
        m.renderRevision = d.revision;
    }
    return &m.renderer;
}

PdfRenderer* rendererFor(PdfEngine::Impl& d, int p)
{
    PdfRenderer* r = currentRenderer(d);
    if (!r) {
        d.fail(PdfError::NoObject, QStringLiteral("No document to render"));
        return nullptr;
    }
    if (p < 1 || p > r->pageCount()) {
        d.fail(PdfError::OutOfRange, QStringLiteral("No page %1 to render").arg(p));
        return nullptr;
    }
    return r;
}

// Writes a page rendered in RGB888 (grey: Grayscale8) to `out` as a JPEG: RGB
// and grey straight from the picture, CMYK through the image library (whose
// failure it throws). False when the picture cannot be encoded or written.
bool writeJpeg(QIODevice& out, QImage page, int pixFmt, int quality, int dpi)
{
    if (pixFmt == 9) {
        const QByteArray jpeg = img::encodeJpeg(img::rasterOf(page, 4), quality, std::max(dpi, 0));
        return !jpeg.isEmpty() && out.write(jpeg) == jpeg.size();
    }
    if (dpi > 0) {
        page.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        page.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    }
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(quality);
    return writer.write(page);
}

enum class Put { Done, Unwritable, NotMade };

// Puts what `make` writes at `file` whole or not at all: written to a new
// file beside it, then renamed over it, so a failure leaves the earlier
// file. Not synced to disk (a page image is cheap to make again). Like a
// safe-save file: written through a symbolic link, an existing file's
// permissions kept, a read-only file refused. NotMade when `make` fails
// without a write error.
Put putWhole(const QString& file, const std::function<bool(QIODevice&)>& make)
{
    QFileInfo target(file);
    if (target.isSymLink() && !target.canonicalFilePath().isEmpty())
        target = QFileInfo(target.canonicalFilePath());
    if (target.exists() && (target.isDir() || !target.isWritable()))
        return Put::Unwritable;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString temp = target.dir().filePath(QLatin1Char('.') + target.fileName() + QLatin1Char('.')
                                                   + QString::number(QRandomGenerator::global()->generate(), 36));
        QFile out(temp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(temp))
                continue;
            return Put::Unwritable;
        }
        const bool made = make(out);
        bool ok = made && out.flush();
        if (ok && target.exists())
            ok = out.setPermissions(target.permissions());
        out.close();
        std::error_code error;
        if (ok && out.error() == QFileDevice::NoError)
            std::filesystem::rename(QFile::encodeName(temp).toStdString(),
                                    QFile::encodeName(target.filePath()).toStdString(), error);
        else
            error = std::make_error_code(std::errc::io_error);
        if (!error)
            return Put::Done;
        QFile::remove(temp);
        return made || out.error() != QFileDevice::NoError ? Put::Unwritable : Put::NotMade;
    }
    return Put::Unwritable;
}

// Pixels a side of `points` at `dpi`, rounded (at least one).
int pixelsAt(double points, double dpi) { return std::max(1, int(std::lround(points * dpi / 72.0))); }

// Page p on w x h pixels: drawn at `dpi` when it is above 0, else stretched
// to them. Null, with the engine failed, when it cannot be.
QImage picture(PdfEngine::Impl& d, PdfRenderer& r, int p, double dpi, int w, int h,
               QImage::Format format = QImage::Format_RGB32)
{
    if (w < 1 || h < 1 || w > PdfRenderer::maxSide || h > PdfRenderer::maxSide) {
        d.fail(PdfError::NoObject, QStringLiteral("Picture size %1 x %2 refused").arg(w).arg(h));
        return {};
    }
    QImage img = dpi > 0 ? r.renderAt(p - 1, dpi, w, h, format) : r.render(p - 1, w, h, format);
    if (img.isNull())
        d.fail(PdfError::Damaged, QStringLiteral("Page %1 could not be rendered").arg(p));
    return img;
}

} // namespace

QImage PdfEngine::RenderPagePicture(int p, int w, int h, int, const PdfMatrix*)
{
    PdfRenderer* r = rendererFor(*d, p);
    return r ? picture(*d, *r, p, 0, w, h) : QImage();
}

QImage PdfEngine::RenderPagePicture(int p)
{
    PdfRenderer* r = rendererFor(*d, p);
    if (!r)
        return {};
    // At 72 dpi: one pixel a point, the page not stretched to whole pixels.
    const QSizeF size = r->displayedSize(p - 1);
    return picture(*d, *r, p, 72, pixelsAt(size.width(), 72), pixelsAt(size.height(), 72));
}

bool PdfEngine::RenderPageToImage(int p, const QString& file, int dpi, int w, int h, int, int pixFmt, int,
                                  int format)
{
    if (format != 1 || (pixFmt != 1 && pixFmt != 2 && pixFmt != 9)) {
        d->fail(PdfError::NoObject, QStringLiteral("Image format %1 / pixel format %2 not supported").arg(format).arg(pixFmt));
        return false;
    }
    PdfRenderer* r = rendererFor(*d, p);
    if (!r)
        return false;
    const bool atDpi = w <= 0 || h <= 0; // the page at `dpi`, else stretched to w x h
    if (atDpi) {
        const QSizeF size = r->displayedSize(p - 1);
        if (dpi <= 0) {
            d->fail(PdfError::NoObject, QStringLiteral("Resolution %1 refused").arg(dpi));
            return false;
        }
        if (size.width() * dpi / 72.0 > PdfRenderer::maxSide || size.height() * dpi / 72.0 > PdfRenderer::maxSide) {
            d->fail(PdfError::NoObject, QStringLiteral("Page %1 at %2 dpi exceeds %3 pixels").arg(p).arg(dpi).arg(PdfRenderer::maxSide));
            return false;
        }
        w = pixelsAt(size.width(), dpi);
        h = pixelsAt(size.height(), dpi);
    }
    QImage page = picture(*d, *r, p, atDpi ? dpi : 0, w, h,
                          pixFmt == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (page.isNull())
        return false;
    QString refusal; // the image library's
    const Put put = putWhole(file, [&](QIODevice& out) {
        try {
            return writeJpeg(out, std::move(page), pixFmt, pdfmedia::state(*d).jpegQuality, dpi);
        } catch (const img::ImageError& e) {
            refusal = e.message();
            return false;
        }
    });
    if (put == Put::NotMade) {
        d->fail(PdfError::NoObject, !refusal.isEmpty() ? refusal : QStringLiteral("Page %1 could not be encoded as JPEG").arg(p));
        return false;
    }
    if (put == Put::Unwritable) {
        d->fail(PdfError::Unreadable, QStringLiteral("Cannot write image file %1").arg(file));
        return false;
    }
    return true;
}
