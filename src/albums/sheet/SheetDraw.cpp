#include "albums/sheet/SheetDraw.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

namespace albums {

Expansion SheetDraw::expand(const QString& s) const { return getText(s, e.GetColorSpace() == 1, job, page); }

uint32_t fontStyle(const QString& type)
{
    if (type == QLatin1String("Normal"))
        return 0x500;
    if (type == QLatin1String("Bold"))
        return 0x2BC00000;
    if (type == QLatin1String("Italic"))
        return 1;
    if (type == QLatin1String("BoldItalic"))
        return 0x2BC00001;
    return 0;
}

void drawRuns(PdfEngine& e, const QStringList& runs, double x, double y)
{
    for (const QString& run : runs) {
        if (!run.startsWith(QLatin1Char('['))) {
            e.WriteText(x, y, run);
            x += e.GetTextWidth(run);
            continue;
        }
        const QString code = run.left(5);
        const QStringList f = run.mid(5).split(QLatin1Char(' '));
        const int n = code == QLatin1String("[rgb]") ? 3 : code == QLatin1String("[cmy]") ? 4 : 0;
        if (n == 0)
            continue;
        std::vector<double> v(size_t(n), 0.0);
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = num::val(f.value(i));
        e.SetFillColor(v);
    }
}

} // namespace albums
