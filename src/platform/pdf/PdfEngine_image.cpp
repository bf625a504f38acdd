// Images: JPEG data passed through, other formats decoded and stored
// losslessly; or, when the instance asks for the new image format, every image
// stored as JPEG at the resolution ceiling, a JPEG that needs no downsampling
// with its own bytes.
#include "PdfEngine.h"

#include "PdfMedia_p.h"
#include "PdfSpool_p.h"
#include "platform/image/Image.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/Raster.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <functional>

using pdfcore::Mat;

namespace pdfmedia {

PdfMediaState& state(PdfEngine::Impl& d)
{
    if (!d.media)
        d.media = std::make_shared<PdfMediaState>();
    return *d.media;
}

} // namespace pdfmedia

namespace {

struct Failure
{
    int code;
    QString text;
};

QByteArray flate(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), 6) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

const char* deviceSpace(int components)
{
    return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

QPDFObjectHandle imageStream(QPDF& pdf, int w, int h, int components, const QByteArray& data, const char* filter)
{
    QPDFObjectHandle s = QPDFObjectHandle::newStream(&pdf);
    QPDFObjectHandle dict = s.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(w));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(h));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(deviceSpace(components)));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    s.replaceStreamData(data.toStdString(), QPDFObjectHandle::newName(filter), QPDFObjectHandle::newNull());
    return s;
}

// JPEG data as a DCTDecode image; CMYK data written the Adobe way is inverted.
QPDFObjectHandle jpegImage(QPDF& pdf, const QByteArray& jpeg, const img::JpegInfo& info)
{
    QPDFObjectHandle s = imageStream(pdf, info.width, info.height, info.components, jpeg, "/DCTDecode");
    if (info.components == 4 && info.adobe)
        s.getDict().replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    return s;
}

// Pixels over white paper: the alpha composed away.
void composeOnWhite(img::Raster& r)
{
    const auto* a = reinterpret_cast<const unsigned char*>(r.alpha.constData());
    auto* p = reinterpret_cast<unsigned char*>(r.pixels.data());
    const qsizetype n = qsizetype(r.width) * r.height;
    const int white = r.components == 4 ? 0 : 255;
    for (qsizetype i = 0; i < n; ++i)
        for (int c = 0; c < r.components; ++c) {
            unsigned char& v = p[i * r.components + c];
            v = static_cast<unsigned char>((v * a[i] + white * (255 - a[i]) + 127) / 255);
        }
    r.alpha.clear();
}

double naturalSide(int pixels, double dpi) { return pixels * 72.0 / (dpi > 1 ? dpi : 72.0); }

// The size an image takes: 0 x 0 natural, one side 0 proportional.
bool placedSize(double natW, double natH, double& w, double& h)
{
    if (!std::isfinite(w) || !std::isfinite(h))
        return false;
    if (w == 0 && h == 0) {
        w = natW;
        h = natH;
    } else if (w == 0) {
        w = std::abs(h) * natW / natH;
    } else if (h == 0) {
        h = std::abs(w) * natH / natW;
    }
    return true;
}

struct Source
{
    QByteArray bytes;
    int frame = 0;
    QString name;
    img::Raster raster; // a picture given as pixels: no bytes to decode
};

Source fromBytes(const QByteArray& bytes)
{
    Source s;
    s.bytes = bytes;
    return s;
}

struct Decoded
{
    img::Raster raster;          // empty for JPEG passed through
    img::JpegInfo jpeg;          // valid when passed through
    int pxW = 0, pxH = 0;
    double natW = 0, natH = 0;
};

// `size`: the pixels a re-encoded JPEG is resampled to (decoded at a reduced
// scale first where that holds them).
Decoded decode(const Source& src, bool mayPassJpeg, QSize size = {})
{
    Decoded out;
    if (!src.raster.isNull()) {
        out.raster = src.raster;
        out.pxW = out.raster.width;
        out.pxH = out.raster.height;
        out.natW = naturalSide(out.pxW, out.raster.xdpi);
        out.natH = naturalSide(out.pxH, out.raster.ydpi);
        return out;
    }
    const img::Format f = img::sniffFormat(src.bytes);
    if (f == img::Format::Unknown)
        throw Failure{PdfError::Damaged, QStringLiteral("Not an image: %1").arg(src.name)};
    // These formats hold one image; the image library would give it for any index.
    const bool single = f == img::Format::Jpeg || f == img::Format::Png || f == img::Format::Bmp;
    if (single && src.frame > 0)
        throw Failure{PdfError::OutOfRange, QStringLiteral("No image %1 in %2").arg(src.frame + 1).arg(src.name)};
    if (mayPassJpeg && f == img::Format::Jpeg) {
        const img::JpegInfo info = img::probeJpeg(src.bytes);
        if (info.passThrough()) {
            out.jpeg = info;
            out.pxW = info.width;
            out.pxH = info.height;
            out.natW = naturalSide(info.width, info.xdpi);
            out.natH = naturalSide(info.height, info.ydpi);
            return out;
        }
    }
    try {
        out.raster = img::decodeRaster(src.bytes, src.frame, size);
    } catch (const img::ImageError& e) {
        bool firstReads = false;
        if (src.frame > 0) {
            try {
                img::decodeRaster(src.bytes, 0);
                firstReads = true;
            } catch (const img::ImageError&) {
            }
        }
        if (firstReads)
            throw Failure{PdfError::OutOfRange, QStringLiteral("No image %1 in %2").arg(src.frame + 1).arg(src.name)};
        throw Failure{PdfError::Damaged, QStringLiteral("%1: %2").arg(src.name, e.message())};
    }
    out.pxW = out.raster.width;
    out.pxH = out.raster.height;
    out.natW = naturalSide(out.pxW, out.raster.xdpi);
    out.natH = naturalSide(out.pxH, out.raster.ydpi);
    return out;
}

// The image object for decoded data under the instance's settings. `target`
// is the pixel size to re-encode at (re-encoding only).
QPDFObjectHandle buildObject(QPDF& pdf, const PdfMediaState& m, Decoded& dec, QSize target)
{
    if (dec.jpeg.valid)
        throw Failure{PdfError::NoObject, {}}; // handled by the caller
    img::Raster& r = dec.raster;
    if (!r.alpha.isEmpty() && !m.transparency)
        composeOnWhite(r);
    if (m.saveNewFormat && target.isValid() && (target.width() != r.width || target.height() != r.height))
        r = img::resizeRaster(r, target.width(), target.height());
    QPDFObjectHandle obj;
    if (m.saveNewFormat) {
        const QByteArray jpeg = img::encodeJpeg(r, m.jpegQuality);
        obj = jpegImage(pdf, jpeg, img::probeJpeg(jpeg));
    } else {
        const QByteArray packed = flate(r.pixels);
        if (packed.isEmpty())
            throw Failure{PdfError::NoObject, QStringLiteral("Cannot compress the image")};
        obj = imageStream(pdf, r.width, r.height, r.components, packed, "/FlateDecode");
    }
    if (!r.alpha.isEmpty()) {
        const QPDFObjectHandle mask = imageStream(pdf, r.width, r.height, 1, flate(r.alpha), "/FlateDecode");
        obj.getDict().replaceKey("/SMask", mask);
    }
    return obj;
}

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString fileIdentity(const QString& file)
{
    const QFileInfo fi(file);
    return QStringLiteral("%1|%2|%3").arg(fi.absoluteFilePath()).arg(fi.size()).arg(
        fi.lastModified().toMSecsSinceEpoch());
}

} // namespace

namespace pdfmedia {

// Inserts an image from a source and draws it. `load` gives the source when
// the document does not hold it yet.
int insertImage(PdfEngine::Impl& d, double x, double y, double w, double h, const QByteArray& digest, int frame,
                const QString& name, const std::function<Source()>& load)
{
    if (!d.page()) {
        d.fail(PdfError::NoObject, QStringLiteral("No open page for image %1").arg(name));
        return PdfError::NoObject;
    }
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) {
        d.fail(PdfError::NoObject, QStringLiteral("Image %1 placed at a position that is not a number").arg(name));
        return PdfError::NoObject;
    }
    PdfMediaState& m = state(d);
    if (m.docSerial != d.doc->serial) {
        m.images.clear();
        m.imageByKey.clear();
        m.scratch.reset();
        m.docSerial = d.doc->serial;
    }
    const Mat ctm = d.gs()->ctm;
    QByteArray key = digest + QByteArray::number(frame) + (m.transparency ? "t" : "o");

    int handle = -1;
    auto found = m.imageByKey.find(key);
    if (!m.saveNewFormat && found != m.imageByKey.end())
        handle = found->second;

    if (handle < 0) {
        try {
            Source src = load();
            src.frame = frame;
            src.name = name;
            // JPEG data is only probed here; it is decoded when it must be re-encoded.
            Decoded dec = decode(src, true);
            double pw = w, ph = h;
            placedSize(dec.natW, dec.natH, pw, ph);
            QSize target;
            if (m.saveNewFormat) {
                // Pixels needed at the placed size on the page, never more than the source has.
                const double inW = std::abs(pw) * std::hypot(ctm.a, ctm.b) / 72.0;
                const double inH = std::abs(ph) * std::hypot(ctm.c, ctm.d) / 72.0;
                int tw = dec.pxW, th = dec.pxH;
                if (m.resolution > 0 && inW > 0 && inH > 0) {
                    tw = std::clamp(int(std::ceil(inW * m.resolution - 1e-6)), 1, dec.pxW);
                    th = std::clamp(int(std::ceil(inH * m.resolution - 1e-6)), 1, dec.pxH);
                }
                if (dec.jpeg.valid && tw == dec.pxW && th == dec.pxH) {
                    // A JPEG that needs no downsampling keeps its own bytes.
                    key += "|raw";
                } else {
                    if (dec.jpeg.valid) {
                        // Decoded straight to the pixels needed; the natural
                        // size stays the file's.
                        const double natW = dec.natW, natH = dec.natH;
                        dec = decode(src, false, QSize(tw, th));
                        dec.natW = natW;
                        dec.natH = natH;
                    }
                    target = QSize(tw, th);
                    key += "|jpeg" + QByteArray::number(m.jpegQuality) + "|" + QByteArray::number(tw) + "x"
                           + QByteArray::number(th);
                }
                found = m.imageByKey.find(key);
                if (found != m.imageByKey.end())
                    handle = found->second;
            }
            if (handle < 0) {
                pdfcore::Spool* spool = d.ensureSpool();
                if (spool && (!m.scratch || ++m.scratchUses > 256)) {
                    m.scratch = std::make_unique<QPDF>();
                    m.scratch->emptyPDF();
                    m.scratchUses = 0;
                }
                QPDF& pdf = spool ? *m.scratch : *d.out();
                QPDFObjectHandle obj = dec.jpeg.valid ? jpegImage(pdf, src.bytes, dec.jpeg)
                                                      : buildObject(pdf, m, dec, target);
                handle = int(m.images.size());
                PdfMediaState::ImageObject image;
                image.naturalW = dec.natW;
                image.naturalH = dec.natH;
                if (spool) { // written at once: nothing of it stays in memory
                    image.fileId = spool->writeDetached(obj);
                    for (QPDFObjectHandle written : {obj.getDict().getKey("/SMask"), obj})
                        if (written.isStream())
                            written.replaceStreamData(std::string(), QPDFObjectHandle::newNull(),
                                                      QPDFObjectHandle::newNull());
                } else
                    image.xobj = obj;
                m.images.push_back(std::move(image));
                m.imageByKey[key] = handle;
            }
        } catch (const Failure& f) {
            d.fail(f.code, f.text);
            return f.code;
        } catch (const img::ImageError& e) {
            d.fail(PdfError::Damaged, QStringLiteral("%1: %2").arg(name, e.message()));
            return PdfError::Damaged;
        } catch (const std::exception& e) {
            d.fail(PdfError::Damaged, QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(e.what())));
            return PdfError::Damaged;
        }
    }

    const auto& img = m.images[size_t(handle)];
    placedSize(img.naturalW, img.naturalH, w, h);
    if (!d.ensureDrawable())
        return handle;
    if (w == 0 || h == 0 || !d.flushState(PdfEngine::Impl::FlushCtm))
        return handle; // nothing to see: a flat box or a singular system
    const std::string res = d.addResource(
        "/XObject", img.xobj.isInitialized() ? img.xobj : pdfcore::Spool::reference(img.fileId));
    QByteArray ops("q\n");
    pdfcore::putCm(ops, Mat{w, 0, 0, h, x, y});
    ops += "/" + QByteArray::fromStdString(res) + " Do\nQ\n";
    d.addOps(ops);
    return handle;
}

} // namespace pdfmedia

int PdfEngine::InsertImageEx(double x, double y, double w, double h, const QString& file, int index)
{
    // Only regular files: a device or pipe would never end (or never open).
    if (!QFileInfo(file).isFile()) {
        d->fail(PdfError::Unreadable, QStringLiteral("Cannot open image file %1").arg(file));
        return PdfError::Unreadable;
    }
    const QString identity = fileIdentity(file);
    PdfMediaState& m = pdfmedia::state(*d);
    QByteArray bytes;
    auto known = m.fileDigest.find(identity);
    if (known == m.fileDigest.end()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            d->fail(PdfError::Unreadable, QStringLiteral("Cannot open image file %1").arg(file));
            return PdfError::Unreadable;
        }
        bytes = f.readAll();
        known = m.fileDigest.insert_or_assign(identity, digestOf(bytes)).first;
    }
    const QByteArray digest = known->second;
    return pdfmedia::insertImage(*d, x, y, w, h, digest, std::max(index, 1) - 1, file, [&] {
        if (bytes.isEmpty()) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        }
        return fromBytes(bytes);
    });
}

int PdfEngine::InsertImageFromBuffer(double x, double y, double w, double h, const QByteArray& bytes, int index)
{
    return pdfmedia::insertImage(*d, x, y, w, h, digestOf(bytes), std::max(index, 1) - 1,
                                 QStringLiteral("image data"), [&] { return fromBytes(bytes); });
}

int PdfEngine::InsertPicture(const QImage& picture, double x, double y, double w, double h)
{
    if (picture.isNull()) {
        d->fail(PdfError::NoObject, QStringLiteral("No picture to insert"));
        return PdfError::NoObject;
    }
    // Stored as RGB, with its alpha when it has one.
    const QImage rgb = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                          : QImage::Format_RGB888);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(rgb.width()) + "x" + QByteArray::number(rgb.height()) + "|");
    for (int row = 0; row < rgb.height(); ++row)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(row)),
                                    qsizetype(rgb.width()) * (rgb.hasAlphaChannel() ? 4 : 3)));
    return pdfmedia::insertImage(*d, x, y, w, h, hash.result(), 0, QStringLiteral("picture"), [&] {
        Source src;
        img::Raster& r = src.raster;
        r.width = rgb.width();
        r.height = rgb.height();
        r.components = 3;
        r.xdpi = rgb.dotsPerMeterX() * 0.0254;
        r.ydpi = rgb.dotsPerMeterY() * 0.0254;
        r.pixels.reserve(qsizetype(r.width) * r.height * 3);
        bool translucent = false;
        for (int row = 0; row < r.height; ++row) {
            const auto* line = reinterpret_cast<const char*>(rgb.constScanLine(row));
            if (!rgb.hasAlphaChannel()) {
                r.pixels.append(line, qsizetype(r.width) * 3);
                continue;
            }
            for (int col = 0; col < r.width; ++col) {
                r.pixels.append(line + 4 * col, 3);
                r.alpha.append(line[4 * col + 3]);
                translucent = translucent || static_cast<unsigned char>(line[4 * col + 3]) != 255;
            }
        }
        if (!translucent)
            r.alpha.clear();
        return src;
    });
}

bool PdfEngine::SetSaveNewImageFormat(bool on)
{
    pdfmedia::state(*d).saveNewFormat = on;
    return true;
}

bool PdfEngine::SetJPEGQuality(int q)
{
    pdfmedia::state(*d).jpegQuality = std::clamp(q, 1, 100);
    return true;
}

bool PdfEngine::SetResolution(int dpi)
{
    pdfmedia::state(*d).resolution = std::max(dpi, 0);
    return true;
}

bool PdfEngine::SetUseTransparency(bool on)
{
    pdfmedia::state(*d).transparency = on;
    return true;
}
