// Raster images for the album and resize writers: read, turn, cut, encode.
//
// Pixels count from the top-left corner. Files are read whole into memory and
// decoded from the bytes, so a file name never selects a decoder or a frame;
// only JPEG, PNG, TIFF, GIF, BMP and WebP data are accepted.
// Failures throw ImageError naming the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace img {

// Process-wide set-up of the image library; safe to call from any thread, any
// number of times (the first call does the work).
void initialize();

class ImageError : public std::runtime_error
{
public:
    explicit ImageError(const QString& message);
    QString message() const;
};

// A pixel rectangle: width, height and offsets from the top-left corner. Values
// are truncated toward zero; negative offsets and sizes count as 0. The two
// flags are accepted and ignored (offsets are always from the top left).
struct Geometry
{
    Geometry() = default;
    Geometry(double width, double height, double xOffset = 0, double yOffset = 0,
             bool xNegative = false, bool yNegative = false);
    uint32_t width = 0, height = 0, x = 0, y = 0;
};

// Encoded image bytes.
class Blob
{
public:
    Blob() = default;
    explicit Blob(const QByteArray& bytes) : bytes_(bytes) {}
    QByteArray CopyString() const { return bytes_; }
    void set(const QByteArray& bytes) { bytes_ = bytes; }
    qsizetype length() const { return bytes_.size(); }

private:
    QByteArray bytes_;
};

class Image
{
public:
    // Reads and decodes the first image of a file. Throws ImageError.
    explicit Image(const QString& file);
    // Decodes image `frame` (0 = first) of encoded bytes. Throws ImageError.
    Image(const QByteArray& bytes, int frame, const QString& name);
    // An independent copy with the same settings and format.
    Image(const Image& other);
    Image& operator=(const Image& other);
    ~Image();

    // EXIF orientation 1-8; 0 when the file carries none.
    int orientation() const;
    // Mirrors top to bottom.
    void flip();
    // Turns by deg degrees, positive clockwise.
    void rotate(double deg);
    // Encoder quality 1-100 for later writes.
    void quality(int q);
    int width() const;
    int height() const;
    // Keeps the rectangle, cut to the image. A rectangle outside the image throws.
    void crop(const Geometry& g);
    // Encodes by the file's extension (".jpg"/".jpeg" JPEG, ".png", ".tif"/".tiff";
    // others keep the image's own format) and replaces the file in one piece.
    void write(const QString& file) const;
    // Encodes in the image's own format (that of its source) into the blob.
    void write(Blob& blob) const;
    // The format name of the source ("JPEG", "PNG", "TIFF", ...).
    QString format() const;

    struct Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace img
