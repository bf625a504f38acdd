// What the resize writers share: opening the input, the page choice, lengths
// and fill colours read from the form, and finishing the output.
#pragma once

#include "pages/resize/ResizeWriter.h"

#include <QList>
#include <QRandomGenerator>

namespace page_resize::detail {

// A length field's leading number (0 without one), in the preferred unit,
// as signed points rounded to two decimals.
double signedPoints(const QString& field);
// The same without its sign.
double absPoints(const QString& field);

// The fill of added strips: nothing ("None", "White"), a fresh random colour,
// or the four CMYK components of a colour text.
struct Fill
{
    bool draw = false;
    QList<double> cmyk;
};
Fill fillFor(const QString& fill_col, QRandomGenerator& random);

// One writer's document: the input opened for import, the output started.
class Job
{
public:
    Job(PdfEngine& engine, const QString& pdfIn, const QString& pdfOut, const ResizeHooks& hooks);

    // Opens the input (window_kit::openPages), the notes of earlier work
    // dropped; false (with the message shown) when it gives no pages or a
    // page has no usable size.
    bool openInput();
    // Refuses with `text` (shown); nothing is written.
    ResizeResult refuse(const QString& text);
    // Starts the output document (after every check).
    void createOutput();
    // Page i is chosen by the form.
    bool chosen(const ResizeOptions& opt, int i) const;
    // A page copied unchanged at its displayed size.
    void copyPage(int tmpl, double w, double h);
    // Writes the output (replacing an earlier one only when complete), with
    // the engine's notes.
    ResizeResult finish();
    // Drops the output begun; `text` shown.
    ResizeResult abandon(const QString& text);
    void caption(const QString& text) const;

    PdfEngine& pdf;
    int count = 0;
    QString list; // ",1,3,5," expansion of pg_no

private:
    QString m_in, m_out;
    const ResizeHooks& m_hooks;
};

// The measured-margin table holds an entry for each of `count` pages (every
// list the codes read), else the message that refuses the file.
QString marginTableProblem(int count, const QString& pdfIn, bool sides, bool angles);

} // namespace page_resize::detail
