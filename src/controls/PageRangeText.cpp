#include "PageRangeText.h"

#include "app/Module1_pages.h"
#include "app/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pagerange {

namespace {

// Whole part of the leading number, kept within a range safe for arithmetic.
long long wholeLead(const QString& s)
{
    const double v = std::trunc(num::val(s));
    constexpr double lim = 1e15;
    return static_cast<long long>(std::clamp(v, -lim, lim));
}

class Writer
{
public:
    explicit Writer(long long count) : m_lo(1 - kMaxBeyond), m_hi(count + kMaxBeyond) {}

    void add(const QString& entry)
    {
        if (++m_entries > Module1::page_list_entries) {
            m_full = true;
            return;
        }
        m_out += entry;
        m_out += ',';
    }
    bool full() const { return m_full; }
    void add(long long n) { add(QString::number(n)); }

    // a, a+step, ... while `more(value)` holds; entries outside the kept window
    // are skipped arithmetically.
    template <class More> void progression(long long a, long long step, More more)
    {
        if (step == 0) {
            if (inWindow(a))
                add(a);
            return;
        }
        for (long long v = a; more(v) && !m_full; v += step) {
            if (inWindow(v)) {
                add(v);
                continue;
            }
            // Jump to the first value inside the window, if the run reaches it.
            const long long target = step > 0 ? m_lo : m_hi;
            if ((step > 0 && v > m_hi) || (step < 0 && v < m_lo))
                return;
            const long long k = (std::llabs(target - v) + std::llabs(step) - 1) / std::llabs(step);
            v += (k - 1) * step;
        }
    }

    QString result() const { return m_out; }

private:
    bool inWindow(long long v) const { return v >= m_lo && v <= m_hi; }

    long long m_lo, m_hi;
    QString m_out = ",";
    long long m_entries = 0;
    bool m_full = false;
};

} // namespace

QString expand(const QString& text, int count, Flavour flavour, QString* refusal)
{
    QString t = text;
    t.remove(' ');
    if (flavour == Flavour::Only && t.isEmpty())
        return {};

    const long long c = count;
    Writer out(c);
    const auto is = [&t](const char* word) { return t.compare(word, Qt::CaseInsensitive) == 0; };

    if (is("Odd")) {
        out.progression(1, 2, [c](long long v) { return v <= c; });
    } else if (is("Even")) {
        out.progression(2, 2, [c](long long v) { return v <= c; });
    } else if (flavour == Flavour::Full && t.contains("...")) {
        const QStringList f = t.split(',');
        const double first = num::val(f.value(0));
        const long long s = wholeLead(f.value(0));
        const long long d = static_cast<long long>(
            std::clamp(std::trunc(num::val(f.value(1)) - first), -1e15, 1e15));
        if (d >= 0)
            out.progression(s, d, [c](long long v) { return v <= c; });
        else
            out.progression(s, d, [c](long long v) { return v >= c; });
    } else if (is("All") || is("Right,Left") || is("Bottom,Top")
               || (flavour == Flavour::Full && t.isEmpty())
               || (flavour == Flavour::Only && is("Others"))) {
        out.progression(1, 1, [c](long long v) { return v <= c; });
    } else {
        const qsizetype l = t.indexOf("L-1", 0, Qt::CaseInsensitive);
        if (l >= 0)
            t.replace(l, 3, QString::number(c - 1));
        for (const QString& item : t.split(',')) {
            if (out.full())
                break;
            const qsizetype dash = item.indexOf('-');
            if (dash < 0) {
                out.add(item);
                continue;
            }
            const long long from = wholeLead(item.left(dash));
            const qsizetype dash2 = item.indexOf('-', dash + 1);
            const long long to = wholeLead(item.mid(dash + 1, dash2 < 0 ? -1 : dash2 - dash - 1));
            if (from <= to)
                out.progression(from, 1, [to](long long v) { return v <= to; });
        }
    }
    if (out.full()) {
        if (refusal)
            *refusal = Module1::page_list_refusal();
        return QStringLiteral(",");
    }
    return out.result();
}

} // namespace pagerange
