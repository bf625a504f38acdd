// The album lists as views of the models in albums/list: file_list shows
// AlbumRows (11 cells, a bold and an italic row style), var_list the PAGE INFO
// rows. Reading takes what the list shows (typed cells included); showing
// writes only what differs, so an open cell editor and the selection stay.
#pragma once

#include "albums/list/AlbumRows.h"

#include <QList>
#include <QStringList>

namespace ui {
class CellList;
}

namespace albums {

// A row counts as bold (italic) when any of its cells is.
AlbumRows readRows(const ui::CellList& list);
void showRows(ui::CellList& list, const AlbumRows& rows);

QList<QStringList> readTable(const ui::CellList& list);
void showTable(ui::CellList& list, const QList<QStringList>& rows);

} // namespace albums
