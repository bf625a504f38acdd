// Totals and counts over all records of the run's snapshot: total, count,
// count_val and count_all. A column is named by the first heading equal to
// the argument (letter case ignored, blanks kept). Results are kept in the
// run's cache by call text, since the snapshot's records do not change.
//
// Choices where the language leaves the result open: the end e of `total`
// names record e itself, limited to the last; an e below 1 (also an empty or
// missing one) ends at the last record.
#include "vardata/functions/FunctionTable.h"

#include "vardata/data/TextRules.h"

#include <algorithm>

namespace vardata::fn {

namespace {

// The column of a heading, from 0; -1 when no heading equals it.
qsizetype columnOf(const QStringList& head, const QString& name)
{
    for (qsizetype i = 0; i < head.size(); ++i)
        if (sameText(head[i], name))
            return i;
    return -1;
}

QString total(const QStringList& a, const RunSettingsValues& s)
{
    const qsizetype column = columnOf(s.head, argument(a, 1));
    const int64_t count = s.filedata.size();
    const int64_t start = std::max<int64_t>(wholeOf(argument(a, 2)), 1);
    const int64_t e = wholeOf(argument(a, 3));
    const int64_t end = e < 1 ? count : std::min(e, count);
    double sum = 0;
    for (int64_t r = start; r <= end; ++r)
        sum += numberOf(recordField(s.filedata[qsizetype(r - 1)], column + 1));
    return numberText(sum);
}

template <bool Numeric> QString count(const QStringList& a, const RunSettingsValues& s)
{
    const qsizetype column = columnOf(s.head, argument(a, 1));
    const QString op = argument(a, 2);
    const QString x = argument(a, 3);
    const double xNumber = numberOf(x);
    int64_t n = 0;
    for (const QString& record : s.filedata) {
        const QString v = recordField(record, column + 1);
        int cmp = 0;
        if constexpr (Numeric) {
            const double vNumber = numberOf(v);
            cmp = vNumber < xNumber ? -1 : vNumber > xNumber ? 1 : 0;
        } else {
            cmp = compareText(v, x);
        }
        if (op != QLatin1String("=>") && op != QLatin1String("=<") && comparisonHolds(op, cmp))
            ++n;
    }
    return QString::number(n);
}

QString count_all(const QStringList& a, const RunSettingsValues& s)
{
    const qsizetype column = columnOf(s.head, argument(a, 1));
    QStringList values;
    QList<int64_t> counts;
    QHash<QString, qsizetype> seen;
    for (const QString& record : s.filedata) {
        const QString v = recordField(record, column + 1);
        const QString key = v.toCaseFolded();
        const auto it = seen.constFind(key);
        if (it != seen.cend()) {
            ++counts[*it];
        } else {
            seen.insert(key, values.size());
            values << v;
            counts << 1;
        }
    }
    QStringList entries;
    for (qsizetype i = 0; i < values.size(); ++i)
        entries << argument(a, 2) + values[i] + argument(a, 3) + QString::number(counts[i])
                + argument(a, 4);
    return entries.join(QLatin1Char('|'));
}

// The cached result of one call of `f` under `name`.
template <QString (*F)(const QStringList&, const RunSettingsValues&)>
QString cached(const Call& c, const char* name)
{
    QHash<QString, QString>& cache = c.context.totals_cache();
    const QString key = QLatin1String(name) + QLatin1Char('{') + c.args;
    const auto it = cache.constFind(key);
    if (it != cache.cend())
        return *it;
    const QString result = F(arguments(c.args), *c.context.settings());
    cache.insert(key, result);
    return result;
}

QString totalCall(const Call& c) { return cached<total>(c, "total"); }
QString countCall(const Call& c) { return cached<count<false>>(c, "count"); }
QString countValCall(const Call& c) { return cached<count<true>>(c, "count_val"); }
QString countAllCall(const Call& c) { return cached<count_all>(c, "count_all"); }

} // namespace

void addTotalsFunctions(FunctionTable& t)
{
    t.insert(QStringLiteral("total"), totalCall);
    t.insert(QStringLiteral("count"), countCall);
    t.insert(QStringLiteral("count_val"), countValCall);
    t.insert(QStringLiteral("count_all"), countAllCall);
}

} // namespace vardata::fn
