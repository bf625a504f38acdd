#include "albums/window/AlbumListView.h"

#include "platform/ui/CellList.h"

#include <QSignalBlocker>

namespace albums {

namespace {

void setRowCount(ui::CellList& list, int rows)
{
    const QSignalBlocker block(&list);
    while (list.rowCount() > rows)
        list.removeRow(list.rowCount() - 1);
    while (list.rowCount() < rows)
        list.insertRow(list.rowCount());
}

void setCellText(ui::CellList& list, int row, int column, const QString& text)
{
    const QTableWidgetItem* it = list.item(row, column);
    if (!it || it->text() != text)
        list.setCell(row, column, text);
}

void setRowStyle(ui::CellList& list, int row, bool bold, bool italic)
{
    const QSignalBlocker block(&list);
    for (int c = 0; c < list.columnCount(); ++c) {
        QTableWidgetItem* it = list.item(row, c);
        if (!it) {
            list.setCell(row, c, QString());
            it = list.item(row, c);
        }
        QFont f = it->font();
        if (f.bold() != bold || f.italic() != italic) {
            f.setBold(bold);
            f.setItalic(italic);
            it->setFont(f);
        }
    }
}

} // namespace

AlbumRows readRows(const ui::CellList& list)
{
    QList<AlbumRow> rows;
    rows.reserve(list.rowCount());
    for (int r = 0; r < list.rowCount(); ++r) {
        AlbumRow row;
        for (int c = 0; c < kAlbumColumns; ++c) {
            const QTableWidgetItem* it = list.item(r, c);
            row.set(c, it ? it->text() : QString());
            row.bold = row.bold || (it && it->font().bold());
            row.italic = row.italic || (it && it->font().italic());
        }
        rows << row;
    }
    return AlbumRows(rows);
}

void showRows(ui::CellList& list, const AlbumRows& rows)
{
    setRowCount(list, rows.count());
    for (int r = 0; r < rows.count(); ++r) {
        for (int c = 0; c < list.columnCount(); ++c)
            setCellText(list, r, c, rows[r].at(c));
        setRowStyle(list, r, rows[r].bold, rows[r].italic);
    }
}

QList<QStringList> readTable(const ui::CellList& list)
{
    QList<QStringList> out;
    out.reserve(list.rowCount());
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list.columnCount(); ++c)
            cells << list.cell(r, c);
        out << cells;
    }
    return out;
}

void showTable(ui::CellList& list, const QList<QStringList>& rows)
{
    setRowCount(list, int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < list.columnCount(); ++c)
            setCellText(list, r, c, rows[r].value(c));
}

} // namespace albums
