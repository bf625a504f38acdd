#include "vardata/generator/NumberData.h"

#include "app/App.h"
#include "app/Module1_text.h"
#include "app/Numbers.h"
#include "vardata/generator/DataLines.h"
#include "vardata/generator/RandomValue.h"

#include <QDate>
#include <QSet>

#include <cmath>
#include <limits>

namespace generator {

namespace {

constexpr double kMergeLimit = 999999999;
const QChar kTab(u'\t');

bool merging(const NumberOptions& o) { return o.add_column || o.add_to_data; }
bool randomRun(const NumberOptions& o) { return o.random_numbers || o.random_alpha; }

int maskZeros(const NumberOptions& o) { return qMax(0, digitCount(o.no_digits)); }

NumberMasks masksOf(const NumberOptions& o)
{
    const int n = digitCount(o.no_digits);
    NumberMasks m;
    m.fs = Module1::replicate(QStringLiteral("0"), n);
    if (randomRun(o)) {
        m.min_num = o.start_num;
        m.max_num = Module1::replicate(QStringLiteral("9"), n);
    }
    return m;
}

RandomSpec specOf(const NumberOptions& o, const NumberMasks& m)
{
    return {o.no_digits, o.random_numbers, o.unique_digits, m.min_num, m.max_num, m.fs};
}

// The records a run writes at most: Count, or the lines of a merged file.
qint64 recordCount(const NumberOptions& o, qint64 presentLines)
{
    if (!merging(o)) {
        const double c = std::floor(num::val(o.num_count));
        return c < 1 ? 0 : c > 9e18 ? std::numeric_limits<qint64>::max() : qint64(c);
    }
    const bool headingTakesLine = o.add_column && !o.field_name.isEmpty();
    return qMax<qint64>(1, presentLines - (headingTakesLine ? 1 : 0));
}

QString uniqueRefusal(qint64 distinct)
{
    return QStringLiteral("Only %1 unique values can be made with these settings.").arg(distinct);
}

// One run's files: the present lines of a merge and the output, with the
// steps every number run shares (opening, heading, records, closing).
class RunFiles
{
public:
    RunFiles(const NumberOptions& o, const QString& target) : m_o(o), m_target(target) {}

    // Step 2: the present lines of a merge.
    QString openPresent()
    {
        QString error;
        if (merging(m_o) && !m_present.open(m_target, &error))
            return error;
        return {};
    }
    qint64 presentCount() const { return merging(m_o) ? m_present.count() : 0; }

    // Steps 3 and 4: the output, the line end of "Add Rows" and the heading.
    QString openOutput()
    {
        QString error;
        if (!m_out.open(m_target, m_o.add_rows, &error))
            return error;
        if (m_o.add_rows)
            m_out.lineEnd();
        if (!m_o.field_name.isEmpty()) {
            if (m_o.add_column) {
                m_out.write(m_present.next());
                m_out.write(kTab);
            }
            m_out.write(m_o.field_name);
            m_out.lineEnd();
        }
        return {};
    }

    DataWriter& out() { return m_out; }

    // One record; false when a merge has used its last present line.
    bool record(const QString& value)
    {
        if (m_o.add_column) {
            m_out.write(m_present.next());
            m_out.write(kTab);
            m_out.write(value);
        } else if (m_o.add_to_data) {
            m_out.write(m_present.next());
            m_out.write(value);
        } else if (m_o.digit_column) {
            writeColumns(value);
        } else {
            m_out.write(value);
        }
        return !(merging(m_o) && m_present.exhausted());
    }

    // Closes the output; the closing message when asked for, else none. A
    // failure of either file is the message instead.
    RunResult finish(bool closingMessage)
    {
        RunResult r;
        if (merging(m_o) && !m_present.error().isEmpty()) {
            r.message = QStringLiteral("Unable to read %1 : %2").arg(bareName(m_target), m_present.error());
            return r;
        }
        QString error;
        if (!m_out.commit(&error)) {
            r.message = error;
            return r;
        }
        r.written = true;
        if (closingMessage)
            r.message = QStringLiteral("Data file ") + bareName(m_target) + QStringLiteral(" created.");
        return r;
    }

private:
    // Every character its own field (a surrogate pair stays one character).
    void writeColumns(const QString& value)
    {
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (i > 0 && !value[i].isLowSurrogate())
                m_out.write(kTab);
            m_out.write(value[i]);
        }
    }

    const NumberOptions& m_o;
    QString m_target;
    PresentLines m_present;
    DataWriter m_out;
};

RunResult refused(const QString& message, const NumberMasks& masks = {})
{
    RunResult r;
    r.message = message;
    r.masks = masks;
    return r;
}

QString numberValue(const NumberOptions& o, bool noNumber, double x, int zeros)
{
    if (noNumber)
        return o.num_prefix + o.num_suffix;
    return o.num_prefix + withMask(x, zeros) + o.num_suffix;
}

void writeSequential(const NumberOptions& o, RunFiles& files)
{
    const double limit = merging(o) ? kMergeLimit : num::val(o.num_count);
    const double start = num::val(o.start_num);
    const double each = num::val(o.repeat_each);
    const double after = num::val(o.repeat_after);
    const bool noNumber = num::val(o.no_digits) == 0;
    const int zeros = maskZeros(o);
    double x = start - 1, countdown = 0, restart = 0;
    for (double rec = 1; rec <= limit; ++rec) {
        if (countdown == 0) {
            countdown = each + 1;
            x += 1;
        }
        countdown -= 1;
        if (rec > 1)
            files.out().lineEnd();
        if (!files.record(numberValue(o, noNumber, x, zeros)))
            break;
        restart += 1;
        if (restart == after) {
            x = start - 1;
            restart = 0;
            countdown = 0;
        }
    }
}

void writeRandom(const NumberOptions& o, const RandomSpec& spec, RunFiles& files, Randomizer& rnd)
{
    const double limit = merging(o) ? kMergeLimit : num::val(o.num_count);
    QSet<QString> used;
    for (double rec = 1; rec <= limit; ++rec) {
        if (rec > 1)
            files.out().lineEnd();
        QString v = get_number(spec, rnd);
        if (o.unique) {
            while (used.contains(v))
                v = get_number(spec, rnd);
            used.insert(v);
        }
        if (!files.record(o.num_prefix + v + o.num_suffix))
            break;
    }
}

// day-month-year; the year, then the month, then the day set in turn, days
// and months out of range carried over as the calendar goes.
QDate calendarDate(const QString& text)
{
    const QStringList f = text.split(QLatin1Char('-'));
    auto whole = [&f](int i) { return int(std::trunc(qBound(-1e6, num::val(f.value(i)), 1e6))); };
    const QDate year(whole(2), 1, 1);
    if (!year.isValid())
        return {};
    return year.addMonths(whole(1) - 1).addDays(whole(0) - 1);
}

void writeCalendar(const NumberOptions& o, DataWriter& out)
{
    static const char* const months[] = {"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "September", "October", "November", "December"};
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    out.write(u"date\tday\tday_num\tmonth\tmon_num\tyear");
    const QDate first = calendarDate(o.num_prefix);
    const QDate last = calendarDate(o.num_suffix);
    if (!first.isValid() || !last.isValid())
        return;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const int weekday = d.dayOfWeek() % 7 + 1; // 1 Sunday ... 7 Saturday
        out.lineEnd();
        out.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                      .arg(d.day())
                      .arg(QLatin1String(days[weekday - 1]))
                      .arg(weekday)
                      .arg(QLatin1String(months[d.month() - 1]))
                      .arg(d.month())
                      .arg(d.year()));
    }
}

} // namespace

QString checkNumberOptions(const NumberOptions& o)
{
    if (o.calendar || !randomRun(o))
        return {};
    const NumberMasks masks = masksOf(o);
    const RandomSpec spec = specOf(o, masks);
    if (o.unique_digits && digitCount(o.no_digits) > uniqueCharacterLimit(o.random_numbers))
        return o.random_numbers ? QStringLiteral("Digits should be at most 10 when no digit may repeat.")
                                : QStringLiteral("Digits should be at most 36 when no character may repeat.");
    if (o.unique && !merging(o) && recordCount(o, 0) > distinctValues(spec))
        return uniqueRefusal(distinctValues(spec));
    return {};
}

QString checkSkipOptions(const NumberOptions& o)
{
    const double skip = num::val(o.skip);
    if (skip < 0)
        return QStringLiteral("Skip should be 0 or more.");
    if (num::val(o.skip_after) + skip <= 0)
        return QStringLiteral("Skip and after together should be more than 0.");
    if (merging(o) && randomRun(o))
        return QStringLiteral("Random values cannot be skip-numbered into a data file.");
    return {};
}

RunResult writeNumberData(const NumberOptions& o, const QString& target, Randomizer& rnd)
{
    const NumberMasks masks = o.calendar ? NumberMasks{} : masksOf(o);
    if (const QString why = checkNumberOptions(o); !why.isEmpty())
        return refused(why, masks);
    RunFiles files(o, target);
    if (const QString why = files.openPresent(); !why.isEmpty())
        return refused(why, masks);
    const RandomSpec spec = specOf(o, masks);
    if (!o.calendar && randomRun(o) && o.unique && merging(o)) {
        const qint64 distinct = distinctValues(spec);
        if (recordCount(o, files.presentCount()) > distinct)
            return refused(uniqueRefusal(distinct), masks);
    }
    if (const QString why = files.openOutput(); !why.isEmpty())
        return refused(why, masks);
    if (o.calendar) {
        writeCalendar(o, files.out());
        return files.finish(false);
    }
    if (randomRun(o))
        writeRandom(o, spec, files, rnd);
    else
        writeSequential(o, files);
    RunResult r = files.finish(true);
    r.masks = masks;
    return r;
}

RunResult writeSkipData(const NumberOptions& o, const QString& target)
{
    NumberMasks masks;
    masks.fs = Module1::replicate(QStringLiteral("0"), digitCount(o.no_digits));
    if (const QString why = checkSkipOptions(o); !why.isEmpty())
        return refused(why, masks);
    RunFiles files(o, target);
    if (QString why = files.openPresent(); !why.isEmpty() || !(why = files.openOutput()).isEmpty())
        return refused(why, masks);
    if (!randomRun(o)) {
        const double skip = num::val(o.skip);
        const double after = num::val(o.skip_after);
        const double limit = merging(o) ? kMergeLimit : num::val(o.num_count);
        const bool noNumber = num::val(o.no_digits) == 0;
        const int zeros = maskZeros(o);
        double x = num::val(o.start_num) - 1, k = 0, p = 1;
        while (p <= limit) {
            k += 1;
            if (k > after) { // the run is complete: leave out `skip` numbers
                p += skip;
                if (p > limit)
                    break;
                k = 1;
                x += skip;
            }
            if (p > 1)
                files.out().lineEnd();
            x += 1;
            if (!files.record(numberValue(o, noNumber, x, zeros)))
                break;
            p += 1;
        }
    }
    RunResult r = files.finish(true);
    r.masks = masks;
    return r;
}

} // namespace generator
