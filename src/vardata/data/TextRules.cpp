#include "vardata/data/TextRules.h"

#include "app/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardata {

double numberOf(const QString& text) { return num::val(text); }

int64_t cutToWhole(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 as a double; every double below it fits.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(value));
}

int64_t wholeOf(const QString& text) { return cutToWhole(numberOf(text)); }

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    // 15 significant digits, written without an exponent.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    QString s = QString::number(value, 'f', std::clamp(14 - magnitude, 0, 400));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString fieldAt(const QString& text, QChar separator, int64_t k)
{
    if (k < 0)
        return {};
    qsizetype start = 0;
    for (int64_t i = 0; i < k; ++i) {
        start = text.indexOf(separator, start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = text.indexOf(separator, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString recordField(const QString& record, int64_t k) { return fieldAt(record, QLatin1Char('\t'), k - 1); }

int compareText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

std::optional<Comparison> splitComparison(const QString& condition,
                                          std::initializer_list<QStringView> operators)
{
    for (const QStringView op : operators) {
        const qsizetype at = condition.indexOf(op);
        if (at < 0)
            continue;
        const qsizetype from = at + op.size();
        const qsizetype next = condition.indexOf(op, from);
        return Comparison{op, condition.left(at).trimmed(),
                          condition.mid(from, next < 0 ? -1 : next - from).trimmed()};
    }
    return std::nullopt;
}

bool comparisonHolds(QStringView op, int cmp)
{
    if (op == u"=")
        return cmp == 0;
    if (op == u"<>")
        return cmp != 0;
    if (op == u">")
        return cmp > 0;
    if (op == u"<")
        return cmp < 0;
    if (op == u">=" || op == u"=>")
        return cmp >= 0;
    if (op == u"<=" || op == u"=<")
        return cmp <= 0;
    return false;
}

} // namespace vardata
