// The combine window's writers, each on the paths of its file list in list
// order: combining one after another (optionally padding each file with
// blank pages to a multiple), interleaving page by page, combining each file
// with the last one, and inserting or replacing pages of the first file by
// the second.
//
// Every input is checked before anything is written: a file that cannot be
// read stops the writer with a message naming it, and no output is made.
// Outputs go beside the file they are named after; an earlier file of that
// name is replaced only by a complete new one.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace pdf_combine {

struct CombineHooks
{
    std::function<void(const QString&)> caption;  // the run button's stage caption
    std::function<void(int row)> rowTaken;        // a row's file has been taken (name bold)
    std::function<bool(const QString&)> confirm;  // a yes/no question
};

struct CombineResult
{
    bool ok = false;  // every output was written
    QString pdf_out;  // the last output written; empty when none
    QString message;  // why not, naming the file ("" when the user declined)
    int outputs = 0;  // outputs written
    QStringList notes; // the engine's notes on the outputs written
};

// Writes the document begun on `engine` as `out`: then r.pdf_out is `out`,
// r.outputs counts it and r.notes gets the engine's notes. False (document
// released, r.message naming the file) when it cannot be written.
bool finishOutput(PdfEngine& engine, CombineResult& r, const QString& out);

// "<name without extension><suffix>" beside `path`.
QString outputFor(const QString& path, const QString& suffix);

// All files one after another into "<first>_Combined.pdf". With `addBlank`,
// a file of v pages is followed by m - (v mod m) blank pages of its last
// page's displayed size, m being the whole part of `multiples` (no blanks
// when m is 0 or less).
CombineResult do_combine(const QStringList& paths, bool addBlank, const QString& multiples,
                         PdfEngine& engine, const CombineHooks& hooks = {});

// Page 1 of every file, then page 2 of every file ... for as many passes as
// the longest file has pages; a shorter file starts again at its page 1.
// When a file's page count differs from the first file's, "Uneven page count.
// Repeat pages ?" is asked (once per such file); "No" writes nothing.
CombineResult do_int(const QStringList& paths, PdfEngine& engine, const CombineHooks& hooks = {});

// Every file but the last followed by all pages of the last file, each into
// "<file>_Combined.pdf". Needs two files at least.
CombineResult do_last_pdf(const QStringList& paths, PdfEngine& engine,
                          const CombineHooks& hooks = {});

// The first file with the whole second file inserted after page `field`
// (insert: 0 to the page count; "_Inserted.pdf"), or put in place of page x
// or pages x-y (1 <= x <= y <= page count; "_Replaced.pdf"). Other rows are
// not read. A field outside those bounds is refused with a message.
CombineResult do_insert_replace(const QStringList& paths, bool insert, const QString& field,
                                PdfEngine& engine, const CombineHooks& hooks = {});

// The pages kept before and after the second file: pages 1..a, then the
// second file, then pages b..count; false when the field is refused.
bool insertBounds(bool insert, const QString& field, int count, int& a, int& b);

} // namespace pdf_combine
