#include "marks/shared/ShapesStyle.h"

#include <QStringList>

namespace marks {

QString shapesStyleString(const GradientControls& c)
{
    QStringList stops;
    for (const auto& [colour, location] : c.stops)
        stops << colour + QLatin1Char('*') + location;
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const QStringList items = {
        QStringLiteral("linear@") + flag(c.linear),
        QStringLiteral("radial@") + flag(c.radial),
        QStringLiteral("ang_menu@") + QString::number(c.angleRow),
        QStringLiteral("ang_rad@") + c.angleOrRadius,
        QStringLiteral("gradient_box@") + stops.join(QLatin1Char('$')),
        QStringLiteral("text_col@Gradient"),
        QStringLiteral("stroke_col@") + c.strokeColor,
        QStringLiteral("stroke_width@") + c.strokeWidth,
        QStringLiteral("fill_opacity@") + c.fillOpacity,
        QStringLiteral("stroke_opacity@") + c.strokeOpacity,
    };
    return items.join(QLatin1Char('%'));
}

} // namespace marks
