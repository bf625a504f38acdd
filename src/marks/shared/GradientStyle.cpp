#include "marks/shared/GradientStyle.h"

#include "app/Module1_questions.h"
#include "app/Numbers.h"

#include <QStringList>

#include <algorithm>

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
    QString out = items.join(QLatin1Char('%'));
    if (v.overPrint)
        out += QStringLiteral("%over_print@") + Module1::one_zero(*v.overPrint);
    return out;
}

QList<StyleItem> styleItems(const QString& style)
{
    QList<StyleItem> out;
    for (const QString& item : style.split(QLatin1Char('%')))
        out.append({item.section(QLatin1Char('@'), 0, 0), item.section(QLatin1Char('@'), 1, 1)});
    return out;
}

StyleValues readStyle(const QString& style)
{
    StyleValues v;
    auto is = [](const QString& key, const char* word) {
        return key.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    for (const StyleItem& it : styleItems(style)) {
        if (is(it.key, "linear"))
            v.linear = Module1::true_false(it.value);
        else if (is(it.key, "radial"))
            v.radial = Module1::true_false(it.value);
        else if (is(it.key, "ang_menu"))
            v.angMenuRow = int(std::clamp(num::val(it.value), -1.0, 1e6));
        else if (is(it.key, "ang_rad"))
            v.angRad = it.value;
        else if (is(it.key, "gradient_box"))
            v.stops = parseStops(it.value, QLatin1Char('*'));
        else if (is(it.key, "stroke_col"))
            v.strokeCol = it.value;
        else if (is(it.key, "stroke_width"))
            v.strokeWidth = it.value;
        else if (is(it.key, "fill_opacity"))
            v.fillOpacity = it.value;
        else if (is(it.key, "stroke_opacity"))
            v.strokeOpacity = it.value;
        else if (is(it.key, "over_print"))
            v.overPrint = it.value == QLatin1String("1");
    }
    return v;
}

QString styleItem(const QString& style, int position)
{
    const QStringList items = style.split(QLatin1Char('%'));
    if (position < 0 || position >= items.size())
        return {};
    return items[position].section(QLatin1Char('@'), 1, 1);
}

} // namespace gradient
