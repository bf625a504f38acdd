#include "pages/page_order/PageOrder.h"

#include "app/Module1_pages.h"
#include "app/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace page_order {

namespace {

int whole(const QString& entry) { return int(std::trunc(num::val(entry))); }

QStringList expansion(const QString& text, int n)
{
    return Module1::get_page_list(text, n).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QList<int> numbers(const QStringList& entries)
{
    QList<int> out;
    out.reserve(entries.size());
    for (const QString& e : entries)
        out << whole(e);
    return out;
}

// The page field's entries for select and delete, with the backs when ticked.
QStringList chosenEntries(const QString& text, const PageOptions& opt, int n)
{
    const QStringList entries = expansion(text, n);
    return opt.back ? includeBack(entries) : entries;
}

} // namespace

bool isCentrePin(const QString& text)
{
    return text.startsWith(QLatin1String("CP"), Qt::CaseInsensitive);
}

QString centrePinRanges(const QString& text, int n, QString* error)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\+[0-9]+)*$"));
    const QString rest = text.mid(2);
    if (!form.match(rest).hasMatch()) {
        *error = QStringLiteral("Centre Pin sections should be given as CP followed by page "
                                "counts joined by \"+\", e.g. CP8+8");
        return {};
    }
    if (n % 4 > 0) {
        *error = QStringLiteral("Pages should be in multiples of four");
        return {};
    }
    QList<long long> sizes;
    for (const QString& s : rest.split(QLatin1Char('+'))) {
        const long long size = s.size() > 9 ? 0 : s.toLongLong();
        if (size <= 0 || size % 2 != 0) {
            *error = QStringLiteral("Centre Pin sections should have an even number of pages");
            return {};
        }
        sizes << size;
    }
    if (sizes.size() == 1) {
        const long long s = sizes.first();
        long long r = n - s;
        while (r > s) {
            sizes << s;
            r -= s;
        }
        if (r > 0)
            sizes << r;
    }
    long long total = 0;
    for (long long s : sizes)
        total += s;
    if (total != n) {
        *error = QStringLiteral("Section breakup should add upto ") + QString::number(n);
        return {};
    }
    QStringList out;
    long long lo = 1, hi = n;
    for (long long s : sizes) {
        const long long h = s / 2 - 1;
        out << QString::number(lo) + QLatin1Char('-') + QString::number(lo + h)
            << QString::number(hi - h) + QLatin1Char('-') + QString::number(hi);
        lo += h + 1;
        hi -= h + 1;
    }
    return out.join(QLatin1Char(','));
}

QStringList includeBack(const QStringList& entries)
{
    QStringList out;
    for (const QString& e : entries) {
        if (out.contains(e))
            continue;
        const int p = whole(e);
        if (p % 2 == 1 || p % 2 == -1) {
            out << e;
            const QString next = QString::number(p + 1);
            if (!out.contains(next))
                out << next;
        } else {
            const QString before = QString::number(p - 1);
            if (!out.contains(before))
                out << before;
            out << e;
        }
    }
    return out;
}

Order pageOrder(QChar code, const PageOptions& opt, int n)
{
    Order o;
    switch (code.unicode()) {
    case 's': {
        QString text = opt.ex_pages;
        if (isCentrePin(text)) {
            text = centrePinRanges(opt.ex_pages, n, &o.error);
            if (!o.error.isEmpty())
                return o;
            o.cpin = opt.ex_pages;
        }
        o.pages = numbers(chosenEntries(text, opt, n));
        break;
    }
    case 'e':
    case 'o':
        for (int p = code == QLatin1Char('e') ? 2 : 1; p <= n; p += 2)
            o.pages << p;
        break;
    case 'r':
        for (int p = n; p >= 1; --p)
            o.pages << p;
        break;
    case 'i': {
        if (opt.last_page) {
            for (int p = 1; p < n; ++p)
                o.pages << p << n;
            break;
        }
        const double v = num::val(opt.inter_pages);
        const double w = std::trunc(v);
        if (w != 0 && std::fmod(double(n), w) != 0) {
            o.error = QStringLiteral("Insufficient number of pages.");
            return o;
        }
        if (v <= 0)
            break;
        const int m = int(std::trunc(n / v));
        for (int k = 1; k <= m; ++k)
            for (int j = 1; j <= v; ++j)
                o.pages << k + m * (j - 1);
        break;
    }
    case 'd': {
        QList<int> del = numbers(chosenEntries(opt.ex_pages, opt, n));
        std::sort(del.begin(), del.end());
        del.erase(std::unique(del.begin(), del.end()), del.end());
        std::reverse(del.begin(), del.end());
        o.pages = del;
        break;
    }
    case 'c': {
        if (n % 2 > 0) {
            o.error = QStringLiteral("Insufficient number of pages.");
            return o;
        }
        const double s = std::trunc(num::val(opt.inter_pages));
        if (s < 1 || s > 2) {
            o.error = QStringLiteral("Sectons should be 1 or 2");
            return o;
        }
        const int S = int(s);
        const int half = n / 2;
        int b = n - S + 1;
        for (int f = 1; f <= half; f += S) {
            for (int p = f; p <= f + S - 1; ++p)
                o.pages << p;
            if (f + S - 1 < b)
                for (int p = b; p <= b + S - 1; ++p)
                    o.pages << p;
            b -= S;
        }
        break;
    }
    default:
        break;
    }
    return o;
}

} // namespace page_order
