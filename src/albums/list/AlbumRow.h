// One row of the album list (file_list): 11 texts and two row-wide styles.
//
// Columns: 0 file name (empty in a blank row), 1 width and 2 height as placed
// (preferred unit, "0.00"), 3 resolution at the placed size (whole pixels per
// inch), 4 split (album pages the row yields), 5 its page numbers joined by
// ",", 6 width, 7 height and 8 resolution as added (never changed by a fit),
// 9 the file's native path, 10 "Defaultf" or "Defaultb" on a default page row.
// A cell is read as a number by its leading numeric part (0 when none).
//
// Styles: bold in every cell is the warning mark, italic in every cell marks a
// default page row. Rows carry them whole, so a moved or sorted row keeps them.
#pragma once

#include <QString>
#include <QStringList>

namespace albums {

enum AlbumColumn : int {
    kName = 0,
    kWidth = 1,
    kHeight = 2,
    kRes = 3,
    kSplit = 4,
    kPages = 5,
    kWidth0 = 6,
    kHeight0 = 7,
    kRes0 = 8,
    kPath = 9,
    kMark = 10,
    kAlbumColumns = 11,
};

inline constexpr const char* kDefaultFront = "Defaultf";
inline constexpr const char* kDefaultBack = "Defaultb";

struct AlbumRow
{
    AlbumRow();
    // Cells from column 0 on; missing cells are empty, extra ones dropped.
    explicit AlbumRow(const QStringList& texts);

    QString at(int column) const { return cells.value(column); }
    void set(int column, const QString& text);
    double number(int column) const;

    // A row whose first cell is empty: a blank page (or the transparent sheet).
    bool isBlank() const { return cells.value(kName).isEmpty(); }
    // A blank row or a default page row stays in place when the list is sorted.
    bool isImage() const { return !isBlank() && cells.value(kMark).isEmpty(); }

    QStringList cells;
    bool bold = false;
    bool italic = false;
};

// The blank page row: the album page size, resolution 72, one page.
AlbumRow blankRow(double corWd, double corHt);

// Lengths as the list writes them ("0.00") and computed resolutions ("0").
QString lengthText(double value);
QString resText(double value);

} // namespace albums
