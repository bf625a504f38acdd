// Renders pages of a PDF held in memory to pictures.
//
// A page shows its visible box (the crop box, else the media box) with its
// /Rotate applied, on white paper: untouched pixels are exactly (255, 255, 255).
// One set-up serves every page and document loaded: fonts are loaded once a
// document, not once a page.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

class PdfRenderer
{
public:
    PdfRenderer();
    ~PdfRenderer();
    PdfRenderer(const PdfRenderer&) = delete;
    PdfRenderer& operator=(const PdfRenderer&) = delete;

    // Loads PDF bytes (kept by the renderer). False when they are not a PDF.
    bool load(const QByteArray& pdf);
    bool isLoaded() const;
    void clear();
    int pageCount() const;
    // Width and height in points of page `index` (0-based) as displayed.
    QSizeF displayedSize(int index) const;
    // Page `index` (0-based) stretched to exactly w x h pixels in `format`:
    // Format_RGB32 (default), Format_RGB888 or Format_Grayscale8.
    // Null on a bad index, a size below 1 or above `maxSide`, or a failure.
    QImage render(int index, int w, int h, QImage::Format format = QImage::Format_RGB32) const;
    // Page `index` at exactly `dpi` in both directions on w x h pixels (its
    // size at `dpi`, rounded): the last column and row show what of the page
    // falls in them. Same formats and refusals as render().
    QImage renderAt(int index, double dpi, int w, int h, QImage::Format format = QImage::Format_RGB32) const;

    static constexpr int maxSide = 20000;

private:
    QImage draw(int index, double xres, double yres, int w, int h, QImage::Format format) const;

    struct Data;
    std::unique_ptr<Data> d;
};
