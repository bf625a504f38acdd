#include "albums/list/PageInfo.h"

namespace albums {

void PageChoice::setColour(const QString& row, const QString& fillCol, const QString& imageName,
                           const QString& imagePath)
{
    image = row.compare(QLatin1String("Jpeg"), Qt::CaseInsensitive) == 0;
    colourPath = image ? imagePath : QString();
    if (image)
        colour = imageName;
    else if (row.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0)
        colour = QLatin1Char('(') + fillCol + QLatin1Char(')');
    else
        colour = row;
}

PageInfo::PageInfo(QList<QStringList> rows) : m_rows(std::move(rows))
{
    for (QStringList& r : m_rows)
        while (r.size() < Columns)
            r << QString();
}

bool PageInfo::isTransparent(const QString& cell)
{
    return cell.compare(QLatin1String("Transparent"), Qt::CaseInsensitive) == 0;
}

int PageInfo::otherSide(int r, bool trans) const
{
    if (r < 0 || r >= m_rows.size() || (trans && r == 0))
        return -1;
    const bool front = trans ? r % 2 == 1 : r % 2 == 0;
    const int other = front ? r + 1 : r - 1;
    return other < m_rows.size() ? other : -1;
}

void PageInfo::set(int row, int column, const QString& text) { m_rows[row][column] = text; }

void PageInfo::setColour(int row, int column, const PageChoice& c)
{
    set(row, column, c.colour);
    if (c.image)
        set(row, column == FillCol ? FillPath : SheetPath, c.colourPath);
}

void PageInfo::setEveryRow(int column, const PageChoice& c, bool heading)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        switch (column) {
        case Substrate:
            if (!isTransparent(cell(i, Substrate)))
                set(i, Substrate, c.substrate);
            break;
        case Lamination: set(i, Lamination, c.lamination); break;
        case FillCol:
            if (!heading || !cell(i, FillCol).isEmpty())
                setColour(i, FillCol, c);
            break;
        case SheetCol:
            if (!heading || cell(i, SheetCol).isEmpty())
                setColour(i, SheetCol, c);
            break;
        case Remarks: set(i, Remarks, cell(0, Remarks)); break;
        default: break;
        }
    }
}

void PageInfo::headerPressed(int column, const PageChoice& c) { setEveryRow(column, c, true); }

bool PageInfo::cellClick(int row, int column, const PageChoice& c, bool allPages, bool changeFb, bool trans)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    if (allPages) {
        setEveryRow(column, c, false);
        return false;
    }
    const int other = changeFb ? otherSide(row, trans) : -1;
    switch (column) {
    case Substrate:
        if (row == 0 && isTransparent(cell(0, Substrate)))
            return false;
        set(row, Substrate, c.substrate);
        if (other >= 0 && !(other == row - 1 && isTransparent(cell(other, Substrate))))
            set(other, Substrate, c.substrate);
        return false;
    case Lamination:
        set(row, Lamination, c.lamination);
        if (other >= 0)
            set(other, Lamination, c.lamination);
        return false;
    case FillCol:
    case SheetCol: setColour(row, column, c); return false;
    case Remarks: return true;
    default: return false;
    }
}

void PageInfo::clearData(const QList<Image>& images, bool trans)
{
    m_rows.clear();
    for (const Image& image : images)
        for (const QString& page : image.pages.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QStringList row(Columns);
            row[Filename] = image.name;
            row[Page] = page;
            m_rows << row;
        }
    if (trans && !m_rows.isEmpty())
        set(0, Substrate, QStringLiteral("Transparent"));
}

} // namespace albums
