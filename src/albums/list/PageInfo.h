// The page information of an album job (the PAGE INFO tab's list `var_list`)
// as a plain model: one row of nine cells per album page, in page order:
//   0 Filename, 1 Page, 2 Substrate, 3 Lamination, 4 Fill Col, 5 Sheet Col,
//   6 Remarks, 7 the fill background image's path, 8 the sheet's.
// A colour cell holds a colour row's name, "(c m y k)" for a custom colour, or
// a background image's file name, whose path is then in column 7 or 8.
//
// Rows pair as the two sides of a sheet: (0,1), (2,3) ... or, with the
// transparent first sheet (`trans`), row 0 alone and then (1,2), (3,4) ...
// "Transparent" in the Substrate cell marks that sheet and is kept by the
// heading press and by "All Pages". "Transparent", "Jpeg" and "Custom" are
// recognised without regard to letter case.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace albums {

// What a press writes: the picked substrate and lamination, and the colour.
struct PageChoice
{
    QString substrate;
    QString lamination;
    QString colour;     // the colour cell's text
    QString colourPath; // a background image's path; empty for a colour
    bool image = false; // the colour is a background image

    // The colour of a row of the colour pop-up: "Jpeg" gives the background
    // image (its name and path), "Custom" "(" + fillCol + ")", any other row its name.
    void setColour(const QString& row, const QString& fillCol, const QString& imageName,
                   const QString& imagePath);
};

class PageInfo
{
public:
    enum Column { Filename, Page, Substrate, Lamination, FillCol, SheetCol, Remarks, FillPath, SheetPath, Columns };

    explicit PageInfo(QList<QStringList> rows = {});
    const QList<QStringList>& rows() const { return m_rows; }
    QString cell(int row, int column) const { return m_rows.value(row).value(column); }

    // The other side of row r's sheet, or -1 when it has none.
    int otherSide(int r, bool trans) const;

    // A heading pressed: every row's cell of that column, by the column's rule.
    void headerPressed(int column, const PageChoice& c);
    // A cell clicked (row -1: below the last row). True when the remark cell
    // is to be opened for typing.
    bool cellClick(int row, int column, const PageChoice& c, bool allPages, bool changeFb, bool trans);

    // "Clear Data": one empty row per page of each image ("Pages" cells hold
    // its page numbers joined by ","), the first "Transparent" with `trans`.
    struct Image
    {
        QString name;
        QString pages;
    };
    void clearData(const QList<Image>& images, bool trans);

    static bool isTransparent(const QString& cell);

private:
    void set(int row, int column, const QString& text);
    // A heading press, or a click with "All Pages": every row by the column's
    // rule (a heading fills only set fill colours and only empty sheet colours).
    void setEveryRow(int column, const PageChoice& c, bool heading);
    void setColour(int row, int column, const PageChoice& c);
    QList<QStringList> m_rows;
};

} // namespace albums
