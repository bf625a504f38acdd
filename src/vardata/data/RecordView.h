// The data viewer's rows and the record editor's UPDATE and SAVE, as values.
// QtCore only.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vardata {

// The viewer shows at most this many columns.
inline constexpr int kMaxViewColumns = 256;

// The record numbers (from 1) a page-range expansion (",5,3,3,") names, in its
// order, repeats kept; items that are not numbers of records 1..count are
// skipped. Items are read by their leading number, cut toward zero.
QList<int64_t> shownRecords(const QString& expansion, int64_t count);

// The first `columns` fields of a record; missing ones empty.
QStringList recordCells(const QString& record, int columns);

// What UPDATE may do with the clicked viewer row `dcrow` (-1: none) and the
// record named by the Row Number text.
enum class UpdateCheck {
    Write,    // the clicked row shows record `index` + 1
    Nothing,  // no clicked row, or the number names no record: no change
    Mismatch  // the clicked row shows another record: "Row Number does not match the selected row."
};
UpdateCheck checkUpdate(const QString& rowNumber, int64_t dcrow, const QList<int64_t>& drow,
                        int64_t recordCount, int64_t* index);
inline constexpr const char* kRowMismatch = "Row Number does not match the selected row.";

// The record UPDATE writes: the row's cells joined by TAB, followed by the
// stored record's fields beyond the row's cells (the grid shows 256 at most).
QString updatedRecord(const QStringList& cells, const QString& stored);

// SAVE: the names joined by TAB and a line end, then one record per line, the
// last without a line end; UTF-8 with LF line ends. Written to a temporary file renamed over
// `path`, so an earlier file stays whole on failure. Returns "" on success, or
// a message naming the file.
QString saveRecords(const QString& path, const QStringList& head, const QStringList& filedata);

} // namespace vardata
