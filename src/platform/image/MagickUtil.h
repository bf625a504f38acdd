// Shared helpers of the image stand-in's GraphicsMagick code (private).
#pragma once

#include "ImageProbe.h"

#include <Magick++.h>

#include <QByteArray>
#include <QSize>
#include <QString>

namespace img::detail {

// Decodes frame `frame` of the bytes with the decoder of their sniffed format.
// A JPEG with `atLeast` set is decoded at the smallest of the JPEG library's
// scales (1/2, 1/4, 1/8) that still gives at least that many pixels a side.
// Throws ImageError mentioning `name`.
Magick::Image readMagick(const QByteArray& bytes, int frame, const QString& name, QSize atLeast = {});
QByteArray toBytes(const Magick::Blob& blob);
QString describe(const std::exception& e);

} // namespace img::detail
