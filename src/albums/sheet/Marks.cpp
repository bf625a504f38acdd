#include "albums/sheet/Marks.h"

#include "albums/sheet/SheetDraw.h"
#include "platform/pdf/PdfEngine.h"

namespace albums {

namespace {

void line(PdfEngine& e, double x1, double y1, double x2, double y2)
{
    e.MoveTo(x1, y1);
    e.LineTo(x2, y2);
}

} // namespace

void drawCropMarks(SheetDraw& d, double x, double y, const QString& side, double L)
{
    const SheetLayout& l = d.layout;
    const double W = d.units.P(l.ps_w), H = d.units.P(l.ps_h), B = d.units.P(l.bm), D = d.units.P(l.dm),
                 T = d.units.P(l.tdm);
    const double xb = side == QLatin1String("o") ? x + B : x + W - B;
    const double xc = x + B + (W - B) / 2;
    const bool centre = d.job.m_centre_mark;
    PdfEngine& e = d.e;
    line(e, x, y, x, y - L);
    line(e, x, y, x - L, y);
    line(e, xb, y, xb, y - L);
    line(e, x + W, y, x + W, y - L);
    if (centre)
        line(e, xc, y, xc, y - L);
    line(e, x + W, y, x + W + L, y);
    if (l.dm > 0) {
        line(e, x, y + D, x - L, y + D);
        line(e, x + W, y + D, x + W + L, y + D);
    }
    if (l.tdm > 0) {
        line(e, x, y + H - T, x - L, y + H - T);
        line(e, x + W, y + H - T, x + W + L, y + H - T);
    }
    line(e, x, y + H, x, y + H + L);
    line(e, x, y + H, x - L, y + H);
    line(e, xb, y + H, xb, y + H + L);
    line(e, x + W, y + H, x + W, y + H + L);
    if (centre)
        line(e, xc, y + H, xc, y + H + L);
    line(e, x + W, y + H, x + W + L, y + H);
    e.SetLineWidth(0.5);
    e.StrokePath();
}

void drawCropMarksDown(SheetDraw& d, double x, double y, const QString& side, double L)
{
    const SheetLayout& l = d.layout;
    const double W = d.units.P(l.ps_w), H = d.units.P(l.ps_h), B = d.units.P(l.bm), D = d.units.P(l.dm),
                 T = d.units.P(l.tdm);
    const double yb = side == QLatin1String("o") ? y + H - B : y + B;
    const double yc = y + H / 2;
    const bool centre = d.job.m_centre_mark;
    PdfEngine& e = d.e;
    line(e, x, y, x, y - L);
    line(e, x, y, x - L, y);
    if (l.dm > 0) {
        line(e, x + D, y, x + D, y - L);
        line(e, x + D, y + H, x + D, y + H + L);
    }
    if (l.tdm > 0) {
        line(e, x + W - T, y, x + W - T, y - L);
        line(e, x + W - T, y + H, x + W - T, y + H + L);
    }
    line(e, x + W, y, x + W, y - L);
    line(e, x + W, y, x + W + L, y);
    if (l.bm > 0)
        line(e, x, yb, x - L, yb);
    line(e, x, y + H, x, y + H + L);
    line(e, x, y + H, x - L, y + H);
    if (centre)
        line(e, x, yc, x - L, yc);
    if (l.bm > 0)
        line(e, x + W, yb, x + W + L, yb);
    line(e, x + W, y + H, x + W, y + H + L);
    line(e, x + W, y + H, x + W + L, y + H);
    if (centre)
        line(e, x + W, yc, x + W + L, yc);
    e.SetLineWidth(0.5);
    e.StrokePath();
}

void drawRegMarks(SheetDraw& d)
{
    const AlbumJob& j = d.job;
    const SheetUnits& u = d.units;
    const double SW = u.P(d.layout.sheetW), SH = u.P(d.layout.sheetH);
    const double S = u.P(j.m_s_margin), T = u.P(j.m_t_margin), Wm = u.P(j.m_w_margin), P = u.P(j.m_opa_dia / 2);
    struct Corner
    {
        bool on;
        double ax, ay; // anchor
        double sx, sy; // directions into the sheet
    };
    const bool left = j.lr == 0 || j.lr == 1, right = j.lr == 0 || j.lr == 2;
    const bool top = j.tb == 0 || j.tb == 1, bottom = j.tb == 0 || j.tb == 2;
    const Corner corners[] = {
        {left && bottom, S, T, 1, 1},
        {right && bottom, SW - S, T, -1, 1},
        {left && top, S, SH - T, 1, -1},
        {right && top, SW - S, SH - T, -1, -1},
    };
    PdfEngine& e = d.e;
    switch (j.m_opa_cnc) {
    case 1:
        if (Wm > 0) {
            e.SetFillColor({0, 0, 0, 0});
            for (const Corner& c : corners)
                if (c.on)
                    e.DrawCircle(c.ax + c.sx * P, c.ay + c.sy * P, P + Wm, 3);
        }
        e.SetFillColor({0, 0, 0, 1});
        for (const Corner& c : corners)
            if (c.on)
                e.DrawCircle(c.ax + c.sx * P, c.ay + c.sy * P, P, 3);
        break;
    case 2:
    case 3:
        e.SetStrokeColor({0, 0, 0, 1});
        e.SetLineWidth(Wm);
        for (const Corner& c : corners) {
            if (!c.on)
                continue;
            if (j.m_opa_cnc == 2) {
                line(e, c.ax, c.ay, c.ax + c.sx * P, c.ay);
                line(e, c.ax, c.ay, c.ax, c.ay + c.sy * P);
            } else {
                line(e, c.ax - P / 2, c.ay, c.ax + P / 2, c.ay);
                line(e, c.ax, c.ay - P / 2, c.ax, c.ay + P / 2);
            }
        }
        e.StrokePath();
        break;
    default:
        break;
    }
}

void drawOutline(SheetDraw& d, double gridX0)
{
    const SheetLayout& l = d.layout;
    const SheetUnits& u = d.units;
    const double C = l.columns, R = l.rows;
    if (!(C > 1 || R > 1))
        return;
    PdfEngine& e = d.e;
    e.SaveGraphicState();
    if (C > 1) {
        double pos = u.S(gridX0 - l.g_x / 2);
        const double from = u.S(l.gridY0 - l.g_y / 2);
        const double to = u.S(l.gridY0 + R * l.ps_h + (R - 1) * l.g_y + l.g_y / 2);
        for (int n = 0; n < int(C) + 1; ++n) {
            line(e, pos, from, pos, to);
            pos += u.P(l.ps_w + l.g_x);
        }
    }
    if (R > 1) {
        double pos = u.S(l.gridY0 - l.g_y / 2);
        const double from = u.S(gridX0 - l.g_x / 2);
        const double to = u.S(gridX0 + C * l.ps_w + (C - 1) * l.g_x + l.g_x / 2);
        for (int n = 0; n < int(R) + 1; ++n) {
            line(e, from, pos, to, pos);
            pos += u.P(l.ps_h + l.g_y);
        }
    }
    e.SetStrokeColor({0, 0, 0, 1});
    e.SetLineWidth(0.5);
    e.StrokePath();
    e.RestoreGraphicState();
}

} // namespace albums
