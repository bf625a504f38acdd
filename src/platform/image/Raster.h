// Decoded pixels for the PDF engine: 8 bits per component, rows top to bottom.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QImage>
#include <QRect>

namespace img {

struct Raster
{
    int width = 0;
    int height = 0;
    int components = 0; // 1 grey, 3 RGB, 4 CMYK
    QByteArray pixels;  // width * height * components bytes
    QByteArray alpha;   // width * height bytes, empty when the image is opaque
    double xdpi = 0;    // 0 when the file does not say
    double ydpi = 0;
    bool isNull() const { return width <= 0 || height <= 0; }
};

// Decodes image `frame` (0 = first) of encoded bytes. A grey source gives one
// component, CMYK four, anything else RGB; transparency is kept in `alpha` only
// when some pixel is not fully opaque. Throws ImageError; a frame past the last
// throws too. A JPEG with `size` set comes out resampled to that size as
// resizeRaster() would, decoded first at the smallest of the JPEG library's
// scales that still holds it (a fraction of the time and memory of the whole
// picture); its resolution follows. Other formats ignore `size`.
Raster decodeRaster(const QByteArray& bytes, int frame, QSize size = {});

// The pixels of `area` of a picture (all of it when empty) in 1 (grey:
// luminance), 3 (RGB) or 4 components (CMYK: black from the darkest channel,
// the rest as colour). Opaque.
Raster rasterOf(const QImage& picture, int components, QRect area = {});

// Resamples to w x h pixels (alpha too).
Raster resizeRaster(const Raster& r, int w, int h);

// JPEG at quality 1-100 (CMYK written the Adobe way); the alpha is not stored.
// Throws ImageError.
QByteArray encodeJpeg(const Raster& r, int quality, double dpi = 0);

} // namespace img
