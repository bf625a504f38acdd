#include "impose/spreads/SpreadsOrder.h"

#include "app/Numbers.h"

#include <QStringList>

#include <cmath>

namespace spreads {

Breakup readBreakup(const QString& text, size_t maxSections)
{
    Breakup b;
    if (text.trimmed().isEmpty()) {
        b.error = QStringLiteral("Please enter the Section Breakup, e.g. 8x16,1x8+4,1x8");
        return b;
    }
    for (const QString& item : text.split(QLatin1Char(','))) {
        const qsizetype x = item.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
        if (x < 0) {
            b.sections.clear();
            b.error = QStringLiteral("Section Breakup item \"") + item.trimmed()
                      + QStringLiteral("\" is not of the form count x pages, e.g. 8x16,1x8+4,1x8");
            return b;
        }
        const double count = std::trunc(num::val(item.left(x).trimmed()));
        QString size = item.mid(x + 1);
        if (const qsizetype x2 = size.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive); x2 >= 0)
            size.truncate(x2);
        const double pages = num::val(size.trimmed());
        if (count < 1)
            continue;
        b.pages += count * pages;
        if (b.tooMany || count > double(maxSections - b.sections.size())) {
            b.tooMany = true;
            continue;
        }
        b.sections.insert(b.sections.end(), size_t(count), pages);
    }
    return b;
}

std::vector<int> orderList(const std::vector<double>& sections, bool horizontal)
{
    std::vector<int> order;
    double total = 0;
    for (double z : sections) {
        const double a = total + 1;
        const double e = a + z - 1;
        total = e;
        // Whole parts; a section of no pages adds nothing.
        long long k = (long long)std::floor(a);
        long long l = (long long)std::floor(e);
        for (; l >= k; ++k, --l) {
            const bool odd = k % 2 != 0;
            if (odd == horizontal) {
                order.push_back(int(l));
                order.push_back(int(k));
            } else {
                order.push_back(int(k));
                order.push_back(int(l));
            }
        }
    }
    return order;
}

std::vector<Half> pageHalves(const std::vector<int>& order)
{
    std::vector<Half> halves(order.size() + 1);
    for (size_t i = order.size(); i-- > 0;) {
        const int k = order[i];
        if (k >= 1 && size_t(k) < halves.size())
            halves[size_t(k)] = {int(i / 2) + 1, i % 2 == 1};
    }
    return halves;
}

} // namespace spreads
