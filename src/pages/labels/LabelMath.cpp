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

int fitCount(double sheet, double size, double gutter, double band)
{
    auto fits = [&](double n) { return gutter * (n - 1) + size * n + band <= sheet; };
    if (!fits(1))
        return 0;
    if (size + gutter <= 0)
        return -1;
    // gutter (n - 1) + size n + band > sheet  <=>  n > (sheet - band + gutter) / (size + gutter)
    int n = int(std::floor((sheet - band + gutter) / (size + gutter)));
    while (fits(n + 1))
        ++n;
    while (n > 0 && !fits(n))
        --n;
    return n;
}

} // namespace pdf_labels
