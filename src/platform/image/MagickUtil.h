// Shared helpers of the image stand-in's GraphicsMagick code (private).
#pragma once

#include "ImageProbe.h"

#include <Magick++.h>

#include <QByteArray>
#include <QString>

namespace img::detail {

// Decodes frame `frame` of the bytes with the decoder of their sniffed format.
// Throws ImageError mentioning `name`.
Magick::Image readMagick(const QByteArray& bytes, int frame, const QString& name);
QByteArray toBytes(const Magick::Blob& blob);
QString describe(const std::exception& e);

} // namespace img::detail
