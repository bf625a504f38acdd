// The album list as a model: the rows of file_list and the edits made on them
// (remove, move, blank rows, the split column, name sort, default marks,
// sizes typed or reset). Every operation works on whole rows: texts and
// styles move together.
//
// `crow`, the window's current row, is passed in and may lie outside the list
// (after the last row was removed it points past the end); each operation says
// what it does then.
#pragma once

#include "albums/list/AlbumRow.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace albums {

class AlbumRows
{
public:
    AlbumRows() = default;
    explicit AlbumRows(QList<AlbumRow> rows) : m_rows(std::move(rows)) {}

    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool contains(int row) const { return row >= 0 && row < count(); }
    const AlbumRow& operator[](int row) const { return m_rows[row]; }
    AlbumRow& operator[](int row) { return m_rows[row]; }
    const QList<AlbumRow>& rows() const { return m_rows; }

    // Appends; gives the new row's index.
    int append(const AlbumRow& row);
    void clear() { m_rows.clear(); }

    // "x": removes row `crow`; false (nothing done) when it lies outside.
    bool remove(qint64 crow);
    // The arrows: swap row `crow` with the one above or below and follow it
    // (crow changes); false when there is no such pair.
    bool moveUp(qint64& crow);
    bool moveDown(qint64& crow);
    // "+Blank": a blank row at the end when `atEnd`, else in front of row
    // `crow`; `crow` at or past the end appends. Gives the new row's index,
    // or -1 (nothing done) when crow is below 0.
    int insertBlank(qint64 crow, bool atEnd, double corWd, double corHt);

    // "Split Images": every row's Split "2" when ticked, else "1"; a blank
    // row always keeps "1".
    void setSplit(bool ticked);

    // Sorts the image rows by file name, ascending, letter case ignored (ties
    // keep their order); blank and default page rows keep their places.
    // Gives for each former index its new one.
    QList<int> sortImageRows();

    // Spread direction from rows 0 and 1: 0 ("Hor") when row 1 is exactly twice
    // as wide, else 1 ("Ver") when exactly twice as high; none otherwise or
    // with fewer than two rows.
    std::optional<int> guessSpread() const;

    // One entry per row: the native path of column 9, or "" for a row whose
    // first cell is empty.
    QStringList files() const;

    // Edit mode on the name column: the default page mark ("Defaultf",
    // "Defaultb", or "" to clear it) with the italic style of the row.
    void markDefault(int row, const QString& mark);
    // Columns 6-8 back into 1-3, as texts.
    void resetSizes(int row);

    // Return in a typed cell: the other two of width, height and resolution
    // recomputed from the row's originals (columns 6-8); the typed cell keeps
    // its text. A typed value that reads as 0 (or a resolution that comes out
    // as 0) would divide by zero: nothing is written and false is given.
    bool recomputeFromWidth(int row);
    bool recomputeFromHeight(int row);
    bool recomputeFromRes(int row);

private:
    bool recomputeFromSide(int row, int typed, int other);

    QList<AlbumRow> m_rows;
};

} // namespace albums
