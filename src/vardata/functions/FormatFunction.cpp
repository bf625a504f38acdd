// The number formatting function "format{n~m~d~r}": n with at least m
// integer digits and d decimals, rounded with "r" (either case), cut
// otherwise.
//
// Choices where the language leaves the result open: fewer than four
// arguments give the empty text; an m below 1 writes the integer part with
// the digits it needs ("0" for none); the rounding form rounds halves away
// from zero and never writes "-" before a value that rounds to zero; m and d
// are cut to the result's room.
#include "vardata/functions/FunctionTable.h"

#include "app/Module1_text.h"
#include "app/Numbers.h"
#include "vardata/data/TextRules.h"

#include <algorithm>
#include <cmath>

namespace vardata::fn {

namespace {

int countIn(int64_t v, qsizetype room) { return int(std::clamp<int64_t>(v, 0, std::min<qsizetype>(room, 1 << 24))); }

QString format(const Call& c)
{
    const QStringList a = arguments(c.args);
    if (a.size() < 4)
        return {};
    const double n = numberOf(a[0]);
    const int m = countIn(wholeOf(a[1]), c.room);
    const double dValue = numberOf(a[2]);
    const int d = countIn(cutToWhole(dValue), c.room);
    const QString zeros = Module1::replicate(QStringLiteral("0"), m);

    if (a[3].compare(QLatin1String("r"), Qt::CaseInsensitive) == 0) {
        if (dValue == 0)
            return num::format(n, QLatin1Char('-') + zeros);
        if (d == 0) // a point and no decimals
            return num::format(n, QLatin1Char('-') + zeros) + QLatin1Char('.');
        return num::format(n, QLatin1Char('-') + zeros + QLatin1Char('.')
                                  + Module1::replicate(QStringLiteral("0"), d));
    }

    const QString t = numberText(n);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const double whole = std::fabs(numberOf(point < 0 ? t : t.left(point)));
    QString out = num::format(whole, zeros);
    if (dValue != 0) {
        QString decimals;
        if (point >= 0) {
            const qsizetype next = t.indexOf(QLatin1Char('.'), point + 1);
            decimals = t.mid(point + 1, next < 0 ? -1 : next - point - 1).left(d);
        }
        out += QLatin1Char('.') + decimals.leftJustified(d, QLatin1Char('0'));
    }
    return n < 0 ? QLatin1Char('-') + out : out;
}

} // namespace

void addFormatFunction(FunctionTable& t) { t.insert(QStringLiteral("format"), format); }

} // namespace vardata::fn
