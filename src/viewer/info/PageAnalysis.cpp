#include "viewer/info/PageAnalysis.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/PdfIntake.h"

namespace info {

namespace {

QString length(double points) { return Module1::convert_unitsd(num::plain(points, 6) + QStringLiteral("pt"), 3); }

QString rotation(double r) { return QString::number(qint64(r)); }

} // namespace

PageAnalysis analyze(PdfEngine& e, const QString& file)
{
    PageAnalysis a;
    e.SetImportFlags(0x8FFFFFFEu);
    e.SetUseGlobalImpFiles(true);
    const int pc = window_kit::openPages(e, file, a.refusal);
    e.CreateNewPDF();
    for (int p = 1; p <= pc; ++p) {
        a.media << e.GetInBBox(p, 4);
        a.crop << e.GetInBBox(p, 2);
        a.art << e.GetInBBox(p, 0);
        a.trim << e.GetInBBox(p, 3);
        a.bleed << e.GetInBBox(p, 1);
        const int r = e.GetInOrientation(p);
        double w = 0, h = 0;
        if (const auto& c = a.crop.last()) {
            w = c->width();
            h = c->height();
        }
        if (w < 1) {
            w = h = 0;
            if (const auto& m = a.media.last()) {
                w = m->width();
                h = m->height();
            }
        }
        if (r == 90 || r == -90 || r == 270 || r == -270)
            std::swap(w, h);
        a.width << w;
        a.height << h;
        a.rotation << r;
    }
    a.pageCount = pc;
    e.CloseFile();
    e.FreePDF();
    if (pc > 0)
        e.CloseImportFile();
    summarise(a);
    return a;
}

void summarise(PageAnalysis& a)
{
    a.diffSize = a.diffRotation = false;
    a.minWidth = a.maxWidth = a.minHeight = a.maxHeight = 0;
    for (qsizetype i = 0; i < a.width.size(); ++i) {
        const double w = a.width[i], h = a.height[i];
        if (i == 0) {
            a.minWidth = a.maxWidth = w;
            a.minHeight = a.maxHeight = h;
            continue;
        }
        a.diffSize = a.diffSize || w != a.width[0] || h != a.height[0];
        a.diffRotation = a.diffRotation || a.rotation[i] != a.rotation[0];
        a.maxWidth = std::max(a.maxWidth, w);
        a.maxHeight = std::max(a.maxHeight, h);
        a.minWidth = std::min(a.minWidth, w);
        a.minHeight = std::min(a.minHeight, h);
    }
}

Summary summaryText(const PageAnalysis& a)
{
    Summary s;
    if (a.pageCount < 1 || a.width.isEmpty())
        return s;
    const QString unit = Module1::pref_unit;
    const QString cr = QStringLiteral("\r");
    if (!a.diffSize && !a.diffRotation) {
        s.text = QStringLiteral("Page Size : ") + length(a.maxWidth) + QStringLiteral(" x ") + length(a.maxHeight)
                 + QLatin1Char(' ') + unit + QStringLiteral("     Rotation : ") + rotation(a.rotation[0]) + cr + cr
                 + QStringLiteral("Page Count : ") + QString::number(a.pageCount);
        return s;
    }
    s.mixed = true;
    s.text = QStringLiteral("Page Size - Min : ") + length(a.minWidth) + QStringLiteral(" x ") + length(a.minHeight)
             + QLatin1Char(' ') + unit + QStringLiteral("     Max : ") + length(a.maxWidth) + QStringLiteral(" x ")
             + length(a.maxHeight) + QLatin1Char(' ') + unit + cr + QStringLiteral("Page Count : ")
             + QString::number(a.pageCount);
    if (a.diffRotation)
        s.text += QStringLiteral("     Different Page Orientation");
    s.text += cr + cr + QStringLiteral("Page\tSize (") + unit + QLatin1Char(')');
    if (a.diffRotation)
        s.text += QStringLiteral(" & Orientation");
    s.text += cr;
    for (int p = 1; p <= a.pageCount && p <= a.width.size(); ++p) {
        s.text += QString::number(p) + QStringLiteral("\t\t") + length(a.width[p - 1]) + QStringLiteral(" x ")
                  + length(a.height[p - 1]);
        if (a.diffRotation)
            s.text += QLatin1Char('\t') + rotation(a.rotation[p - 1]);
        s.text += cr;
    }
    return s;
}

QList<QStringList> boxRows(const PageAnalysis& a, const QList<int>& pages)
{
    QList<QStringList> rows;
    const struct
    {
        const char* label;
        const QList<std::optional<PdfRect>>* boxes;
    } kinds[] = {{"Media Box", &a.media}, {"Crop Box", &a.crop}, {"Art Box", &a.art},
                 {"Trim Box", &a.trim}, {"Bleed Box", &a.bleed}};
    for (int p : pages) {
        for (const auto& k : kinds) {
            if (p < 1 || p > k.boxes->size() || !(*k.boxes)[p - 1])
                continue;
            const PdfRect& r = *(*k.boxes)[p - 1];
            rows << QStringList{QString::fromLatin1(k.label), QString::number(p),
                                Module1::pref_units_string(r.Left), Module1::pref_units_string(r.Bottom),
                                Module1::pref_units_string(r.width()),
                                Module1::pref_units_string(r.height())};
        }
        rows << QStringList(6, QString());
    }
    return rows;
}

} // namespace info
