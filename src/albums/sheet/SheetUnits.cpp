#include "albums/sheet/SheetUnits.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

namespace albums {

double SheetUnits::P(double v) const { return num::val(Module1::points(v, unit)); }

double SheetUnits::S(double v) const { return num::val(Module1::spoints(v, unit)); }

double SheetUnits::M(double mm) { return num::val(Module1::mm(mm)); }

double SheetUnits::inches(double v) const
{
    const QString u = unit.toLower();
    if (u == QLatin1String("in"))
        return v;
    if (u == QLatin1String("mm"))
        return v / 25.4;
    if (u == QLatin1String("cm"))
        return v / 2.54;
    if (u == QLatin1String("pt"))
        return v / 72;
    return 0;
}

double twoDecimals(double v) { return Module1::round_decimal(v, 2); }

} // namespace albums
