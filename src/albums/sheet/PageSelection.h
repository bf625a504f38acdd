// Which album pages a page group writes, and the already-printed check.
//
// Page lists travel comma-framed: ",3,4,7," holds the pages 3, 4 and 7; page
// n is in such a list when ",n," occurs in it. Pages are compared as texts.
#pragma once

#include "albums/run/AlbumJob.h"

#include <QString>
#include <QStringList>

namespace albums {

// "3 4 7 " (an output group) as ",3,4,7,".
QString commaFramed(const QString& group);
// The pages of a comma-framed list, in order; items without text are dropped.
QStringList framedPages(const QString& framed);
// Whether the list holds `page` (",page,").
bool framedHas(const QString& framed, const QString& page);

// The head of output group `index`: its substrate or lamination ("" when the
// job is not saved by either) and its comma-framed page selection (the
// group's pages when saved by substrate or lamination, else the job's).
struct GroupHead
{
    QString pages;     // comma-framed
    QString substrate; // c_substrate
    bool separated = false;
};
GroupHead groupHead(const AlbumJob& job, int index);

// The pages of a selection against the record of pages printed before:
// with "Others" the recorded pages are left out (each record entry removes
// the first equal page); every other selection keeps them and names them in
// `printed` (a page selected twice is printed at its second place).
struct Selection
{
    QStringList pages;   // pdf_pages, in selection order
    QStringList printed; // pages of the record (or repeated), in order
    QStringList fresh;   // pages to add to the record once the job goes on
};
Selection selectPages(const QString& framedSelection, const QString& typed, const QStringList& record);

// "3,5 already printed. Continue with the Job ?"
QString printedQuestion(const QStringList& printed);

} // namespace albums
