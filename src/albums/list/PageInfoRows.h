// The PAGE INFO list (var_list) as the page numbering fills it: one row of 9
// texts per album page: file name, page number, substrate, lamination, fill
// colour, sheet colour, remarks and two unseen cells.
//
// A new page gets the defaults: the first substrate and lamination names, and
// "White" as fill colour when its file name is among those found out of
// proportion (`opf`); with the transparent sheet, page 1 is only its name, "1"
// and "Transparent". A page that was listed before with the same file name
// and the same part of its row keeps what its row held (the user's choices),
// under its new page number; pages of the same name and part are matched in
// order. A first row with the substrate "Transparent" was the transparent
// sheet's and is never kept for a page.
#pragma once

#include "albums/list/PageIndex.h"

#include <QList>
#include <QStringList>

namespace albums {

inline constexpr int kPageInfoColumns = 9;

struct PageInfoDefaults
{
    QString paper;      // first entry of the substrate names, "" when none
    QString lamination; // first entry of the lamination names, "" when none
    QStringList opf;
    bool trans = false;
};

// `previous` are the rows as the list shows them now, `previousParts` the
// part (pgs) of each of those pages, in the same order.
QList<QStringList> pageInfoRows(const AlbumRows& rows, const PageIndex& index, const PageInfoDefaults& defaults,
                                const QList<QStringList>& previous = {}, const QList<qint64>& previousParts = {});

} // namespace albums
