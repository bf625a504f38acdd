// The shapes window's style string: its gradient, stroke and opacity settings
// in one text for the drawing step. Pure: the caller reads its controls.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace marks {

struct GradientControls
{
    bool linear = false;
    bool radial = false;
    int angleRow = -1;   // selected row of the angle pop-up, -1 for none
    QString angleOrRadius;
    QList<QPair<QString, QString>> stops; // colour text, location text; row order
    QString strokeColor;
    QString strokeWidth;
    QString fillOpacity;   // percent text
    QString strokeOpacity; // percent text
};

// Ten "key@value" items joined by "%": linear, radial, ang_menu, ang_rad,
// gradient_box (stops "colour*location" joined by "$"), text_col ("Gradient"),
// stroke_col, stroke_width, fill_opacity, stroke_opacity. Values as given.
QString shapesStyleString(const GradientControls& c);

} // namespace marks
