// What an album writer hands back to the window when it returns.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace albums {

struct AlbumResult
{
    QString pdf_out;           // the output file written last
    QStringList pdf_pages;     // page positions of that output, in order; "0" for a position without a page
    qint64 out_files = 0;      // files written when saved by substrate or lamination
    QString album;             // the album name
    QStringList files;         // every album file written, in order (print-folder copies not counted)
    QStringList pagesRecorded; // album pages printed by this job, for the already-printed check of later jobs
    QStringList warnings;      // recoverable problems (a code that could not be encoded ...), one line each
    // Not empty: the job ends with "ERROR" and this message (a file that could
    // not be written, named; the writer's own abort text).
    QString error;
};

} // namespace albums

Q_DECLARE_METATYPE(albums::AlbumResult)
