// Turning presses on the page canvas into lengths in the preferred unit:
// canvas to picture positions, distances from a chosen corner, and the
// result of each measure mode. Pure.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace measure {

enum Mode { OnePoint = 0, Centre, Distance, AngDist, Angle, WhiteSpace, ColorSpace, Margins };
enum Origin { TopLeft = 0, TopRight, BottomLeft, BottomRight };

// The picture position under canvas point `p` of a canvas of `canvas` size
// that shows the picture part `visible` stretched over its whole area.
QPointF picturePoint(const QPointF& p, const QSizeF& canvas, const QRectF& visible);

// A distance of `pixels` picture pixels at `res` pixels per inch in the
// preferred unit, "0.00" (the unit rounding applied to the pixel count
// first); "0.00" when the resolution is not positive.
QString shownLength(double pixels, double res);

struct Texts
{
    QString x, y;
};

// The texts of a point at picture position `pic` of a `picture`-sized page
// counted from `origin`.
Texts pointTexts(const QPointF& pic, const QSizeF& picture, Origin origin, double res);

// Direction from point 1 to point 2, counter-clockwise from the horizontal
// axis, 0 up to 360, "000.0"; coinciding points give 000.0.
QString angleText(double x1, double y1, double x2, double y2);

// px_3 and py_3 of modes 0 to 4 from the point texts ("1 Point" copies point 1).
Texts result(Mode mode, const Texts& p1, const Texts& p2);

} // namespace measure
