// PDF fixtures for tests: small input files made with QPDF, structure checks
// with QPDF and qpdf --check, pictures rendered with Poppler.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pdffix {

using Box = std::array<double, 4>; // left, bottom, right, top

struct PageSpec
{
    double w = 200, h = 100;          // media box [0 0 w h] unless `media` is set
    std::optional<Box> media;
    std::optional<Box> crop;
    int rotate = 0;                   // /Rotate; 0 writes none
    bool rotateOnParent = false;      // put /Rotate on an intermediate page-tree node
    QByteArray content;               // empty: markerContent() of the media box
};

// Distinct drawing: a red block in the stored top-left corner, a blue one
// along the bottom edge, on white, so orientation shows in pictures.
QByteArray markerContent(const Box& media);

// Writes a PDF with the pages; false on failure.
bool writePdf(const QString& path, const std::vector<PageSpec>& pages);
// Same pages, encrypted with a user password.
bool writeEncryptedPdf(const QString& path, const std::vector<PageSpec>& pages,
                       const std::string& userPassword);

// Whole file contents (empty when unreadable) and writing them back.
QByteArray readBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

// qpdf --check: passes only with exit code 0 and no warning; `report` gets the output.
bool qpdfCheck(const QString& file, QString* report = nullptr);

// Page count, a box (/MediaBox, /CropBox, ...; inherited for media/crop) and /Rotate.
int pageCount(const QString& file);
std::optional<Box> pageBox(const QString& file, int page, const char* key);
int pageRotate(const QString& file, int page);

// Decoded content of a page (all content streams joined).
QByteArray pageContent(const QString& file, int page);

// Every XObject drawn on a page (`Do`) with the full matrix in force, form
// space to page space (the form's own /Matrix not included).
struct Placement
{
    std::string name;
    std::array<double, 6> m;
};
std::vector<Placement> placements(const QString& file, int page);

// Number of indirect objects of a file that are form XObjects.
int formXObjectCount(const QString& file);

// Renders a page with Poppler to an RGB picture (rotation applied).
QImage render(const QString& file, int page, double dpi = 18);
QImage renderData(const QByteArray& pdf, int page, double dpi = 18);

// Mean absolute difference of two equally sized pictures, 0..255 (255 if sizes differ).
double meanDifference(const QImage& a, const QImage& b);
// Colour of the pixel at fractions (fx, fy) of the picture, from its top-left.
QRgb pixelAt(const QImage& img, double fx, double fy);

} // namespace pdffix
