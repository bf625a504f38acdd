#include "albums/settings/OpaPrefs.h"

#include "app/Numbers.h"

namespace albums::settings {

QString opaPrefLine(const OpaFields& f, const QString& unit)
{
    return QStringList{QStringLiteral("1"), f.size + unit, f.side + unit, f.topBottom + unit, f.white + unit,
                       QString::number(f.leftRight), QString::number(f.topBottomRow)}
        .join(QLatin1Char(','));
}

OpaFields readOpaPrefLine(const QString& line)
{
    const QStringList items = line.split(QLatin1Char(','));
    const auto row = [](const QString& item) {
        const double v = num::val(item); // whole part; -0.5 reads row 0
        return v > -1 && v < 3 ? int(v) : 0;
    };
    return {items.value(1), items.value(2), items.value(3), items.value(4), row(items.value(5)),
            row(items.value(6))};
}

QString opaPrefText(const std::array<QString, 3>& lines)
{
    return lines[0] + QLatin1Char('\n') + lines[1] + QLatin1Char('\n') + lines[2];
}

} // namespace albums::settings
