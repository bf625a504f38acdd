#include "marks/shared/GradientStyle.h"

#include "app/Module1_questions.h"

#include <QStringList>

namespace gradient {

QString stopsText(const QList<Stop>& stops, QChar sep)
{
    QStringList parts;
    for (const Stop& s : stops)
        parts << s.colour + sep + s.location;
    return parts.join(QLatin1Char('$'));
}

QList<Stop> parseStops(const QString& text, QChar sep)
{
    QList<Stop> stops;
    if (text.isEmpty())
        return stops;
    for (const QString& part : text.split(QLatin1Char('$'))) {
        const QStringList f = part.split(sep);
        stops.append({f.value(0), f.value(1)});
    }
    return stops;
}

QString get_gradient(const StyleValues& v)
{
    const QStringList items = {
        QStringLiteral("linear@") + Module1::one_zero(v.linear),
        QStringLiteral("radial@") + Module1::one_zero(v.radial),
        QStringLiteral("ang_menu@") + QString::number(v.angMenuRow < 0 ? -1 : v.angMenuRow),
        QStringLiteral("ang_rad@") + v.angRad,
        QStringLiteral("gradient_box@") + stopsText(v.stops, QLatin1Char('*')),
        QStringLiteral("text_col@Gradient"),
        QStringLiteral("stroke_col@") + v.strokeCol,
        QStringLiteral("stroke_width@") + v.strokeWidth,
        QStringLiteral("fill_opacity@") + v.fillOpacity,
        QStringLiteral("stroke_opacity@") + v.strokeOpacity,
    };
    return items.join(QLatin1Char('%'));
}

QString styleItem(const QString& style, int position)
{
    const QStringList items = style.split(QLatin1Char('%'));
    if (position < 0 || position >= items.size())
        return {};
    return items[position].section(QLatin1Char('@'), 1, 1);
}

} // namespace gradient
