#include "vardata/elements/CellEdits.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "vardata/elements/ElementDefaults.h"

namespace vardata::elements {

namespace {

bool isOneOf(const QString& type, const QStringList& names)
{
    return names.contains(type, Qt::CaseInsensitive);
}

// Row 1 for an empty cell, row 2 for a distance from the far side, else row 0.
int sideRow(const QString& cell)
{
    if (cell.isEmpty())
        return 1;
    return cell.startsWith(QLatin1Char('-')) ? 2 : 0;
}

} // namespace

CellEditEffects cellEdited(const QStringList& row, int column)
{
    CellEditEffects e;
    const QString type = row.value(0);
    if (column == 1) {
        e.mtextRow = sideRow(row.value(1));
    } else if (column == 2) {
        if (isOneOf(type, {"Text Kern", "Jpeg", "QR Code", "Data Matrix", "Rectangle", "Circle"}))
            e.vtextRow = sideRow(row.value(2));
    } else if (column == 5) {
        if (isOneOf(type, {"EAN 13", "UPC A"})) {
            const double points = num::val(Module1::spoints(num::val(row.value(5))));
            const QString size = row.value(9);
            const qsizetype comma = size.indexOf(QLatin1Char(','));
            e.writes.append({9, eanTextSize(points) + (comma < 0 ? QString() : size.mid(comma))});
        }
        if (isOneOf(type, {"Data Matrix"}) && !row.value(6).isEmpty())
            e.writes.append({6, row.value(5)});
    } else if (column == 6) {
        if (isOneOf(type, {"Data Matrix"}) && !row.value(6).isEmpty())
            e.writes.append({5, row.value(6)});
    }
    return e;
}

} // namespace vardata::elements
