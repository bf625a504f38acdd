#include "vardata/elements/RowCopy.h"

#include "app/Numbers.h"

#include <algorithm>

namespace vardata::elements {

namespace {

constexpr int kCells = 12;

struct Step
{
    QString x, y, field, newField;
};

Step readStep(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    return {f.value(0), f.value(1), f.value(2), f.value(3)};
}

QString moved(const QString& cell, const QString& step)
{
    const double by = num::val(step);
    return by != 0 ? positionText(num::val(cell) + by) : cell;
}

QString nextNumber(const QString& number) { return num::plain(num::val(number) + 1); }

} // namespace

QString positionText(double value)
{
    const QString text = num::format(value, QStringLiteral("-0.00"));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0 && num::val(text.mid(dot + 1)) == 0)
        return text.left(dot);
    return text;
}

RowCopies copyRows(const QList<QStringList>& rows, const QList<int>& selected, const QString& stepText)
{
    const Step step = readStep(stepText);
    QList<int> order = selected;
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    RowCopies out;
    for (int r : order) {
        if (r < 0 || r >= rows.size())
            continue;
        QStringList cell = rows[r];
        while (cell.size() < kCells)
            cell << QString();
        cell = cell.mid(0, kCells);
        cell[1] = moved(cell[1], step.x);
        cell[2] = moved(cell[2], step.y);
        if (!step.field.isEmpty()) {
            const QString to = step.newField.isEmpty() ? nextNumber(step.field) : step.newField;
            const bool pages = cell[7].contains(QLatin1Char('('));
            const QString open = pages ? QStringLiteral("(") : QStringLiteral("[");
            const QString close = pages ? QStringLiteral(")") : QStringLiteral("]");
            for (int c : {7, 11})
                cell[c].replace(open + step.field + close, open + to + close);
        }
        if (cell[0].compare(QLatin1String("Next Page"), Qt::CaseInsensitive) == 0)
            cell[7] = nextNumber(cell[7]);
        out.copies << cell;
    }

    out.stepText = stepText;
    if (num::val(step.field) > 0 && step.newField.isEmpty())
        out.stepText = step.x + QLatin1Char(',') + step.y + QLatin1Char(',') + nextNumber(step.field);
    return out;
}

ClickShows copyShows(const QString& type)
{
    ClickShows shows = clickShows(type);
    for (const char* t : {"Text Circle", "Text Split", "Text Swing", "Text Random"})
        if (type.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            shows.htextAlign = true;
    return shows;
}

} // namespace vardata::elements
