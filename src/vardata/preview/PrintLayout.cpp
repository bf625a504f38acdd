#include "vardata/preview/PrintLayout.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/sheet/SheetForm.h"

namespace vardata::preview {

namespace {

const QString kLength = QStringLiteral("-0.00");

double N(const QString& text) { return num::val(text); }

QString length(double v) { return num::format(v, kLength); }

// The gutter that spreads `count` cards of `card` over `print`.
QString widestGutter(const QString& print, const QString& card, const QString& count)
{
    const double n = N(count);
    return n > 1 ? length((N(print) - N(card) * n) / (n - 1)) : QStringLiteral("0.00");
}

} // namespace

Centring centreGrid(const GridFields& g)
{
    const double cols = N(g.cols), rows = N(g.rows);
    return {length((N(g.sheetx) - N(g.cardx) * cols - (cols - 1) * N(g.gutterx)) / 2),
            length((N(g.sheety) - N(g.cardy) * rows - (rows - 1) * N(g.guttery)) / 2),
            widestGutter(g.printx, g.cardx, g.cols), widestGutter(g.printy, g.cardy, g.rows)};
}

CardTexts cardTexts(const QSizeF& points)
{
    return {length(Module1::pref_units(points.width())), length(Module1::pref_units(points.height()))};
}

bool leavesGridToMaximum(const GridFields& g)
{
    return !g.printx.isEmpty() && !g.printy.isEmpty() && !g.sheetx.isEmpty() && !g.sheety.isEmpty()
        && g.rows == QLatin1String("1") && g.cols == QLatin1String("1");
}

SheetForCards sheetForCards(const GridFields& g, const QSizeF& cardPoints)
{
    auto raised = [&g](const QString& margin, const QString& markSize) {
        const double clear = N(g.rm_offset) + N(markSize) / 2;
        return N(margin) < clear ? length(clear) : margin;
    };
    SheetForCards s;
    s.marginl = raised(g.marginl, g.rm_width);
    s.marginb = raised(g.marginb, g.rm_height);
    const double cols = N(g.cols), rows = N(g.rows);
    s.sheetx = length(N(g.gutterx) * (cols - 1) + Module1::pref_units(cols * cardPoints.width())
                      + 2 * N(s.marginl));
    s.sheety = length(N(g.guttery) * (rows - 1) + Module1::pref_units(rows * cardPoints.height())
                      + 2 * N(s.marginb));
    return s;
}

PaperSizes paperSizes(const QString& name, const QString& shownName)
{
    PaperSizes p;
    if (sheet_form::same(name, QStringLiteral("Custom"))) {
        p.sheetx = p.sheety = p.printx = p.printy = QString();
        return p;
    }
    const std::pair<const char*, std::optional<QString>*> keys[] = {
        {"sh_wd", &p.sheetx}, {"sh_ht", &p.sheety}, {"prt_wd", &p.printx}, {"prt_ht", &p.printy}};
    QString unit;
    for (const QString& line :
         sheet_form::presetLines(Module1::default_group_name, Module1::default_group_val, name)) {
        const sheet_form::PresetLine l = sheet_form::splitPresetLine(line);
        if (!sheet_form::same(l.name, shownName))
            continue;
        if (sheet_form::same(l.key, QStringLiteral("pref_unit")))
            unit = l.value;
        for (const auto& [key, target] : keys)
            if (sheet_form::same(l.key, QLatin1String(key)))
                *target = Module1::convert_units(l.value + unit);
    }
    return p;
}

} // namespace vardata::preview
