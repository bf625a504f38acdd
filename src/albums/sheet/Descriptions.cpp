#include "albums/sheet/Descriptions.h"

#include "albums/sheet/SheetDraw.h"
#include "platform/pdf/PdfEngine.h"

#include <optional>

namespace albums {

namespace {

enum class Draw { Straight, Rotated };

int alignIndex(QChar a) { return a == QLatin1Char('L') ? 0 : a == QLatin1Char('C') ? 1 : a == QLatin1Char('R') ? 2 : -1; }

// Part `n` (from 1) of the description.
QString part(const SheetDraw& d, int n) { return d.job.m_desc.split(QLatin1Char('^')).value(n - 1); }

void draw(SheetDraw& d, const QStringList& runs, double x, double y, Draw how)
{
    if (how == Draw::Straight) {
        drawRuns(d.e, runs, x, y);
        return;
    }
    d.e.SaveGraphicState();
    d.e.TranslateCoords(x, y);
    d.e.RotateCoords(90, 0, 0);
    drawRuns(d.e, runs, 0, 0);
    d.e.RestoreGraphicState();
}

// The text of description part `first` + the alignment's index, expanded and
// measured in its font (the sheet's or the pages'); none when it is empty.
struct Measured
{
    Expansion ex;
    double A = 0, D = 0, W = 0;
};
std::optional<Measured> measure(SheetDraw& d, int a, int first, bool sheet)
{
    if (sheet)
        d.e.SetFont(d.job.default_font, 0x19000000, 10, true, 39);
    else
        d.e.SetFont(d.job.m_font_name, fontStyle(d.job.m_font_type), d.job.m_font_size, true, 39);
    const QString text = a < 0 || first < 1 ? QString() : part(d, first + a);
    if (text.isEmpty())
        return std::nullopt;
    Measured m;
    m.A = d.e.GetAscent();
    m.D = d.e.GetDescent();
    m.ex = d.expand(text);
    m.W = d.e.GetTextWidth(m.ex.text);
    return m;
}

// One text of a horizontal album page ("b", "t", "m") or of the sheet ("s").
void textAcross(SheetDraw& d, double dx, double dy, QChar align, const QString& side, QChar pos)
{
    const SheetUnits& u = d.units;
    const SheetLayout& l = d.layout;
    const bool odd = side == QLatin1String("o");
    const int a = alignIndex(align);
    const auto m = measure(d, a, pos == QLatin1Char('t') ? 4 : pos == QLatin1Char('s') ? 7 : 1, pos == QLatin1Char('s'));
    if (!m)
        return;
    const double A = m->A, D = m->D, W = m->W;
    double x = 0, y = 0;
    Draw how = Draw::Straight;
    if (pos == QLatin1Char('m')) {
        how = Draw::Rotated;
        x = odd ? SheetUnits::M(1) + dx + A : u.P(l.ps_w) + dx - SheetUnits::M(1) - D;
        y = a == 0 ? SheetUnits::M(2) + dy : a == 1 ? u.P(l.ps_h / 2) + dy - W / 2 : u.P(l.ps_h) + dy - W;
    } else if (pos == QLatin1Char('s')) {
        y = SheetUnits::M(2) + dy + D;
        x = a == 0   ? SheetUnits::M(5) + dx
            : a == 1 ? u.P(l.sheetW / 2) + dx - W / 2
                     : u.P(l.sheetW) + dx - SheetUnits::M(5) - W;
    } else {
        y = pos == QLatin1Char('b') ? u.P(l.dm) + dy - SheetUnits::M(1) - A
                                    : u.P(l.ps_h) + dy - u.P(l.tdm) + SheetUnits::M(1) + D;
        if (a == 0)
            x = odd ? u.P(l.bm) + dx + SheetUnits::M(2) : SheetUnits::M(2) + dx;
        else if (a == 1)
            x = u.P(l.ps_w / 2) + dx - W / 2;
        else
            x = odd ? u.P(l.ps_w) + dx - SheetUnits::M(2) - W : u.P(l.ps_w) + dx - u.P(l.bm) - SheetUnits::M(2) - W;
    }
    draw(d, m->ex.runs, x, y, how);
}

// One text of a vertical album page ("b" left band, "t" right band, "m").
void textDown(SheetDraw& d, double dx, double dy, QChar align, const QString& side, QChar pos)
{
    const SheetUnits& u = d.units;
    const SheetLayout& l = d.layout;
    const bool odd = side == QLatin1String("o");
    const bool known = pos == QLatin1Char('b') || pos == QLatin1Char('t') || pos == QLatin1Char('m');
    const int a = alignIndex(align);
    const auto m = measure(d, a, !known ? 0 : pos == QLatin1Char('t') ? 4 : 1, false);
    if (!m)
        return;
    const double A = m->A, D = m->D, W = m->W;
    double x = 0, y = 0;
    Draw how = Draw::Rotated;
    if (pos == QLatin1Char('m')) {
        how = Draw::Straight;
        y = odd ? u.P(l.ps_h) + dy - SheetUnits::M(1) - A : SheetUnits::M(1) + dy - D;
        x = a == 0   ? u.P(l.dm) + dx + SheetUnits::M(2)
            : a == 1 ? u.P(l.ps_w / 2) + dx - W / 2
                     : u.P(l.ps_w) + dx - u.P(l.tdm) - SheetUnits::M(2) - W;
    } else {
        x = pos == QLatin1Char('b') ? u.P(l.dm) + dx - SheetUnits::M(1) - D
                                    : u.P(l.ps_w) + dx - u.P(l.tdm) + SheetUnits::M(1) + A;
        if (a == 0)
            y = odd ? SheetUnits::M(2) + dy : u.P(l.bm) + dy + SheetUnits::M(2);
        else if (a == 1)
            y = u.P(l.ps_h / 2) + dy - W / 2;
        else
            y = odd ? u.P(l.ps_h) + dy - u.P(l.bm) - SheetUnits::M(2) - W : u.P(l.ps_h) + dy - SheetUnits::M(2) - W;
    }
    draw(d, m->ex.runs, x, y, how);
}

} // namespace

void writeDesc(SheetDraw& d, double dx, double dy, const QString& where)
{
    static const QChar aligns[] = {QLatin1Char('L'), QLatin1Char('C'), QLatin1Char('R')};
    if (where == QLatin1String("s")) {
        for (QChar a : aligns)
            textAcross(d, dx, dy, a, where, QLatin1Char('s'));
        return;
    }
    const auto text = d.job.m_hor_ver == QLatin1String("Hor") ? textAcross : textDown;
    const auto three = [&](QChar pos) {
        for (QChar a : aligns)
            text(d, dx, dy, a, where, pos);
    };
    const QString& loc = d.job.m_desc_loc;
    if (loc == QLatin1String("At Bottom")) {
        three(QLatin1Char('b'));
    } else if (loc == QLatin1String("At Top")) {
        three(QLatin1Char('t'));
    } else if (loc == QLatin1String("At Top & Bottom")) {
        three(QLatin1Char('b'));
        three(QLatin1Char('t'));
    } else if (loc == QLatin1String("In Binding Margin")) {
        three(QLatin1Char('m'));
    }
}

} // namespace albums
