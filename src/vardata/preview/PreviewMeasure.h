// Measuring on the template preview: a click on the page canvas sets point 1
// or point 2, fills the result row by the measure mode, tells which cells of
// the current element row take which values, and where a colour is picked.
// Pure; lengths come from viewer/measure/MeasureMath (the preferred unit,
// "0.00", angles "000.0" with coinciding points at 000.0).
#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace vardata::preview {

// The rows of the measure-mode pop-up.
enum MeasureMode { OnePoint = 0, CentrePoint = 1, Distances = 2, AngleDistance = 3 };

// The texts of the measuring panel: paper size (0), points 1 and 2, result (3).
struct PointFields
{
    QString px_0, py_0, px_1, py_1, px_2, py_2, px_3, py_3;
};

struct Click
{
    QPointF at;         // canvas pixels from its top-left corner
    QSizeF canvas;      // the canvas's size now
    QRectF shown;       // p_x, p_y, pw_width, pw_height of the last paint
    QSize picture;      // the page picture, pixels
    int origin = 2;     // the anchor's row: "Bottom Left"
    double res = 0;     // view_res, pixels per inch, above 0
    int mode = OnePoint;
    int c_point = 1;    // 1: this click sets point 1; else point 2
    bool enterX = false, enterY = false, enterA = false, copyColour = false;
    PointFields fields; // as they stand before the click
};

struct ClickOutcome
{
    PointFields fields;
    int c_point = 1;
    // The pixel of the picture whose colour is picked (point 1 with "Copy
    // Color"), kept inside the picture.
    std::optional<QPoint> pick;
    // (cell, text) for the current element row, in the order written.
    QList<QPair<int, QString>> cells;
};

// One click on the page; the caller has a picture and a resolution above 0.
ClickOutcome measureClick(const Click& click);

// The pixel that point 1 names through the paper-size fields (X from the left,
// Y from the bottom), cut toward zero and kept inside a `picture`-sized page.
QPoint pickedPixel(const PointFields& f, const QSize& picture);

// The result-row label and the captions of the three entry boxes of a mode.
struct ModeTexts
{
    QString label6, enterX, enterY, enterA;
};
ModeTexts modeTexts(int mode);

} // namespace vardata::preview
