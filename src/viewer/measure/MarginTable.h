// The margin table's arithmetic and its file, without widgets: content
// margins of a page picture, correction angles, margin ranges and the
// two-line margin file. Pure.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace measure {

// Pixel distances of the content from each edge of a picture; a pixel is
// white when red, green and blue are all 255 (alpha ignored). `found` is
// false, and every count 0, on a picture without content.
struct PixelMargins
{
    int left = 0, right = 0, top = 0, bottom = 0;
    bool found = false;
};
PixelMargins contentMargins(const QImage& picture);

// The correction angle for a line measured at `angle` degrees (0 to 360)
// between points dx and dy apart.
double correctionAngle(double dx, double dy, double angle);

// Rows chosen by the range choice: 0 odd pages, 1 even pages, 2 all.
QList<int> rangeRows(int rowCount, int choice);

// Smallest and largest value of each margin column (left, right, top,
// bottom) over the given rows' cells; all 0 when there are none.
struct MarginRange
{
    std::array<double, 4> min{}, max{};
};
MarginRange marginRange(const QList<std::array<QString, 4>>& margins);

// The margin file: line 1 the PDF's path, line 2 the rows joined by "~",
// cells by "^". Margin cells carry the unit they were written in ("12.35mm")
// so that a file loaded under another unit keeps its lengths.
QString marginFileText(const QString& pdfPath, const QList<QStringList>& rows, const QString& unit);

struct MarginFile
{
    QString path;
    QList<QStringList> rows; // seven cells each, margin cells in the unit in force
    // Each row's four margins in points, from the unit they were written in.
    QList<std::array<double, 4>> points;
};
// Reads a margin file; nothing when a row has not seven cells.
std::optional<MarginFile> parseMarginFile(const QString& text);

// A margin cell of a file in points (two decimals, no sign); a cell without
// a unit is in the preferred unit.
double marginCellPoints(const QString& cell);

// A margin cell of a file as the table shows it in the preferred unit: a
// cell in that unit, or without a unit, unchanged; another unit converted
// ("0.00").
QString marginCellToPreferred(const QString& cell);

} // namespace measure
