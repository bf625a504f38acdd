#include "vardata/generator/ScratchData.h"

#include "app/App.h"
#include "app/Numbers.h"
#include "vardata/generator/DataLines.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace generator {

namespace {

QString field(const QString& line, int i) { return line.section(QLatin1Char('\t'), i, i); }

qint64 wholeCount(double v) { return v >= 9e18 ? INT64_MAX : qint64(std::floor(v)); }

ScratchSets refusal(const QString& why)
{
    ScratchSets s;
    s.refusal = why;
    return s;
}

// The first line of an open reader: "Sets" and the number of sets.
ScratchSets heading(LineReader& in)
{
    const QString first = in.next();
    if (first.section(QLatin1Char('\t'), 0, 0).compare(QLatin1String("Sets"), Qt::CaseInsensitive) != 0)
        return refusal(QStringLiteral("Invalid Scratch details."));
    const double sets = num::val(field(first, 1));
    if (sets < 1)
        return refusal(QStringLiteral("Set count should be atleast 1"));
    ScratchSets s;
    s.sets = wholeCount(sets);
    return s;
}

ScratchSets openFailure(const QString& path, const QString& why)
{
    return refusal(QStringLiteral("Unable to read %1 : %2").arg(bareName(path), why));
}

} // namespace

QString scratchSample()
{
    return QStringLiteral("Sample Scratch Data File\r\rSets \t5\rONE\t10\rTWO\t20\rTHREE\t30");
}

ScratchSets readScratchHeading(const QString& path)
{
    LineReader in;
    QString why;
    if (!in.open(path, &why))
        return openFailure(path, why);
    return heading(in);
}

ScratchSets readScratchSets(const QString& path)
{
    LineReader in;
    QString why;
    if (!in.open(path, &why))
        return openFailure(path, why);
    ScratchSets s = heading(in);
    if (!s.refusal.isEmpty())
        return s;
    double sum = 0;
    qint64 lineNo = 1;
    while (!in.atEnd()) {
        const QString line = in.next();
        ++lineNo;
        const double count = num::val(field(line, 1));
        sum += count;
        if (count < 1)
            continue;
        if (count > double(kMaxScratchCards - s.pool.size()))
            return refusal(QStringLiteral("Line %1 of the sets file makes more than %2 scratch cards.")
                               .arg(lineNo)
                               .arg(kMaxScratchCards));
        const qint32 value = qint32(s.values.size());
        s.values << line.section(QLatin1Char('\t'), 0, 0);
        s.pool.insert(s.pool.size(), qsizetype(std::floor(count)), value);
    }
    if (!in.error().isEmpty())
        return openFailure(path, in.error());
    s.setSize = sum < 1 ? 0 : qMin<qint64>(wholeCount(sum), s.pool.size());
    return s;
}

ScratchResult writeScratchData(const ScratchSets& sets, const QString& target, Randomizer& rnd)
{
    ScratchResult r;
    DataWriter out;
    if (!out.open(target, false, &r.message))
        return r;
    QList<qint32> pool = sets.pool;
    std::vector<double> keys(size_t(pool.size()));
    std::vector<qint32> order(size_t(pool.size()));
    QList<qint32> shuffled(pool.size());
    for (qint64 set = 1; set <= sets.sets; ++set) {
        for (double& k : keys)
            k = rnd.Number();
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](qint32 a, qint32 b) { return keys[size_t(a)] < keys[size_t(b)]; });
        for (size_t i = 0; i < order.size(); ++i)
            shuffled[qsizetype(i)] = pool[order[i]];
        pool.swap(shuffled);
        for (qint64 i = 0; i < sets.setSize; ++i) {
            out.write(sets.values[pool[i]]);
            out.lineEnd();
        }
    }
    if (!out.commit(&r.message))
        return r;
    r.written = true;
    r.message = QStringLiteral("Data file ") + bareName(target) + QStringLiteral(" created.");
    return r;
}

} // namespace generator
