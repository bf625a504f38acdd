// The manual imposition writer: one output page of the sheet size per sheet,
// on which every row placed on that sheet is drawn from the input at its
// place, turn and scale, in list order (later rows over earlier ones). The
// place comes from the same mapping the sheet canvas draws with
// (ManualGeometry.h); rows the canvas does not draw (marked "X", or without
// "X" or "Y") are not written either. Sheets are compared as numbers here
// ("02" is sheet 2).
//
// The output is "<input up to its first .pdf>_manual.pdf" beside the input,
// or "_manual_back.pdf" for the back of the sheets. Nothing is deleted: the
// engine replaces an earlier output only with the complete new one.
//
// Every input page used is imported once, as one template placed wherever
// the page is placed. The engine must be a fresh instance, used by nothing
// else during the call.
#pragma once

#include "impose/manual/ManualPages.h"

#include <QString>
#include <QStringList>

class PdfEngine;

namespace impose::manual {

// What the writer reads of the window; lengths in millimetres.
struct ManualJob
{
    QString pdf_in;
    bool back_side = false;
    double sh_wd = 0, sh_ht = 0;
    int sheet_count = 0;
    PageTable rows;
};

struct ManualResult
{
    bool written = false;
    QString pdf_out;  // named also when nothing was written
    QString message;  // why nothing was written
    int sheets = 0;   // pages written
    QStringList notes; // the engine's notes on a written output
};

// The last sheet written: the sheet count, or the highest sheet that holds a
// drawn row when that is higher, so that no placed page is left out.
int lastSheet(const ManualJob& job);

ManualResult write_manual(const ManualJob& job, PdfEngine& engine);

} // namespace impose::manual
