// Arithmetic functions: sum, mul, div, min, max, mod, modv, abs, floor, ceil.
// Arguments are read by the text-to-number rule; `mod` and `modv` cut them to
// 64-bit whole numbers. The empty argument text counts as no argument.
//
// Choices where the language leaves the result open: `div`, `min` and `max`
// without a first argument, and `floor` and `ceil` without a second one, give
// the empty text; the remainder of the smallest 64-bit number by -1 is 0.
#include "vardata/functions/FunctionTable.h"

#include "vardata/data/TextRules.h"

#include <cmath>
#include <limits>

namespace vardata::fn {

namespace {

QString sum(const Call& c)
{
    double total = 0;
    for (const QString& a : arguments(c.args))
        total += numberOf(a);
    return numberText(total);
}

QString mul(const Call& c)
{
    double product = 1;
    for (const QString& a : arguments(c.args))
        product *= numberOf(a);
    return numberText(product);
}

QString div(const Call& c)
{
    const QStringList a = arguments(c.args);
    if (a.isEmpty())
        return {};
    double q = numberOf(a[0]);
    for (qsizetype i = 1; i < a.size(); ++i)
        q /= numberOf(a[i]);
    return numberText(q);
}

// The first argument whose number wins against every other, as written.
template <class Better> QString pick(const Call& c, Better better)
{
    const QStringList a = arguments(c.args);
    if (a.isEmpty())
        return {};
    qsizetype best = 0;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (better(numberOf(a[i]), numberOf(a[best])))
            best = i;
    return a[best];
}

QString min(const Call& c) { return pick(c, [](double k, double best) { return best > k; }); }
QString max(const Call& c) { return pick(c, [](double k, double best) { return k > best; }); }

int64_t remainder(const QStringList& a)
{
    const int64_t x = wholeOf(argument(a, 1));
    const int64_t y = wholeOf(argument(a, 2));
    if (y == 0 || (y == -1 && x == std::numeric_limits<int64_t>::min()))
        return 0;
    return x % y;
}

QString mod(const Call& c) { return QString::number(remainder(arguments(c.args))); }

QString modv(const Call& c)
{
    const QStringList a = arguments(c.args);
    const int64_t r = remainder(a);
    return r == 0 ? argument(a, 2) : QString::number(r);
}

QString abs(const Call& c) { return numberText(std::fabs(numberOf(c.args))); }

template <double (*Round)(double)> QString rounded(const Call& c)
{
    const QStringList a = arguments(c.args);
    if (a.size() < 2)
        return {};
    return numberText(Round(numberOf(a[0]) / numberOf(a[1])));
}

double floorOf(double v) { return std::floor(v); }
double ceilOf(double v) { return std::ceil(v); }

} // namespace

void addArithmeticFunctions(FunctionTable& t)
{
    t.insert(QStringLiteral("sum"), sum);
    t.insert(QStringLiteral("mul"), mul);
    t.insert(QStringLiteral("div"), div);
    t.insert(QStringLiteral("min"), min);
    t.insert(QStringLiteral("max"), max);
    t.insert(QStringLiteral("mod"), mod);
    t.insert(QStringLiteral("modv"), modv);
    t.insert(QStringLiteral("abs"), abs);
    t.insert(QStringLiteral("floor"), rounded<floorOf>);
    t.insert(QStringLiteral("ceil"), rounded<ceilOf>);
}

} // namespace vardata::fn
