// The manual imposition window's page list as plain data: one row of eight
// text cells per page copy, the model that the placing rules, the sheet
// canvas and the writer read.
//
// Lengths are millimetres (the window's unit). "X" runs from the sheet's left
// edge to the right and "Y" from its top edge downwards; (X, Y) is the page's
// own lower-left corner, about which the page, "Width" x "Scale" by
// "Height" x "Scale", is turned clockwise by its "R". "R" is empty, "90",
// "180", "270", any other angle, or "X" for an oversize page left out of the
// job. Cells are read by their leading number; empty text reads 0.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace impose::manual {

enum Column { Page = 0, Width, Height, Sheet, R, X, Y, Scale, ColumnCount };

// The list's headings and column widths in pixels.
QStringList headings();
QList<int> columnWidths();

class PageTable
{
public:
    PageTable() = default;
    explicit PageTable(QList<QStringList> rows);

    int count() const { return int(m_rows.size()); }
    bool has(int row) const { return row >= 0 && row < count(); }
    // An empty text outside the table.
    QString cell(int row, int column) const;
    double num(int row, int column) const;
    // Ignored outside the table.
    void set(int row, int column, const QString& text);
    void append(const QStringList& cells);

    const QList<QStringList>& rows() const { return m_rows; }

private:
    QList<QStringList> m_rows;
};

// A turn that the placing rules know: empty, "90", "180" or "270".
bool quarterTurn(const QString& r);

// Edges of a placed page relative to its (X, Y), for the quarter turns:
// nullopt for an edge that lies on the point itself, so that "the previous
// page's X" can be told apart from a sum that happens to be 0.
struct EdgeOffsets
{
    std::optional<double> left, right, top, bottom;
};
// w and h are the scaled width and height; `r` must be a quarter turn.
EdgeOffsets edgeOffsets(const QString& r, double w, double h);

// Texts of computed positions: two decimals, the minus sign kept, so that a
// page reaching past the sheet's top or left edge reads back where it is.
QString positionText(double v);

// The intake's mark for a page of w x h against the print area pw x ph: "X"
// when it is too large even turned (a square page larger than either side;
// otherwise its longer side larger than both), "90" when it only fits
// turned, else empty.
QString oversizeMark(double w, double h, double pw, double ph);
// The intake's message for the pages marked "X" (ascending), ending in a
// carriage return; empty when there are none.
QString oversizeMessage(const QList<int>& pages);

} // namespace impose::manual
