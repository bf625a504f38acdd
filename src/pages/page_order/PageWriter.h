// The page window's writers: the selection and reordering writer (a new PDF
// beside the input with the input's pages in a page order) and the
// black-and-white and colour separation ("_Black.pdf" and "_Color.pdf").
// Each uses the engine for one document at a time and leaves none open.
#pragma once

#include "pages/page_order/PageOptions.h"

#include <QChar>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_order {

struct PageHooks
{
    std::function<void(const QString&)> message;       // a modal message
    std::function<void(const QString&)> caption;       // the run button's caption
    std::function<void(const QString&)> showFile;      // the input's name in pdf_file
    std::function<void(int value, int maximum)> progress; // (-1, -1) hides the bar
    std::function<void(const QStringList&)> notes;     // the engine's notes on written outputs
};

struct SelectResult
{
    bool written = false;
    QString pdf_out; // set once the output is named, also after a refusal
    QString cpin;    // the centre-pin text of a centre-pin order
};

// Opens `pdfIn` as the engine's current import (window_kit::openPages), the
// notes of earlier work dropped; false after its refusal went to hooks.message.
bool openInput(PdfEngine& engine, const QString& pdfIn, const PageHooks& hooks);
// The engine's notes since, handed to hooks.notes (nothing when there are none).
void passNotes(PdfEngine& engine, const PageHooks& hooks);

// The output suffix of a code ("_Selected", "_Even" ...; "_" + cpin for a
// centre-pin order).
QString selectionSuffix(QChar code, const QString& cpin);

// Writes the page order of `code` for `pdfIn`. Refusals show their message
// through hooks.message and write nothing: an unreadable input
// (window_kit::openPages), a refused order, an order with no page, or a page
// number outside the document. The engine's notes on the written output go
// to hooks.notes; the notes of earlier work are dropped.
SelectResult write_selection(QChar code, const PageOptions& opt, PdfEngine& engine,
                             const QString& pdfIn, const PageHooks& hooks = {});

struct SeparationResult
{
    bool done = false;        // both files were written
    QString black, color;     // the two outputs
    QList<int> colourPages;   // input pages judged to carry colour, in order
};

// True when every pixel is neutral: red, green and blue equal, or the tint
// the renderer gives to CMYK black alone (its CMYK to RGB conversion does not
// keep black neutral). No other tolerance.
bool isGreyPicture(const QImage& picture);

// Separates `pdfIn` into "<name>_Black.pdf" (grey pages) and "<name>_Color.pdf"
// (the others) beside it, both in input order. Each page is rendered once at
// 72 dpi; a page that cannot be rendered counts as colour. With `pairs`
// (Include Back) pages 1-2, 3-4 ... go together to the colour file when either
// carries colour; the last page of an odd count is judged alone. An unreadable
// input: a message naming it, nothing written.
SeparationResult separate_bw_color(PdfEngine& engine, const QString& pdfIn, bool pairs,
                                   const PageHooks& hooks = {});

} // namespace page_order
