// Cutting the spreads of an imposed book back into single pages: every page
// of the input is one spread, two book pages side by side (horizontal) or one
// above the other (vertical). The output, beside the input and named after it
// with "_perfect.pdf", holds the book's pages in reading order, each of half
// the spread's size (W/2 x H or W x H/2, the spread measured as displayed).
//
// A section breakup that covers fewer spreads than the file holds writes
// only the pages it covers. A document that cannot be cut (unreadable, no
// pages, spreads of different sizes, a section breakup of no pages or one
// reaching beyond the last spread) writes nothing and
// leaves an earlier output as it was; `message` says why. The import file is
// left open for the caller to close (CloseImportFile).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PdfEngine;

namespace spreads {

struct SpreadsOptions
{
    QString pdf_in;
    bool saddle = true;      // "Saddle Stitch": one section of all pages
    QString ex_pages;        // the section breakup of a section-sewn book
    bool horizontal = true;  // pages side by side; else one above the other
    bool last_rotate = false; // vertical: the top half of spread 1 turned 180 degrees
};

struct SpreadsHooks
{
    std::function<void(const QString&)> caption;       // stage shown on the run button
    std::function<void(int value, int maximum)> progress; // (0, 0): bar hidden
};

struct SpreadsResult
{
    bool written = false;
    QString pdf_out;          // set even when nothing was written
    QString message;          // why nothing was written
    std::vector<double> p_w, p_h; // per spread from index 1 (index 0 holds 0)
    std::vector<int> p_r;
    std::vector<int> ipage;   // the order list
    QStringList notes;        // the engine's notes on a written output
};

// "<name up to its first .pdf>_perfect.pdf" in the input's folder.
QString perfectPath(const QString& pdfIn);

SpreadsResult split_spreads(const SpreadsOptions& o, PdfEngine& pdf, const SpreadsHooks& hooks = {});

} // namespace spreads
