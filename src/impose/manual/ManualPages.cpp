#include "impose/manual/ManualPages.h"

#include "app/Numbers.h"

namespace impose::manual {

QStringList headings()
{
    return {QStringLiteral("Page"), QStringLiteral("Width"), QStringLiteral("Height"),
            QStringLiteral("Sheet"), QStringLiteral("R"), QStringLiteral("X"),
            QStringLiteral("Y"), QStringLiteral("Scale")};
}

QList<int> columnWidths() { return {40, 60, 60, 45, 35, 60, 60, 60}; }

PageTable::PageTable(QList<QStringList> rows) : m_rows(std::move(rows))
{
    for (QStringList& r : m_rows)
        while (r.size() < ColumnCount)
            r << QString();
}

QString PageTable::cell(int row, int column) const
{
    return has(row) ? m_rows[row].value(column) : QString();
}

double PageTable::num(int row, int column) const { return num::val(cell(row, column)); }

void PageTable::set(int row, int column, const QString& text)
{
    if (has(row) && column >= 0 && column < ColumnCount)
        m_rows[row][column] = text;
}

void PageTable::append(const QStringList& cells)
{
    QStringList r = cells;
    while (r.size() < ColumnCount)
        r << QString();
    m_rows << r;
}

bool quarterTurn(const QString& r)
{
    return r.isEmpty() || r == QLatin1String("90") || r == QLatin1String("180")
        || r == QLatin1String("270");
}

EdgeOffsets edgeOffsets(const QString& r, double w, double h)
{
    if (r == QLatin1String("90"))
        return {std::nullopt, h, std::nullopt, w};
    if (r == QLatin1String("180"))
        return {-w, std::nullopt, std::nullopt, h};
    if (r == QLatin1String("270"))
        return {-h, std::nullopt, -w, std::nullopt};
    return {std::nullopt, w, -h, std::nullopt};
}

QString positionText(double v) { return num::format(v, QStringLiteral("-0.00")); }

QString oversizeMark(double w, double h, double pw, double ph)
{
    bool oversize = false;
    if (w == h)
        oversize = w > pw || w > ph;
    else if (w > h)
        oversize = w > pw && w > ph;
    else
        oversize = h > pw && h > ph;
    if (oversize)
        return QStringLiteral("X");
    if (w > pw || h > ph)
        return QStringLiteral("90");
    return {};
}

QString oversizeMessage(const QList<int>& pages)
{
    if (pages.isEmpty())
        return {};
    if (pages.size() == 1)
        return QStringLiteral("Page ") + QString::number(pages.first())
            + QStringLiteral(" exceeds the print size. You can ignore them or scale them.\r");
    QStringList numbers;
    for (int p : pages)
        numbers << QString::number(p);
    return QStringLiteral("Pages ") + numbers.join(QLatin1Char(','))
        + QStringLiteral(" exceed the print size. You can ignore them or scale them.\r");
}

} // namespace impose::manual
