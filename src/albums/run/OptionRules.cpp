#include "albums/run/OptionRules.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <cmath>

namespace albums {

std::optional<QString> convertedLength(const QString& text)
{
    const QString tail = text.right(2);
    for (const char* unit : {"in", "mm", "cm"})
        if (tail.contains(QLatin1String(unit), Qt::CaseInsensitive))
            return Module1::convert_units(text);
    return std::nullopt;
}

QString descriptionMargin(const QString& fontSizeText)
{
    const double f = num::val(fontSizeText);
    const long long mm = static_cast<long long>(std::floor(f * 1.4 / 72 * 25.4 + 2));
    return Module1::convert_units(QString::number(mm) + QStringLiteral("mm"));
}

QStringList alternateSides(QStringList pgo, bool evenStart)
{
    QString side = evenStart ? QStringLiteral("e") : QStringLiteral("o");
    for (qsizetype i = 1; i < pgo.size(); ++i) {
        pgo[i] = side;
        side = side == QLatin1String("o") ? QStringLiteral("e") : QStringLiteral("o");
    }
    return pgo;
}

} // namespace albums
