#include "CmykMath.h"

#include "app/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace cmykmath {

Inks fromColorText(const QString& text)
{
    const QStringList items = text.split(' ', Qt::SkipEmptyParts);
    Inks inks{};
    for (int i = 0; i < 4; ++i)
        inks[i] = num::val(items.value(i)) * 100;
    return inks;
}

QString percentText(double percent)
{
    QString s = QString::number(percent, 'g', 7);
    if (s.contains('e'))
        s = num::plain(percent, 0);
    return s;
}

QString colorText(const Inks& inks)
{
    QStringList items;
    for (double v : inks) {
        // Whole per cent, halves away from zero: the same as writing v / 100
        // with two decimals, without the binary error of the division.
        const int n = int(std::lround(std::clamp(v, 0.0, 100.0)));
        if (n == 0)
            items << "0";
        else if (n == 100)
            items << "1";
        else
            items << QString(".%1").arg(n, 2, 10, QChar('0'));
    }
    return items.join(' ');
}

QColor swatch(const Inks& inks)
{
    const auto whole = [](double v) { return std::trunc(v); };
    const double k = whole(inks[3]);
    const auto comp = [&](double ink) {
        // 255 * sum / 100 is exact for whole sums where 2.55 * sum is not (76.5).
        const double v = 255 - std::round(255.0 * (whole(ink) + k) / 100.0);
        return int(std::clamp(v, 0.0, 255.0));
    };
    return QColor(comp(inks[0]), comp(inks[1]), comp(inks[2]));
}

std::array<int, 4> fromScreenColor(int red, int green, int blue)
{
    const int hi = std::max({red, green, blue});
    if (hi == 0)
        return {0, 0, 0, 100};
    // (1 - r - K) / (1 - K) with K = 1 - hi / 255 is (hi - r) / hi; integer
    // division rounds down exactly where floating point would not.
    return {100 * (hi - red) / hi, 100 * (hi - green) / hi, 100 * (hi - blue) / hi,
            100 * (255 - hi) / 255};
}

} // namespace cmykmath
