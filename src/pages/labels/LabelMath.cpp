#include "pages/labels/LabelMath.h"

#include <cmath>

namespace pdf_labels {

double labelWidths(const QList<RowCells>& rows)
{
    double t = 0;
    for (const RowCells& r : rows)
        t += r.repeat * r.width;
    return t;
}

int labelCount(const QList<RowCells>& rows)
{
    double n = 0;
    for (const RowCells& r : rows)
        n = std::trunc(n + r.repeat);
    return int(n);
}

int fitCount(double sheet, double size, double gutter)
{
    if (size > sheet)
        return 0;
    if (size + gutter <= 0)
        return -1;
    // gutter (n - 1) + size n > sheet  <=>  n > (sheet + gutter) / (size + gutter)
    int n = int(std::floor((sheet + gutter) / (size + gutter)));
    while (gutter * n + size * (n + 1) <= sheet)
        ++n;
    while (n > 0 && gutter * (n - 1) + size * n > sheet)
        --n;
    return n;
}

} // namespace pdf_labels
