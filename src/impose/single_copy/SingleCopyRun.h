// Decisions of the single-copy run around the writer: the check of the sheet
// set-up before any file is touched, and the closing message.
#pragma once

#include "impose/single_copy/SingleCopyOptions.h"

#include <QString>

namespace impose {

// The message that stops a run before its first file, or an empty text:
// missing sheet or print-area sizes, a print area larger than the sheet, or
// an automatic sheet without both columns and rows.
QString single_copy_setup_problem(const SingleCopyOptions& o);

struct RunSummary
{
    QString pagesPerStack; // the field's text
    QString nf;            // cut-and-stack folder of the last file
    int fileCount = 0;     // stack files the last file wrote
    int entries = 0;       // documents in the run
    int imposed = 0;       // documents imposed
    QString pdfOut;        // the output named last
};

// The one message shown after the last document when it was imposed.
QString single_copy_closing_message(const RunSummary& s);

} // namespace impose
