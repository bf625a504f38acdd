// Album page numbering: each row yields as many pages as its Split cell says
// (k = 1, 2, ... while k <= the number; an empty, negative or wordy cell
// yields none, 1.5 yields one), numbered in row order. The page index maps
// page n (from 1; index 0 holds a placeholder) to its row (`pgi`, from 0), its
// part of the row (`pgs`, from 1) and its side (`pgo`, "o" or "e").
//
// Sides start with "e" under Even Start, else "o", and alternate page by page,
// except that a transparent first page and the page after it share a side;
// in the IMAGE window without Duplex every page is "o" (the JPEG window always
// alternates).
#pragma once

#include "albums/list/AlbumRows.h"

#include <QList>
#include <QStringList>

namespace albums {

// More pages than this from one row are not counted (a mistyped Split cell
// would otherwise number without end).
inline constexpr int kMostPagesPerRow = 1000;

struct PageIndexOptions
{
    bool evenStart = false;
    bool trans = false;
    bool duplex = true;
    bool twin = false; // the JPEG window
};

struct PageIndex
{
    QList<qint64> pgi{-1};
    QList<qint64> pgs{-1};
    QStringList pgo{QString()};
    qint64 total = 0;
};

// The pages one row yields.
int pagesOf(const AlbumRow& row);
// The page count of the list, as the numbering gives it.
qint64 pageTotal(const AlbumRows& rows);

// Numbers the pages and writes each row's Pages cell ("3,4"); a row yielding
// no page keeps the text it had.
PageIndex numberPages(AlbumRows& rows, const PageIndexOptions& options);

} // namespace albums
