// The image of the album page being placed: a one-image cache over the job's
// image files.
//
// Holding an image reads its file's header only (size, EXIF orientation);
// the file reaches the engine as it is, so a JPEG keeps its bytes when the
// engine needs no downsampling, and the parts of a spread and repeated pages
// place one shared image object. The image is turned upright by the
// placement, not by re-encoding. The pixels are decoded only to write page
// images to files ("Save Split Images"), once per image held; at most one
// decoded image is held.
//
// Pixel rectangles are in the upright image, offsets from its top-left
// corner, cut to whole pixels and to the image.
#pragma once

#include "platform/image/Image.h"
#include "platform/image/ImageProbe.h"

#include <QString>

#include <memory>

class PdfEngine;

namespace albums {

class SourceImage
{
public:
    SourceImage();
    ~SourceImage();

    // Holds image `index` of the job, the file at `path`; reads nothing when
    // it is the one held. Throws std::runtime_error naming the file when its
    // header cannot be read.
    void hold(int index, const QString& path);
    int index() const { return m_index; }
    void clear();

    // Upright size in pixels.
    int width() const;
    int height() const;
    int orientation() const { return m_orientation; }

    // Draws the part stretched into the box (points, the coordinates in
    // force), clipped to the box when the part is not the whole image.
    // Throws std::runtime_error naming the file when the engine cannot read it.
    void draw(PdfEngine& e, const img::Geometry& part, double x, double y, double w, double h) const;

    // Writes the part as a JPEG file of `quality`. Throws std::runtime_error
    // naming the file that could not be read or written.
    void writePart(const QString& file, const img::Geometry& part, int quality);

private:
    int m_index = -1;
    QString m_path;
    int m_storedW = 0, m_storedH = 0;
    int m_orientation = 1;
    std::unique_ptr<img::Image> m_upright; // decoded on demand
};

} // namespace albums
