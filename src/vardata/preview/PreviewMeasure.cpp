#include "vardata/preview/PreviewMeasure.h"

#include "app/Numbers.h"
#include "viewer/measure/MeasureMath.h"

#include <cmath>

namespace vardata::preview {

namespace {

QString distance(const QString& a, const QString& b)
{
    return num::format(std::abs(num::val(a) - num::val(b)), QStringLiteral("0.00"));
}

// The result row once point 2 is set: "1 Point" shows the distances as
// "Distance of 2 Points" does.
measure::Mode resultMode(int mode)
{
    switch (mode) {
    case CentrePoint: return measure::Centre;
    case AngleDistance: return measure::Angle;
    default: return measure::Distance;
    }
}

// A pixel index inside 0 .. size - 1; a position past either edge, or none
// at all (a paper size reading 0), is taken at that edge.
int inside(double v, int size)
{
    if (std::isnan(v) || v < 0)
        return 0;
    if (v >= size)
        return size - 1;
    return int(std::trunc(v));
}

} // namespace

QPoint pickedPixel(const PointFields& f, const QSize& picture)
{
    const double W = picture.width(), H = picture.height();
    const double column = W * (num::val(f.px_1) / num::val(f.px_0));
    const double row = H - H * (num::val(f.py_1) / num::val(f.py_0));
    return {inside(column, picture.width()), inside(row, picture.height())};
}

ClickOutcome measureClick(const Click& c)
{
    ClickOutcome out{c.fields, c.c_point, std::nullopt, {}};
    PointFields& f = out.fields;
    const QPointF pic = measure::picturePoint(c.at, c.canvas, c.shown);
    const measure::Texts p = measure::pointTexts(pic, QSizeF(c.picture), measure::Origin(c.origin), c.res);
    const bool first = c.c_point == 1;
    if (first) {
        f.px_1 = p.x;
        f.py_1 = p.y;
        if (c.copyColour)
            out.pick = pickedPixel(f, c.picture);
        f.px_3 = f.px_1;
        f.py_3 = f.py_1;
        if (c.mode == OnePoint && c.enterX)
            out.cells << qMakePair(1, f.px_3) << qMakePair(2, f.py_3);
        if (c.enterY || c.mode != OnePoint)
            out.c_point = 2;
    } else {
        f.px_2 = p.x;
        f.py_2 = p.y;
        const measure::Texts r = measure::result(resultMode(c.mode), {f.px_1, f.py_1}, {f.px_2, f.py_2});
        f.px_3 = r.x;
        f.py_3 = r.y;
    }

    // What the entry boxes take into the row, after every click.
    auto& cells = out.cells;
    switch (c.mode) {
    case OnePoint:
    case CentrePoint:
        if (c.mode == CentrePoint && c.enterX)
            cells << qMakePair(1, f.px_3) << qMakePair(2, f.py_3);
        if (c.enterY)
            cells << qMakePair(5, distance(f.px_1, f.px_2));
        if (c.enterA)
            cells << qMakePair(6, distance(f.py_1, f.py_2));
        break;
    case Distances:
        if (c.enterX)
            cells << qMakePair(1, f.px_1) << qMakePair(2, f.py_1);
        if (c.enterY)
            cells << qMakePair(5, f.px_3);
        if (c.enterA)
            cells << qMakePair(6, f.py_3);
        break;
    case AngleDistance:
        if (c.enterX)
            cells << qMakePair(1, f.px_1) << qMakePair(2, f.py_1);
        if (c.enterA)
            cells << qMakePair(4, f.px_3);
        if (c.enterY)
            cells << qMakePair(5, f.py_3);
        break;
    default: break;
    }
    return out;
}

ModeTexts modeTexts(int mode)
{
    const QString hor = QStringLiteral("Enter Hor. Dist"), ver = QStringLiteral("Enter Ver. Dist");
    const QString xy = QStringLiteral("Enter X,Y");
    switch (mode) {
    case OnePoint: return {QStringLiteral("Point"), xy, hor, ver};
    case CentrePoint: return {QStringLiteral("Centre Point"), xy, hor, ver};
    case Distances: return {QStringLiteral("Hor & Ver Dist."), xy, hor, ver};
    case AngleDistance: return {QStringLiteral("Angle & Distance"), xy, QStringLiteral("Enter Distance"),
                                QStringLiteral("Enter Angle")};
    default: return {};
    }
}

} // namespace vardata::preview
