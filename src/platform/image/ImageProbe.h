// Header probes for image files, and the grey test of rendered pictures.
// The probes read headers only: no pixel is decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace img {

enum class Format { Unknown, Jpeg, Png, Tiff, Gif, Bmp, Webp };

// The format by the first bytes of the data.
Format sniffFormat(const QByteArray& bytes);
// Name of the format for the image library ("JPEG", ...); empty for Unknown.
const char* formatName(Format f);

struct JpegInfo
{
    bool valid = false;       // a frame header was found
    int width = 0;
    int height = 0;
    int components = 0;
    int bits = 0;
    int sof = 0;              // frame marker: 0xC0 baseline, 0xC1, 0xC2 progressive, ...
    bool adobe = false;       // an Adobe APP14 marker precedes the frame header
    double xdpi = 0;          // JFIF density; 0 when not given in dots per inch or cm
    double ydpi = 0;
    // Baseline or progressive Huffman 8-bit data with 1, 3 or 4 components:
    // what PDF readers decode as DCTDecode.
    bool passThrough() const;
};

// Reads the markers of JPEG data up to the first frame header. Data cut or
// damaged after that header still gives its values.
JpegInfo probeJpeg(const QByteArray& bytes);

// What an image file's header says.
struct ImageHeader
{
    Format format = Format::Unknown; // by the first bytes, never by the name
    int width = 0;                   // pixels as stored (the EXIF orientation is not applied)
    int height = 0;
    double xdpi = 72;    // pixels per inch across and down; a density that is 0 or
    double ydpi = 72;    // not stored (or stored without a unit) reads 72
    int orientation = 0; // EXIF orientation 1-8; 0 when the file carries none
    bool valid() const { return width > 0 && height > 0; }
};

// Reads the header of a JPEG, PNG or TIFF file, seeking past everything else.
// JPEG: the frame header for the size; the JFIF density when it has a unit
// (dots per inch or per cm), else the EXIF XResolution/YResolution with their
// ResolutionUnit; the EXIF orientation. PNG: IHDR and pHYs (per metre). TIFF:
// the first image's width, length, resolutions with their unit and
// orientation. Any other format, a missing file or a header cut short gives an
// invalid header (its format says what the first bytes were).
ImageHeader probeHeader(const QString& file);

// Colour components of a JPEG file's frame header; 0 when unreadable.
int JpegComponents(const QString& file);
// Samples per pixel of the first image of a TIFF file; 0 when unreadable.
int TiffSamplesPerPixel(const QString& file);
// True when no pixel's red, green and blue differ by more than tolerance;
// a null picture gives false.
bool IsGray(const QImage& picture, int tolerance);

} // namespace img
