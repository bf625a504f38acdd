// The heading lines of the element list and the editor controls that each
// element type shows. One table serves both the "+" button and a click on a
// row; the few captions in which the two lines differ stand in the same table
// row. Element types are compared with letter case ignored.
#pragma once

#include <QString>
#include <QStringList>

namespace vardata::elements {

enum class HeadingUse { AddRow, ClickRow };

// The heading line of `type` for that use: "Type" followed by the type's
// captions, with "X (", "Y (" and "Bleed (" completed by `unit` and ")".
// Empty when the type sets no line for that use: a type the table does not
// know, and "L MARK" and "TOYO" on a click (the list keeps its headings).
// The clip markers' click line has eleven captions (no "If").
QStringList headingLine(const QString& type, const QString& unit, HeadingUse use);

// The text hint under the Text field that a type sets after the prologue's.
enum class TextHint { Keep, Jpg, Pdf };

// The controls a click on a row of `type` shows (the click's prologue hides
// them all first) and the hint it writes. A type the table does not know
// shows nothing.
struct ClickShows
{
    bool vtextAlign = false;
    bool htextAlign = false;
    bool label40 = false;
    TextHint hint = TextHint::Keep;
};
ClickShows clickShows(const QString& type);

// "e.g. " + start + "filename" + end + ".jpg" or ".pdf(1)"; empty for Keep.
QString pictureHint(TextHint hint, const QString& vStart, const QString& vEnd);

// The eight barcode types: "Code 128", "EAN 13", "UPC A", "Code 39",
// "Code i25", "QR Code", "Data Matrix", "PDF 417".
bool isBarcodeType(const QString& type);

// A type cell beginning with "H_" marks a header row; its element type is the
// rest of the cell. Any other type cell is the element type itself.
bool isHeaderCell(const QString& typeCell);
QString elementType(const QString& typeCell);

} // namespace vardata::elements
