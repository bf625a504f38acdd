#include "Module1_pages.h"

#include "Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// The whole-number part of v, kept within +-1e15.
long long whole(double v)
{
    return (long long)std::clamp(std::trunc(v), -1e15, 1e15);
}

long long wholeOf(const QString& t) { return whole(num::val(t)); }

bool is(const QString& t, const char* word)
{
    return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

class Collector
{
public:
    explicit Collector(long long count) : m_lo(1 - page_list_reach), m_hi(count + page_list_reach) {}

    void number(long long v)
    {
        if (v >= m_lo && v <= m_hi)
            item(QString::number(v));
    }
    void item(const QString& t)
    {
        if (m_out.size() >= page_list_entries)
            m_full = true;
        else
            m_out << t;
    }
    bool full() const { return m_full; }

    // a, a+step, ... while the number stays on the near side of `end`; only the
    // numbers inside the kept window are visited.
    void run(long long a, long long step, long long end)
    {
        if (step == 0) { // a progression that never moves: its first number once
            if (a <= end)
                number(a);
            return;
        }
        const bool up = step > 0;
        if (up ? a > end : a < end)
            return;
        const long long last = up ? std::min(end, m_hi) : std::max(end, m_lo);
        if (up ? a < m_lo : a > m_hi) {
            const long long gap = up ? m_lo - a : a - m_hi;
            const long long s = up ? step : -step;
            a += (gap + s - 1) / s * step; // first number inside the window
        }
        for (long long v = a; (up ? v <= last : v >= last) && !m_full; v += step)
            number(v);
    }

    QString joined() const { return m_out.join(','); }

private:
    long long m_lo, m_hi;
    QStringList m_out;
    bool m_full = false;
};

} // namespace

QString page_list_refusal()
{
    return QStringLiteral("The page range lists more than %1 pages.").arg(page_list_entries);
}

QString get_page_list(const QString& text, int count, QString* refusal)
{
    QString t = text;
    t.remove(QChar(' '));
    if (t.isEmpty())
        return QString();
    const long long n = std::max(0, count);
    Collector out(n);
    if (is(t, "Odd")) {
        out.run(1, 2, n);
    } else if (is(t, "Even")) {
        out.run(2, 2, n);
    } else if (t.contains(QStringLiteral("..."))) {
        const QStringList f = t.split(',');
        const long long first = wholeOf(f.value(0));
        const long long step = whole(num::val(f.value(1)) - num::val(f.value(0)));
        // A rising run ends at the page count, a falling one at it from above.
        out.run(first, step, count);
    } else if (is(t, "All") || is(t, "Right,Left") || is(t, "Bottom,Top")) {
        out.run(1, 1, n);
    } else {
        for (const QString& item : t.split(',')) {
            if (out.full())
                break;
            const qsizetype dash = item.indexOf('-');
            if (dash < 0) {
                out.item(item);
                continue;
            }
            const long long a = wholeOf(item.left(dash));
            const QString rest = item.mid(dash + 1);
            const qsizetype dash2 = rest.indexOf('-');
            const long long b = wholeOf(dash2 < 0 ? rest : rest.left(dash2));
            out.run(a, b >= a ? 1 : -1, b);
        }
    }
    if (out.full()) {
        if (refusal)
            *refusal = page_list_refusal();
        return QString();
    }
    return out.joined();
}

} // namespace Module1
