// Chosen pages of a PDF rendered to JPEG files: the file names, the output
// folder of each folder option, and the writer driving the engine.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_images {

// "<name up to its first .pdf>_<page padded to the digits of count>.jpg"
// (".pdf" found whatever its letter case).
QString imageName(const QString& pdfFileName, int page, int pageCount);

// "JPEGS from <name without extension>" beside the PDF.
QString defaultFolder(const QString& pdf);

// Pixel format of a colour-space row (0 RGB, 1 CMYK, 2 GRAY); 0 for any other.
int pixelFormat(int row);

// The largest page side of `pdf`, in points as displayed; 0 when the file
// yields no page.
double largestSide(PdfEngine& engine, const QString& pdf);

struct Options
{
    QString folder;                // the output folder, existing
    std::function<QString(int)> pages; // the page-range expansion for a page count
    int dpi = 200;
    int pixFmt = 2;
};

struct Hooks
{
    std::function<void(int page, int count)> progress;
    std::function<void(const QString&)> message;
};

struct Result
{
    int pageCount = 0;
    int written = 0;
    QString lastImage; // the last image written, empty when none
    QString refusal;   // an input without pages (window_kit::openPages)
    QStringList notes; // the engine's notes when images were written
};

// Renders the chosen pages of `pdf` into opt.folder. An existing image of the
// same name is replaced only by a complete new one. A page that fails gives
// "Page i Error" and the others go on. Leaves the import open.
Result write_pdf(PdfEngine& engine, const QString& pdf, const Options& opt, const Hooks& hooks);

} // namespace page_images
