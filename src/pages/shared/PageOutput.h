// What the page writers share: the output beside the input, the input opened
// with a message when it cannot be read, one input page placed on a new page,
// and the output written only when it has pages.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace pages {

// One writer call's outcome.
struct WriteResult
{
    bool written = false; // the output file was written
    QString pdf_out;      // the output's path (set even when nothing was written)
    int pages = 0;        // pages in the output
    QString message;      // why nothing was written, naming the file
    QStringList notes;    // the engine's notes on a written output (PdfEngine::TakeNotes)
};

// Hooks a writer calls while it works; unset ones do nothing.
struct WriterHooks
{
    std::function<void(const QString&)> caption;       // the run button's stage caption
    std::function<void(int page, int count)> progress; // page being processed
    std::function<void(const QString&)> warning;       // a warning; the writer goes on
    void say(const QString& text) const { if (caption) caption(text); }
    void at(int page, int count) const { if (progress) progress(page, count); }
    void warn(const QString& text) const { if (warning) warning(text); }
};

// The pages a writer acts on: every page, or those that the expansion of a
// page-range text for `count` pages names (",p,").
class PageChoice
{
public:
    PageChoice(bool all, const QString& text, int count);
    bool operator()(int page) const;

private:
    bool m_all;
    QString m_list;
};

// "<name without extension><suffix>" in the input's folder.
QString outputBeside(const QString& pdfIn, const QString& suffix);

// Opens `pdfIn` for import on `engine` (window_kit::openPages), the notes of
// earlier work dropped; its page count, or 0 with r.message set when it
// cannot be read or has no pages.
int openInput(PdfEngine& engine, const QString& pdfIn, WriteResult& r);
// The same for writers that draw every page at its size: 0 with the
// refusal of the first page without a usable size too.
int openSizedInput(PdfEngine& engine, const QString& pdfIn, WriteResult& r);

// A new page of w x h points (device CMYK) showing template `tpl` scaled to
// pw x ph at (x, y).
void appendPlaced(PdfEngine& engine, int tpl, double w, double h, double x, double y, double pw,
                  double ph);

// Ends the output document: written when it has pages (r.pages), else
// dropped with a message; a failed write is reported too. A written output
// takes the engine's notes into r.notes.
void finishOutput(PdfEngine& engine, WriteResult& r);

} // namespace pages
