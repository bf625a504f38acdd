#include "albums/list/PageInfoRows.h"

#include <QHash>

namespace albums {

namespace {

const QString kTransparent = QStringLiteral("Transparent");

QStringList sized(QStringList cells)
{
    while (cells.size() < kPageInfoColumns)
        cells << QString();
    return cells.mid(0, kPageInfoColumns);
}

// The transparent sheet's row ("Transparent" as substrate on page 1) belongs
// to the sheet, not to the page that comes first.
bool isTransparentRow(const QStringList& row) { return row.value(2).compare(kTransparent, Qt::CaseInsensitive) == 0; }

} // namespace

QList<QStringList> pageInfoRows(const AlbumRows& rows, const PageIndex& index, const PageInfoDefaults& d,
                                const QList<QStringList>& previous, const QList<qint64>& previousParts)
{
    // Earlier pages by file name and part, in page order.
    QHash<QPair<QString, qint64>, QList<int>> earlier;
    for (int r = int(previous.size()) - 1; r >= 0; --r)
        if (!(r == 0 && isTransparentRow(previous[r])))
            earlier[{previous[r].value(0), previousParts.value(r, 1)}].prepend(r);

    QList<QStringList> out;
    out.reserve(index.total);
    for (qint64 page = 1; page <= index.total; ++page) {
        const QString name = rows[int(index.pgi[page])].at(kName);
        const QString number = QString::number(page);
        if (page == 1 && d.trans) {
            out << sized({name, number, kTransparent});
            continue;
        }
        QList<int>& same = earlier[{name, index.pgs[page]}];
        if (!same.isEmpty()) {
            QStringList kept = sized(previous[same.takeFirst()]);
            kept[1] = number;
            out << kept;
            continue;
        }
        out << sized({name, number, d.paper, d.lamination,
                      d.opf.contains(name) ? QStringLiteral("White") : QString()});
    }
    return out;
}

} // namespace albums
