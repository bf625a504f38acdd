#include "vardata/elements/ColourCell.h"

#include "app/Module1_questions.h"

#include <QStringList>

namespace vardata::elements {

ColourCell ColourCell::parse(const QString& cell)
{
    ColourCell c;
    if (isGradientCell(cell)) {
        gradient::StyleValues g = gradient::readStyle(gradientStyleText(cell));
        c.fill = QStringLiteral("Gradient");
        c.stroke = g.strokeCol;
        c.strokeWidth = g.strokeWidth;
        c.fillOpacity = g.fillOpacity;
        c.strokeOpacity = g.strokeOpacity;
        c.overPrint = g.overPrint.value_or(false);
        c.gradient = g;
        return c;
    }
    const QStringList items = cell.split(QLatin1Char(','));
    c.fill = items.value(0);
    c.stroke = items.value(1);
    c.strokeWidth = items.value(2);
    c.fillOpacity = items.value(3);
    c.strokeOpacity = items.value(4);
    c.overPrint = items.value(5) == QLatin1String("1");
    return c;
}

QString ColourCell::format() const
{
    const QStringList rest = {stroke, strokeWidth, fillOpacity, strokeOpacity,
                              Module1::one_zero(overPrint)};
    if (!gradient)
        return fill + QLatin1Char(',') + rest.join(QLatin1Char(','));
    gradient::StyleValues g = *gradient;
    g.strokeCol = stroke;
    g.strokeWidth = strokeWidth;
    g.fillOpacity = fillOpacity;
    g.strokeOpacity = strokeOpacity;
    g.overPrint = overPrint;
    return gradient::get_gradient(g) + QLatin1Char(',') + rest.join(QLatin1Char(','));
}

bool isGradientCell(const QString& cell)
{
    return cell.left(6).compare(QLatin1String("linear"), Qt::CaseInsensitive) == 0;
}

QString gradientStyleText(const QString& cell) { return cell.section(QLatin1Char(','), 0, 0); }

QString withDecimalPoint(const QString& text)
{
    if (text.count(QLatin1Char(',')) != 1 || text.contains(QLatin1Char('.')))
        return text;
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool breaksColourCell(const QString& text)
{
    for (const QChar c : text)
        if (c == ',' || c == '%' || c == '@' || c == '$' || c == '*')
            return true;
    return false;
}

} // namespace vardata::elements
