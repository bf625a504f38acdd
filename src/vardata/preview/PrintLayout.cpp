#include "vardata/preview/PrintLayout.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/sheet/SheetForm.h"
#include "vardata/data/TextRules.h"

#include <algorithm>
#include <cmath>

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

int64_t fitCount(double card, double gutter, double length)
{
    if (!(card + gutter > 0) || !(card <= length))
        return 0;
    // The closed form, then corrected by the rule's own test.
    double n = std::floor((length + gutter) / (card + gutter));
    n = std::min(n, double(kMaxFitCount));
    while (n > 1 && n * card + (n - 1) * gutter > length)
        --n;
    while (n < double(kMaxFitCount) && (n + 1) * card + n * gutter <= length)
        ++n;
    return int64_t(n);
}

Allowance markAllowance(const GridFields& g)
{
    return {vardata::cutToWhole(2 * (N(g.rm_width) + N(g.rm_offset))),
            vardata::cutToWhole(2 * (N(g.rm_height) + N(g.rm_offset)))};
}

bool turnSheetForMore(const GridFields& g)
{
    const Allowance a = markAllowance(g);
    const double across = N(g.printx) - double(a.horizontal), down = N(g.printy) - double(a.vertical);
    const int64_t asIs = fitCount(N(g.cardx), N(g.gutterx), across) * fitCount(N(g.cardy), N(g.guttery), down);
    const int64_t turned = fitCount(N(g.cardy), N(g.gutterx), across) * fitCount(N(g.cardx), N(g.guttery), down);
    return asIs < turned;
}

MaximumGrid maximumGrid(const GridFields& g)
{
    const Allowance a = markAllowance(g);
    GridFields fitted = g;
    fitted.cols = QString::number(fitCount(N(g.cardx), N(g.gutterx), N(g.printx) - double(a.horizontal)));
    fitted.rows = QString::number(fitCount(N(g.cardy), N(g.guttery), N(g.printy) - double(a.vertical)));
    const Centring c = centreGrid(fitted);
    return {fitted.cols, fitted.rows, c.marginl, c.marginb, c.max_x, c.max_y};
}

VariableHeightGrid variableHeightGrid(const GridFields& g, const QString& bleed)
{
    const int64_t cols = fitCount(N(g.cardx), N(g.gutterx), N(g.sheetx));
    const int64_t rows = fitCount(N(g.cardy), N(g.guttery), N(g.sheety));
    VariableHeightGrid v;
    v.cols = QString::number(cols);
    v.rows = QString::number(rows);
    v.marginl = length((N(g.sheetx) - double(cols) * N(g.cardx) - double(cols - 1) * N(g.gutterx)) / 2);
    v.marginb = length(N(g.marginb) + N(g.guttery) / 2 + N(bleed));
    v.sheety = length(double(rows - 1) * N(g.guttery) + double(rows) * N(g.cardy) + 2 * N(v.marginb));
    return v;
}

MarkSize markSize(int row)
{
    if (row == 0)
        return {};
    const bool cut = row == 1 || row == 2;
    return {Module1::convert_units(cut ? "2mm" : "4mm"), Module1::convert_units(cut ? "2mm" : "4mm"),
            Module1::convert_units(cut ? "1mm" : "2mm")};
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
