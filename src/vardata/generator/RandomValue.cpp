#include "vardata/generator/RandomValue.h"

#include "app/App.h"
#include "app/Numbers.h"

#include <QList>

#include <climits>
#include <cmath>

namespace generator {

namespace {

constexpr qint64 kCap = qint64(1) << 62;

// A number text cut toward zero, kept within what the draws can reach.
qint64 wholeOf(const QString& text)
{
    const double v = std::trunc(num::val(text));
    if (v >= double(kCap))
        return kCap;
    if (v <= -double(kCap))
        return -kCap;
    return qint64(v);
}

// A whole number from lo to hi, both included, each equally likely, also for
// ranges wider than the generator's own (whole numbers of 30 bits at a time).
qint64 drawRange(Randomizer& rnd, qint64 lo, qint64 hi)
{
    if (hi < lo)
        std::swap(lo, hi);
    const quint64 span = quint64(hi) - quint64(lo);
    if (span <= quint64(INT_MAX))
        return lo + rnd.InRange(0, int(span));
    constexpr int kBits = 30;
    for (;;) {
        quint64 v = 0;
        for (quint64 left = span; left != 0; left >>= kBits)
            v = (v << kBits) | quint64(rnd.InRange(0, (1 << kBits) - 1));
        // Keep only the bits the span needs, then draw again above it.
        const int used = 64 - __builtin_clzll(span);
        if (used < 64)
            v &= (quint64(1) << used) - 1;
        if (v <= span)
            return qint64(quint64(lo) + v);
    }
}

QChar digitChar(int d) { return QChar(QLatin1Char(char('0' + d))); }

// One character of a code: 1 or 2 decides between a digit and a capital.
QChar codeChar(Randomizer& rnd)
{
    if (rnd.InRange(1, 2) == 1)
        return digitChar(rnd.InRange(0, 9));
    return QChar(rnd.InRange(65, 90));
}

qint64 permutations(qint64 pool, int n)
{
    qint64 out = 1;
    for (int i = 0; i < n; ++i) {
        if (out > kCap / (pool - i))
            return kCap;
        out *= pool - i;
    }
    return out;
}

} // namespace

int digitCount(const QString& no_digits)
{
    const double v = std::trunc(num::val(no_digits));
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

int uniqueCharacterLimit(bool numbers) { return numbers ? 10 : 36; }

QString withMask(qint64 value, int zeros)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    if (digits.size() < zeros)
        digits.prepend(QString(zeros - digits.size(), QLatin1Char('0')));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString withMask(double value, int zeros)
{
    if (!std::isfinite(value))
        value = 0;
    const double whole = std::round(value);
    if (std::fabs(whole) < 9.0e15)
        return withMask(qint64(whole), zeros);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    if (digits.size() < zeros)
        digits.prepend(QString(zeros - digits.size(), QLatin1Char('0')));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString get_number(const RandomSpec& spec, Randomizer& rnd)
{
    const int n = digitCount(spec.no_digits);
    QString value;
    if (spec.random_numbers && !spec.unique_digits)
        return withMask(drawRange(rnd, wholeOf(spec.min_num), wholeOf(spec.max_num)), int(spec.fs.size()));
    value.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        QChar c = spec.random_numbers ? digitChar(rnd.InRange(0, 9)) : codeChar(rnd);
        if (spec.unique_digits)
            while (value.contains(c))
                c = spec.random_numbers ? digitChar(rnd.InRange(0, 9)) : codeChar(rnd);
        value += c;
    }
    return value;
}

qint64 distinctValues(const RandomSpec& spec)
{
    const int n = qMax(0, digitCount(spec.no_digits));
    if (spec.random_numbers && !spec.unique_digits) {
        const qint64 lo = wholeOf(spec.min_num), hi = wholeOf(spec.max_num);
        const quint64 span = lo <= hi ? quint64(hi) - quint64(lo) : quint64(lo) - quint64(hi);
        return span >= quint64(kCap) ? kCap : qint64(span) + 1;
    }
    const int pool = spec.random_numbers ? 10 : 36;
    if (spec.unique_digits)
        return n > pool ? 0 : permutations(pool, n);
    qint64 out = 1;
    for (int i = 0; i < n; ++i) {
        if (out > kCap / pool)
            return kCap;
        out *= pool;
    }
    return out;
}

} // namespace generator
