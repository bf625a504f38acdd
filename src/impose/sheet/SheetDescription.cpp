#include "impose/sheet/SheetDescription.h"

#include "app/Numbers.h"

#include <algorithm>
#include <cmath>

namespace impose {

QString fill_description(const QString& text, const DescriptionValues& v, bool withPageFb)
{
    QString t = text;
    auto put = [&t](const char* key, const QString& value) {
        t.replace(QLatin1String(key), value, Qt::CaseInsensitive);
    };
    if (withPageFb) {
        const bool back = v.sheet > 0 ? v.back : v.side % 2 == 0;
        const int sheet = v.sheet > 0 ? v.sheet : (v.side + 1) / 2;
        const QString side =
            QString::number(sheet) + (back ? QStringLiteral(" Back") : QStringLiteral(" Front"));
        put("[pagefb]", side);
    }
    put("[filename]", v.fileName);
    put("[date]", v.date);
    put("[page]", QString::number(v.side));
    put("[pageof]", QString::number(v.side) + QStringLiteral(" of ") + QString::number(v.sideCount));
    put("[stack]", QString::number(v.fileCount));
    const double p = std::trunc(std::clamp(num::val(v.pagesPerStack), -1e9, 1e9));
    const long long r = p == 0 ? 0 : v.side % static_cast<long long>(p);
    put("[stackpage]", r > 0 ? QString::number(r) : v.pagesPerStack);
    return t;
}

} // namespace impose
