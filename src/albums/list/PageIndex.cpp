#include "albums/list/PageIndex.h"

#include <cmath>

namespace albums {

int pagesOf(const AlbumRow& row)
{
    const double split = row.number(kSplit);
    return split >= 1 ? int(std::min<double>(std::floor(split), kMostPagesPerRow)) : 0;
}

qint64 pageTotal(const AlbumRows& rows)
{
    qint64 total = 0;
    for (const AlbumRow& r : rows.rows())
        total += pagesOf(r);
    return total;
}

PageIndex numberPages(AlbumRows& rows, const PageIndexOptions& o)
{
    PageIndex index;
    QString side = o.evenStart ? QStringLiteral("e") : QStringLiteral("o");
    qint64 page = 0;
    for (int j = 0; j < rows.count(); ++j) {
        const int parts = pagesOf(rows[j]);
        QStringList numbers;
        for (int k = 1; k <= parts; ++k) {
            ++page;
            numbers << QString::number(page);
            index.pgi << j;
            index.pgs << k;
            index.pgo << (o.twin || o.duplex ? side : QStringLiteral("o"));
            if (!(page == 1 && o.trans))
                side = side == QLatin1String("o") ? QStringLiteral("e") : QStringLiteral("o");
        }
        if (parts > 0)
            rows[j].set(kPages, numbers.join(QLatin1Char(',')));
    }
    index.total = page;
    return index;
}

} // namespace albums
