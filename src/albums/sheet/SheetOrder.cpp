#include "albums/sheet/SheetOrder.h"

namespace albums {

SheetOrder sheetOrder(const QStringList& pages, const OrderOptions& o)
{
    SheetOrder out;
    const int C = o.columns, R = o.rows;
    const int cells = C > 0 && R > 0 ? C * R : 0;
    if (cells == 0 || pages.isEmpty())
        return out;
    if (o.repeat && !o.combine) {
        for (const QString& p : pages)
            out.sides << QStringList(QList<QString>(cells, p));
        out.pdfPages = pages;
        return out;
    }

    const int sidesPerSheet = o.duplex ? 2 : 1;
    QStringList& list = out.pdfPages;
    if (o.repeat && !o.duplex) {
        for (const QString& p : pages)
            for (int k = 0; k < cells; ++k)
                list << p;
    } else {
        list = pages;
        const int perSheet = cells * sidesPerSheet;
        const int rest = int(pages.size() % perSheet);
        const int missing = rest ? perSheet - rest : 0;
        for (int k = 0; k < missing; ++k)
            list << (o.repeat ? pages[k % pages.size()] : QStringLiteral("0"));
    }

    const int sideCount = int(list.size()) / cells;
    const auto k = [C](int r, int c) { return r * C + c; };         // cell number, from 0
    const auto m = [C](int r, int c) { return r * C + (C - 1 - c); }; // its mirror on a back
    const auto side = [&](auto at) {
        QStringList s;
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                s << list.value(at(r, c), QStringLiteral("0"));
        out.sides << s;
    };
    if (!o.cutStack) {
        const int sheets = (sideCount + sidesPerSheet - 1) / sidesPerSheet;
        for (int s = 0; s < sheets; ++s) {
            const int b = s * cells * sidesPerSheet;
            side([&](int r, int c) { return b + sidesPerSheet * k(r, c); });
            if (o.duplex)
                side([&](int r, int c) { return b + 1 + 2 * m(r, c); });
        }
    } else {
        const int T = sideCount;
        for (int t = 0; t < T; ++t) {
            const bool back = o.duplex && t % 2 == 1;
            side([&](int r, int c) { return t + T * (back ? m(r, c) : k(r, c)); });
        }
    }
    return out;
}

} // namespace albums
