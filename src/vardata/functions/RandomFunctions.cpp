// Random functions: randomr (a whole number of a range), randomn (a
// fraction), randomd (digits) and randoma (digits and capital letters). With
// the unique flag "u" (or "U") a value differs from every value given out with
// the flag since the list was last emptied.
//
// Choices where the language leaves the result open: missing arguments are
// empty texts (no flag, limits and counts 0); limits in the wrong order are
// taken the other way round; a unique draw whose values are all given out
// gives the empty text. Counts are cut to the result's room.
#include "vardata/functions/FunctionTable.h"

#include "vardata/data/TextRules.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vardata::fn {

namespace {

// Rejected draws before the free values are counted out.
constexpr int kMaxAttempts = 10000;
// Value spaces up to this size are listed when draws keep repeating.
constexpr double kMaxListed = 1 << 20;

bool flagged(const QString& text) { return text == QLatin1String("u") || text == QLatin1String("U"); }

// The values a call can give: how many, which texts are among them, and (for
// small spaces) all of them in order.
struct ValueSpace
{
    double size;
    std::function<bool(const QString&)> holds;
    std::function<QString(double)> nth; // value number k, 0 <= k < size
};

QString uniqueDraw(const Call& c, const ValueSpace& space, const std::function<QString()>& draw)
{
    UniqueValues& used = c.context.unique_values();
    qsizetype taken = 0;
    for (const QString& v : used.values())
        taken += space.holds(v) ? 1 : 0;
    if (double(taken) >= space.size)
        return {};
    for (int i = 0; i < kMaxAttempts; ++i) {
        QString v = draw();
        if (!used.contains(v)) {
            used.append(v);
            return v;
        }
    }
    if (space.size > kMaxListed || !space.nth)
        return {};
    QStringList free;
    for (double k = 0; k < space.size; ++k)
        if (QString v = space.nth(k); !used.contains(v))
            free << v;
    if (free.isEmpty())
        return {};
    const QString v = free[qsizetype(c.context.random().inRange(0, free.size() - 1))];
    used.append(v);
    return v;
}

QString randomr(const Call& c)
{
    const QStringList a = arguments(c.args);
    int64_t lo = wholeOf(argument(a, 1));
    int64_t hi = wholeOf(argument(a, 2));
    if (lo > hi)
        std::swap(lo, hi);
    auto draw = [&] { return QString::number(c.context.random().inRange(lo, hi)); };
    if (!flagged(argument(a, 3)))
        return draw();
    const ValueSpace space{double(hi) - double(lo) + 1,
                           [&](const QString& v) {
                               bool ok = false;
                               const qlonglong n = v.toLongLong(&ok);
                               return ok && n >= lo && n <= hi && QString::number(n) == v;
                           },
                           [&](double k) { return QString::number(lo + int64_t(k)); }};
    return uniqueDraw(c, space, draw);
}

QString randomn(const Call& c)
{
    auto draw = [&] { return numberText(c.context.random().fraction()); };
    if (!flagged(c.args))
        return draw();
    return uniqueDraw(c, ValueSpace{std::ldexp(1.0, 53), [](const QString&) { return false; }, {}},
                      draw);
}

// The count read from the whole argument text of characters made by `one`,
// all of them from `alphabet`.
QString drawText(const Call& c, const QString& alphabet, const std::function<QChar()>& one)
{
    const QStringList a = arguments(c.args);
    const qsizetype n = qsizetype(std::clamp<int64_t>(wholeOf(c.args), 0, c.room));
    auto draw = [&] {
        QString s;
        s.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            s += one();
        return s;
    };
    if (!flagged(argument(a, 2)))
        return draw();
    const double base = double(alphabet.size());
    const ValueSpace space{std::pow(base, double(n)),
                           [&](const QString& v) {
                               return v.size() == n && std::all_of(v.cbegin(), v.cend(), [&](QChar ch) {
                                          return alphabet.contains(ch);
                                      });
                           },
                           [&](double k) {
                               QString s(n, QLatin1Char(' '));
                               for (qsizetype i = n; i > 0; --i) {
                                   s[i - 1] = alphabet[qsizetype(std::fmod(k, base))];
                                   k = std::floor(k / base);
                               }
                               return s;
                           }};
    return uniqueDraw(c, space, draw);
}

QString randomd(const Call& c)
{
    return drawText(c, QStringLiteral("0123456789"),
                    [&] { return QChar(u'0' + char16_t(c.context.random().inRange(0, 9))); });
}

QString randoma(const Call& c)
{
    return drawText(c, QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), [&] {
        RandomSource& r = c.context.random();
        if (r.fraction() < 0.5)
            return QChar(u'0' + char16_t(r.inRange(0, 9)));
        return QChar(u'@' + char16_t(r.inRange(1, 26)));
    });
}

} // namespace

void addRandomFunctions(FunctionTable& t)
{
    t.insert(QStringLiteral("randomr"), randomr);
    t.insert(QStringLiteral("randomn"), randomn);
    t.insert(QStringLiteral("randomd"), randomd);
    t.insert(QStringLiteral("randoma"), randoma);
}

} // namespace vardata::fn
