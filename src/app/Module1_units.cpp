#include "Module1_units.h"

#include "Module1.h"
#include "Module1_text.h"
#include "Numbers.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace Module1 {

namespace {

enum Unit { MM, CM, IN, PT, None };

Unit unitOf(const QString& word)
{
    static const char* const words[] = {"mm", "cm", "in", "pt"};
    for (int u = 0; u < 4; ++u)
        if (word.compare(QLatin1String(words[u]), Qt::CaseInsensitive) == 0)
            return Unit(u);
    return None;
}

// n written in unit `from`, expressed in unit `to` (both known).
double convertLength(double n, Unit from, Unit to)
{
    switch (to) {
    case MM:
        switch (from) {
        case MM: return n;
        case CM: return n * 10;
        case IN: return n * 25.4;
        default: return n / 72 * 25.4;
        }
    case CM:
        switch (from) {
        case MM: return n / 10;
        case CM: return n;
        case IN: return n * 2.54;
        default: return n / 72 * 2.54;
        }
    case IN:
        switch (from) {
        case MM: return n / 25.4;
        case CM: return n / 2.54;
        case IN: return n;
        default: return n / 72;
        }
    default:
        switch (from) {
        case MM: return n / 25.4 * 72;
        case CM: return n / 2.54 * 72;
        case IN: return n * 72;
        default: return n;
        }
    }
}

QString convertWithPattern(const QString& t, const QString& pattern)
{
    if (!t.isEmpty() && t.back() >= '0' && t.back() <= '9')
        return num::format(num::val(t), pattern);
    if (unitOf(t.trimmed()) != None)
        return QString();
    const Unit pref = unitOf(pref_unit);
    if (pref == None)
        return QString();
    if (t.size() >= 2) {
        const Unit ending = unitOf(t.right(2));
        if (ending != None) {
            const double n = num::val(t.left(t.size() - 2).trimmed());
            return num::format(convertLength(n, ending, pref), pattern);
        }
    }
    return QStringLiteral("0");
}

// Points for v in `unit`, rounded to two decimals; false when the unit is
// unknown.
bool toPoints(double v, const QString& unit, double& out)
{
    const Unit u = unitOf(unit);
    if (u == None)
        return false;
    out = round_decimal(convertLength(v, u, PT), 2);
    return true;
}

} // namespace

QString convert_units(const QString& t) { return convertWithPattern(t, QStringLiteral("-0.00")); }

QString convert_unitsd(const QString& t, int n)
{
    return convertWithPattern(t, n < 1 ? QStringLiteral("-0") : "-0." + replicate("0", n));
}

QString points(double v) { return points(v, pref_unit); }

QString spoints(double v) { return spoints(v, pref_unit); }

QString pointss(double v) { return spoints(v); }

double pref_units(double p) { return pref_units(p, pref_unit); }

QString pref_units_string(double p) { return pref_units_string(p, pref_unit); }

QString points(double v, const QString& unit)
{
    double p = 0;
    return toPoints(v, unit, p) ? num::plain(std::fabs(p)) : QString();
}

QString spoints(double v, const QString& unit)
{
    double p = 0;
    return toPoints(v, unit, p) ? num::plain(p) : QString();
}

double spointsValue(double v, const QString& unit)
{
    double p = 0;
    return toPoints(v, unit, p) && std::isfinite(p) ? p + 0.0 : 0.0;
}

double pref_units(double p, const QString& unit)
{
    const Unit u = unitOf(unit);
    return u == None ? 0 : round_decimal(convertLength(p, PT, u), 2);
}

QString pref_units_string(double p, const QString& unit)
{
    if (unitOf(unit) == None)
        return QString();
    return num::format(pref_units(p, unit), QStringLiteral("-0.00"));
}

QString mm(double m) { return num::plain(round_decimal(m / 25.4 * 72, 2)); }

QString smm(double m) { return num::format(m / 25.4 * 72, QStringLiteral("-0.00")); }

double round_decimal(double v, int d)
{
    if (d > 15 || !std::isfinite(v))
        return v;
    static constexpr double kTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scale = d >= 0 ? kTen[d] : std::pow(10.0, d);
    const double r = std::round(v * scale) / scale;
    return std::isfinite(r) ? r : v;
}

double radians(double deg) { return deg * 0.017453277777777776; }

double sin_deg(double deg) { return std::round(std::sin(deg / 180 * 3.14159) * 10000) / 10000; }

double cos_deg(double deg) { return std::round(std::cos(deg / 180 * 3.14159) * 10000) / 10000; }

long long lcm(long long a, long long b)
{
    if (a == 0 || b == 0)
        return 0;
    // The first multiple of the smaller argument that the other divides.
    const long long small = a < b ? a : b;
    const long long other = a < b ? b : a;
    const long long g = std::gcd(std::llabs(a), std::llabs(b));
    return small * (std::llabs(other) / g);
}

} // namespace Module1
