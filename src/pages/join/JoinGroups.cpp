#include "pages/join/JoinGroups.h"

#include "app/Numbers.h"
#include "controls/PageRangeText.h"

#include <cmath>

namespace page_join {

namespace {

// A number as a whole page number, cut toward zero and kept within reach.
long long wholePage(double v)
{
    constexpr double kLimit = 1e15;
    return (long long)std::trunc(std::clamp(v, -kLimit, kLimit));
}

QString pair(long long a, long long b) { return QString::number(a) + QLatin1Char(',') + QString::number(b); }

bool selected(const QString& expansion, int page)
{
    return expansion.contains(QLatin1Char(',') + QString::number(page) + QLatin1Char(','));
}

// Constant and merge options: the first one ticked that gives a group.
QStringList optionGroups(const JoinOptions& o, int n)
{
    QStringList g;
    if (o.constant_start)
        for (int i = 1; i <= n - 1; ++i)
            g << pair(n, i);
    if (g.isEmpty() && o.constant_end)
        for (int i = 1; i <= n - 1; ++i)
            g << pair(i, n);
    if (g.isEmpty() && o.template_oe)
        for (int i = 1; i <= n - 2; i += 2)
            g << pair(n - 1, i) << pair(n, i + 1);
    if (g.isEmpty() && o.template_oe_f)
        for (int i = 1; i <= n - 2; i += 2)
            g << pair(i, n - 1) << pair(i + 1, n);
    if (g.isEmpty() && (o.templ || o.template_f)) {
        const QString s = pagerange::expand(o.mpages, n, pagerange::Flavour::Full);
        for (int i = 1; i <= n - 1; ++i) {
            if (!selected(s, i))
                g << QString::number(i);
            else
                g << (o.templ ? pair(n, i) : pair(i, n));
        }
    }
    return g;
}

// The number an entry of a pattern stands for (the text before its first "R").
double patternNumber(const QString& entry) { return num::val(entry.section(QLatin1Char('R'), 0, 0)); }

Groups repeatedPattern(const QString& text, int n)
{
    Groups out;
    const QStringList patternGroups = text.left(text.indexOf(QLatin1String("..."))).split(QLatin1Char(';'));
    QList<QStringList> entries;
    long long pp = 0;
    for (const QString& g : patternGroups) {
        entries << g.split(QLatin1Char(','));
        for (const QString& e : entries.last())
            if (e != QLatin1String("^") && patternNumber(e) > double(pp))
                pp = wholePage(patternNumber(e));
    }
    if (pp < 1) {
        out.error = QStringLiteral("The repeated page groups name no page.");
        return out;
    }
    const long long r = n % pp;
    out.blanks = r ? int(std::min<long long>(pp - r, 1LL << 30)) : 0;
    const long long total = n + out.blanks;
    for (long long p = 0; p < total; p += pp) {
        for (const QStringList& g : std::as_const(entries)) {
            QString t;
            for (const QString& e : g) {
                if (!t.isEmpty())
                    t += QLatin1Char(',');
                if (e == QLatin1String("^")) {
                    t += QLatin1Char('^');
                    out.singleRow = false;
                    continue;
                }
                const double v = patternNumber(e);
                if (v > 0) {
                    t += num::plain(v + double(p));
                    if (e.contains(QLatin1Char('R')))
                        t += QLatin1Char('R') + e.section(QLatin1Char('R'), 1, 1);
                } else {
                    t += QLatin1Char('0');
                }
            }
            if (!t.isEmpty() && t != QLatin1String("^"))
                out.groups << t;
        }
    }
    return out;
}

QStringList typedGroups(const JoinOptions& o, int n)
{
    const QString& t = o.jpages;
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char(';')))
        return t.split(QLatin1Char(';'));
    QStringList g;
    if (t.isEmpty()) {
        QStringList all;
        for (int i = 1; i <= n; ++i)
            all << QString::number(i);
        return {all.join(QLatin1Char(','))};
    }
    const long long size = wholePage(num::val(t));
    const bool vertical = o.hor_ver[Vertical];
    QStringList current;
    for (int i = 1; i <= n; ++i) {
        if (current.size() >= size) {
            g << current.join(QLatin1Char(','));
            current.clear();
        }
        if (vertical)
            current.prepend(QString::number(i));
        else
            current << QString::number(i);
    }
    g << current.join(QLatin1Char(','));
    return g;
}

// The first page number of the groups outside 0 .. last, or 0 when none is.
long long outsidePage(const QStringList& groups, long long last)
{
    for (const QString& g : groups)
        for (const Entry& e : parseGroup(g))
            if (e.kind == Entry::Page && (e.page < 0 || e.page > last))
                return e.page;
    return 0;
}

} // namespace

Entry parseEntry(const QString& text)
{
    Entry e;
    if (text == QLatin1String("^")) {
        e.kind = Entry::Row;
        return e;
    }
    e.page = wholePage(num::val(text.section(QLatin1Char('R'), 0, 0)));
    e.kind = e.page != 0 ? Entry::Page : Entry::Placeholder;
    if (text.endsWith(QLatin1Char('R')))
        e.angle = 180;
    else if (text.contains(QLatin1Char('R')))
        e.angle = int(std::trunc(std::clamp(num::val(text.section(QLatin1Char('R'), 1, 1)), -1e6, 1e6)));
    return e;
}

QList<Entry> parseGroup(const QString& group)
{
    QList<Entry> out;
    for (const QString& t : group.split(QLatin1Char(',')))
        out << parseEntry(t);
    return out;
}

QStringList facingGroups(int n, bool cover, bool vertical)
{
    QStringList g;
    if (cover)
        g << (vertical ? pair(1, n) : pair(n, 1));
    else
        g << QStringLiteral("1");
    for (int i = 2; i <= n - 1; i += 2)
        g << (vertical ? pair(i + 1, i) : pair(i, i + 1));
    if (!cover)
        g << QString::number(n);
    return g;
}

QStringList leftRightGroups(int n, bool leftFirst)
{
    QStringList g;
    bool left = leftFirst;
    for (int i = 1; i <= n; i += 2) {
        g << (left ? pair(i, i + 1) : pair(i + 1, i));
        left = !left;
    }
    return g;
}

Groups buildGroups(const JoinOptions& opt, int n)
{
    Groups out;
    if (opt.facing)
        out.groups = facingGroups(n, opt.cover, opt.hor_ver[Vertical]);
    else if (opt.jpages == QLatin1String("2") && (opt.left_right || opt.right_left))
        out.groups = leftRightGroups(n, opt.left_right);
    if (out.groups.isEmpty())
        out.groups = optionGroups(opt, n);
    if (out.groups.isEmpty() && opt.jpages.endsWith(QLatin1String("...")))
        out = repeatedPattern(opt.jpages, n);
    else if (out.groups.isEmpty())
        out.groups = typedGroups(opt, n);
    if (!out.error.isEmpty())
        return out;
    if (const long long p = outsidePage(out.groups, n + out.blanks)) {
        out.error = QStringLiteral("Page ") + QString::number(p)
                    + QStringLiteral(" is not in the document, which has ") + QString::number(n)
                    + (n == 1 ? QStringLiteral(" page.") : QStringLiteral(" pages."));
        out.groups.clear();
    }
    return out;
}

} // namespace page_join
