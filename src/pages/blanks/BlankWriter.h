// The blank-page writers: blank pages inserted into a PDF ("<name>_blank.pdf"
// beside it) and a new PDF of blank pages of one size.
//
// Counts are the texts of the window's fields, read by their leading number
// (0 without one); a count acts by its whole part, and 0 or less switches its
// rule off. Blank pages take the size of the input's first page as displayed
// (crop box unless missing or under 1 pt wide, then the media box; quarter
// turns exchange width and height) and carry that size as their crop box.
#pragma once

#include <QString>
#include <QStringList>

class PdfEngine;

namespace blanks {

struct BlankOptions
{
    QString fblanks;  // blank pages at the beginning
    QString lblanks;  // blank pages at the end
    QString ablanks;  // blank pages after each page of pg_after
    QString pg_after; // page-range text; empty: every page
    QString vblanks;  // blank pages after every group of vpage pages
    QString vpage;    // group size; also the divisor of the page-count check
    QString mblanks;  // fill the input's page count up to a multiple of this
};

// Most blank pages one output may receive; more is refused with a message.
inline constexpr long long kMaxBlankPages = 100000;

struct BlankResult
{
    bool written = false; // the output file was written
    bool stop = false;    // the run ends here (the page-count and group checks)
    QString pdf_out;      // the output's path (set even when nothing was written)
    QString message;      // why nothing was written
    int pages = 0;        // pages of the output
    QStringList notes;    // the engine's notes on a written output
};

// "<name without extension>_blank.pdf" beside the input.
QString blankOutputFor(const QString& pdfIn);

// The number of times a "while k <= count" loop runs: the whole part of a
// positive count, 0 otherwise.
long long countOf(const QString& field);

// Writes the input with its blank pages. Refusals write nothing: an input
// that cannot be read, a page count that is not a multiple of vpage (stop),
// a group rule without a group of at least one page (stop), too many blank
// pages, blank pages to add when the first page has no usable size, a page
// that cannot be copied (the engine's message), an output that cannot be
// written.
BlankResult write_blank(const BlankOptions& opt, PdfEngine& engine, const QString& pdfIn);

struct BlankPdfResult
{
    bool written = false;
    QString message; // why nothing was written, naming the file
    int pages = 0;
};

// A length field of the blank-PDF window in points: its leading number in
// the preferred unit, converted, rounded to two decimals, sign dropped.
double fieldPoints(const QString& field);

// Writes `file` with `count` (whole part) blank CMYK pages of w x h points.
// Refused with a message naming the file: no page, a side of 0 points, too
// many pages, an output that cannot be written.
BlankPdfResult write_blank_pdf(PdfEngine& engine, const QString& file, double w, double h,
                               double count);

} // namespace blanks
