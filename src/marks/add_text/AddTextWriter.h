// The text-stamping writer: copies a PDF page by page and stamps the composed
// text (prefix, number, data field, suffix; "$" breaks lines) on the chosen
// pages, in solid, random or gradient colours.
#pragma once

#include "marks/add_text/AddTextOptions.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

class PdfEngine;

namespace add_text {

// "<name without its extension>_text.pdf" beside the input.
QString outputPath(const QString& input);

// Minimum digits are kept to this many, so no huge zero mask is built.
inline constexpr int kMaxDigits = 32;

// What the page being stamped knows of its run.
struct PageContext
{
    QString inName, outName; // file names of input and output
    long long inputPage = 1; // position in the input, or the copy's number
    double pageCount = 0;    // the loop's bound
    long long page_no = 0;   // the number printed
};

// The stamp text of one page. `dataRow` is the next line of sequential data;
// it moves on when a line is taken.
QString composeStamp(const AddTextOptions& o, const PageContext& ctx, int* dataRow);

// Where the lines of a page start: the anchor of the first line's baseline,
// and which point of it the anchor pins ("Left", "Centre", "Right").
struct Anchor
{
    double x = 0, y = 0;
    QString align;
};
Anchor lineAnchor(const AddTextOptions& o, long long inputPage, double pgW, double pgH);

// The face code passed with the font for the style names "Normal", "Bold",
// "Italic", "BoldItalic"; `previous` for any other text.
uint32_t styleWord(const QString& fontType, uint32_t previous);

// The pages a page-mode run stamps, by number ("03" selects page 3), and
// whether every page is (the list holds a "-").
struct Selection
{
    QSet<long long> pages;
    bool all = false;
};
Selection selection(const AddTextOptions& o, int pageCount);

// Quantity mode: one page repeated pg_qty times.
bool quantityMode(const AddTextOptions& o);

// A message when the settings cannot paint the text, else "".
QString colourProblem(const AddTextOptions& o);

struct Outcome
{
    bool ok = false;
    QString out;     // the output path
    QString problem; // message when nothing was written
    long long page_no = 0; // the last number printed
    QStringList notes{};   // the engine's notes on a written output
};
// Writes the output of `input`; an earlier output is replaced only by a
// complete new one, and a failure leaves no document open in the engine.
Outcome writeDocument(PdfEngine& pdf, const QString& input, const AddTextOptions& o);

} // namespace add_text
