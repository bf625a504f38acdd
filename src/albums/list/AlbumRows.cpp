#include "albums/list/AlbumRows.h"

#include "app/Numbers.h"

#include <algorithm>
#include <numeric>

namespace albums {

int AlbumRows::append(const AlbumRow& row)
{
    m_rows.append(row);
    return count() - 1;
}

bool AlbumRows::remove(qint64 crow)
{
    if (crow < 0 || crow >= count())
        return false;
    m_rows.removeAt(crow);
    return true;
}

bool AlbumRows::moveUp(qint64& crow)
{
    if (crow <= 0 || crow >= count())
        return false;
    m_rows.swapItemsAt(crow, crow - 1);
    --crow;
    return true;
}

bool AlbumRows::moveDown(qint64& crow)
{
    if (crow < 0 || crow >= count() - 1)
        return false;
    m_rows.swapItemsAt(crow, crow + 1);
    ++crow;
    return true;
}

int AlbumRows::insertBlank(qint64 crow, bool atEnd, double corWd, double corHt)
{
    if (crow < 0)
        return -1;
    if (atEnd || crow >= count())
        return append(blankRow(corWd, corHt));
    m_rows.insert(crow, blankRow(corWd, corHt));
    return int(crow);
}

void AlbumRows::setSplit(bool ticked)
{
    for (AlbumRow& r : m_rows)
        r.set(kSplit, ticked && !r.isBlank() ? QStringLiteral("2") : QStringLiteral("1"));
}

QList<int> AlbumRows::sortImageRows()
{
    QList<int> places, images;
    for (int i = 0; i < count(); ++i)
        if (m_rows[i].isImage())
            places << i;
    images = places;
    std::stable_sort(images.begin(), images.end(), [this](int a, int b) {
        return m_rows[a].at(kName).compare(m_rows[b].at(kName), Qt::CaseInsensitive) < 0;
    });
    QList<int> moved(count());
    std::iota(moved.begin(), moved.end(), 0);
    QList<AlbumRow> sorted = m_rows;
    for (int k = 0; k < int(places.size()); ++k) {
        sorted[places[k]] = m_rows[images[k]];
        moved[images[k]] = places[k];
    }
    m_rows = sorted;
    return moved;
}

std::optional<int> AlbumRows::guessSpread() const
{
    if (count() < 2)
        return std::nullopt;
    if (m_rows[1].number(kWidth) == 2 * m_rows[0].number(kWidth))
        return 0;
    if (m_rows[1].number(kHeight) == 2 * m_rows[0].number(kHeight))
        return 1;
    return std::nullopt;
}

QStringList AlbumRows::files() const
{
    QStringList out;
    for (const AlbumRow& r : m_rows)
        out << (r.isBlank() ? QString() : r.at(kPath));
    return out;
}

void AlbumRows::markDefault(int row, const QString& mark)
{
    if (!contains(row))
        return;
    m_rows[row].set(kMark, mark);
    m_rows[row].italic = !mark.isEmpty();
}

void AlbumRows::resetSizes(int row)
{
    if (!contains(row))
        return;
    AlbumRow& r = m_rows[row];
    r.set(kWidth, r.at(kWidth0));
    r.set(kHeight, r.at(kHeight0));
    r.set(kRes, r.at(kRes0));
}

bool AlbumRows::recomputeFromSide(int row, int typed, int other)
{
    if (!contains(row))
        return false;
    AlbumRow& r = m_rows[row];
    const int typed0 = typed == kWidth ? kWidth0 : kHeight0;
    const int other0 = other == kWidth ? kWidth0 : kHeight0;
    const double v = r.number(typed);
    if (!(v > 0))
        return false;
    const QString res = resText(r.number(kRes0) * (r.number(typed0) / v));
    const double rn = num::val(res);
    if (!(rn > 0))
        return false;
    r.set(kRes, res);
    r.set(other, lengthText(r.number(other0) * (r.number(kRes0) / rn)));
    return true;
}

bool AlbumRows::recomputeFromWidth(int row) { return recomputeFromSide(row, kWidth, kHeight); }

bool AlbumRows::recomputeFromHeight(int row) { return recomputeFromSide(row, kHeight, kWidth); }

bool AlbumRows::recomputeFromRes(int row)
{
    if (!contains(row))
        return false;
    AlbumRow& r = m_rows[row];
    const double res = r.number(kRes);
    if (!(res > 0))
        return false;
    r.set(kWidth, lengthText(r.number(kWidth0) * (r.number(kRes0) / res)));
    r.set(kHeight, lengthText(r.number(kHeight0) * (r.number(kRes0) / res)));
    return true;
}

} // namespace albums
