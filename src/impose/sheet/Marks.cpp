#include "impose/sheet/Marks.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

#include <QStringList>

#include <cmath>

namespace impose {

namespace {

constexpr int DeviceCmyk = 1;

// Millimetres as the two-decimal points the drawing code works with.
double mmPt(double m)
{
    return num::val(Module1::mm(m));
}

// A length text in the preferred unit as two-decimal points, sign dropped.
double lengthPt(const QString& text)
{
    return num::val(Module1::points(num::val(text)));
}

int count(const QString& text)
{
    return static_cast<int>(std::trunc(num::val(text)));
}

void draw_opa_marks(PdfEngine& e, const RegistrationMarkSpec& s);

} // namespace

std::vector<double> colorArray(const QString& text)
{
    const QStringList items = text.split(QLatin1Char(' '));
    std::vector<double> v(4, 0.0);
    for (int i = 0; i < 4 && i < items.size(); ++i)
        v[i] = num::val(items[i]);
    return v;
}

void draw_cut_marks(PdfEngine& e, const CutMarkSpec& s, double x, double y, int column, int row)
{
    // The texts are read once for a run of cells that share them.
    struct Parsed
    {
        QString color, spine, fold_h, fold_v, unit;
        std::vector<double> stroke;
        double spineValue = 0, halfSpine = 0, hinge = 0;
        int foldH = 0, foldV = 0;
    };
    thread_local Parsed c;
    thread_local bool parsed = false;
    if (!parsed || c.color != s.cut_mark_color || c.spine != s.spine || c.fold_h != s.fold_h ||
        c.fold_v != s.fold_v || c.unit != Module1::pref_unit) {
        c.color = s.cut_mark_color;
        c.spine = s.spine;
        c.fold_h = s.fold_h;
        c.fold_v = s.fold_v;
        c.unit = Module1::pref_unit;
        c.stroke = colorArray(s.cut_mark_color);
        c.spineValue = num::val(s.spine);
        c.halfSpine = lengthPt(s.spine) / 2;
        c.hinge = c.halfSpine + mmPt(8);
        c.foldH = count(s.fold_h);
        c.foldV = count(s.fold_v);
        parsed = true;
    }
    e.SaveGraphicState();
    e.SetColorSpace(DeviceCmyk);
    e.SetStrokeColor(c.stroke);

    const double t = s.ext_bleed ? 0 : s.bl;
    const double spineValue = c.spineValue, halfSpine = c.halfSpine, hinge = c.hinge;
    const int nV = s.turned ? c.foldH : c.foldV;
    const int nH = s.turned ? c.foldV : c.foldH;

    // Positions along an edge of length `len`: trims, folds, then spine marks.
    auto positions = [&](double len, int folds, bool withSpine) {
        std::vector<double> p{t, len - t};
        for (int k = 1; k <= folds; ++k)
            p.push_back(t + k * (len - 2 * t) / (folds + 1));
        if (withSpine && spineValue > 0) {
            for (double d : {-halfSpine, halfSpine, -hinge, hinge})
                p.push_back(len / 2 + d);
        }
        return p;
    };

    e.TranslateCoords(x, y);
    bool drawn = false;
    auto vertical = [&](double x0, double x1) { // marks at heights along a side
        for (double p : positions(s.ch, nV, s.turned)) {
            e.MoveTo(x0, p);
            e.LineTo(x1, p);
        }
        drawn = true;
    };
    auto horizontal = [&](double y0, double y1) {
        for (double p : positions(s.cw, nH, !s.turned)) {
            e.MoveTo(p, y0);
            e.LineTo(p, y1);
        }
        drawn = true;
    };
    const double below0 = -s.blo, below1 = -s.blo - s.bll;
    const double above0 = s.ch + s.blo, above1 = s.ch + s.blo + s.bll;
    auto side = [&](CutMarkSpec::Side which, bool byPlace) {
        return s.sides >= 0 ? (s.sides & which) != 0 : s.inner || byPlace;
    };
    if (side(CutMarkSpec::Left, column == 1))
        vertical(-s.blo, -s.blo - s.bll);
    if (side(CutMarkSpec::Right, column == s.ocol))
        vertical(s.cw + s.blo, s.cw + s.blo + s.bll);
    // Bottom and top name the cell's own edges with an explicit choice of sides.
    const bool flip = s.top_down && s.sides < 0;
    if (side(CutMarkSpec::Bottom, row == 1)) {
        if (flip)
            horizontal(above0, above1);
        else
            horizontal(below0, below1);
    }
    if (side(CutMarkSpec::Top, row == s.orow)) {
        if (flip)
            horizontal(below0, below1);
        else
            horizontal(above0, above1);
    }
    if (drawn)
        e.StrokePath();
    e.RestoreGraphicState();
}

void draw_side_lay(PdfEngine& e, double osx, double pbm, const QString& font, const QString& color,
                   bool blackLabels)
{
    e.SaveGraphicState();
    e.SetColorSpace(DeviceCmyk);
    e.SetStrokeColor(colorArray(color));
    e.SetLineWidth(0.25);
    e.TranslateCoords(mmPt(4), mmPt(30) + pbm);
    e.SetFont(font, 1280, 5, true, 39);

    const double step = num::val(Module1::smm(1));
    const double longTick = mmPt(25), shortTick = mmPt(20), half = mmPt(0.5);
    const double upperY = mmPt(25.5);
    const double upperX[3] = {0, -mmPt(4), -mmPt(8)};
    const double lowerX[3] = {-half, -mmPt(4.5), -mmPt(8.5)};
    const char* const upperLeft[3] = {"0.0", "4.0", "8.0"};
    const char* const lowerLeft[3] = {"0.5", "4.5", "8.5"};

    for (int ruler = 0; ruler < 2; ++ruler) {
        double x = 0;
        for (int i = 0; i <= 8; ++i) {
            const double len = i % 2 == 0 ? longTick : shortTick;
            e.MoveTo(x, 0);
            e.LineTo(x, len);
            e.MoveTo(x - half, 0);
            e.LineTo(x - half, -len);
            x -= step;
        }
        e.SetLineWidth(0.5);
        e.MoveTo(0, 0);
        e.LineTo(-mmPt(8.5), 0);
        e.MoveTo(-mmPt(8), longTick);
        e.LineTo(-half, -longTick);
        e.StrokePath();
        if (blackLabels)
            e.SetFillColor(colorArray(QStringLiteral("0 0 0 1")));
        for (int k = 0; k < 3; ++k) {
            const QString text = QString::fromLatin1(upperLeft[ruler == 0 ? k : 2 - k]);
            e.WriteText(upperX[k] - e.GetTextWidth(text) / 2, upperY, text);
        }
        for (int k = 0; k < 3; ++k) {
            const QString text = QString::fromLatin1(lowerLeft[ruler == 0 ? k : 2 - k]);
            e.WriteText(lowerX[k] - e.GetTextWidth(text) / 2, -upperY - e.GetAscent(), text);
        }
        e.TranslateCoords(osx, 0);
    }
    e.RestoreGraphicState();
}

void draw_side_registration_marks(PdfEngine& e, double offset, double gridLeft, double gridRight,
                                  double y)
{
    const double r = mmPt(3) / 2, arm = r + mmPt(1);
    const double xL = gridLeft - offset, xR = gridRight + offset;
    e.SaveGraphicState();
    e.SetColorSpace(DeviceCmyk);
    e.SetStrokeColor(colorArray(QStringLiteral("1 1 1 1")));
    e.SetLineWidth(0.25);
    e.DrawCircle(xL, y, r, 4);
    e.DrawCircle(xR, y, r, 4);
    e.MoveTo(xL + arm, y);
    e.LineTo(xL - arm, y);
    e.MoveTo(xL, y - arm);
    e.LineTo(xL, y + arm);
    e.MoveTo(xR - arm, y);
    e.LineTo(xR + arm, y);
    e.MoveTo(xR, y - arm);
    e.LineTo(xR, y + arm);
    e.StrokePath();
    e.RestoreGraphicState();
}

void draw_opa(PdfEngine& e, const RegistrationMarkSpec& s)
{
    e.SaveGraphicState();
    e.SetColorSpace(DeviceCmyk);
    draw_opa_marks(e, s);
    e.RestoreGraphicState();
}

namespace {

void draw_opa_marks(PdfEngine& e, const RegistrationMarkSpec& s)
{
    // An automatic sheet is its own print area.
    const bool given = s.sheetW >= 0 && s.sheetH >= 0;
    const double SW = given ? s.sheetW : lengthPt(s.sh_wd), SH = given ? s.sheetH : lengthPt(s.sh_ht);
    const double PW = given ? s.sheetW : lengthPt(s.prt_wd), PH = given ? s.sheetH : lengthPt(s.prt_ht);
    const double SM = lengthPt(s.s_margin), TM = lengthPt(s.t_margin);
    const int NS = count(s.s_margin), NT = count(s.t_margin);
    const double R = num::val(Module1::points(num::val(s.opa_dia) / 2));
    const double WM = lengthPt(s.w_margin);
    const double L = 2 * R, D = 2 * R;
    const double A = mmPt(5), B = mmPt(7), C = mmPt(12), G = mmPt(5);
    const std::vector<double> white = colorArray(QStringLiteral("0 0 0 0"));
    const std::vector<double> black = colorArray(QStringLiteral("0 0 0 1"));
    const std::vector<double> registration = colorArray(QStringLiteral("1 1 1 1"));

    if (s.rect) {
        const double HO = (SW - PW) / 2, VO = (SH - PH) / 2;
        const double Q = WM + D + WM;
        // White squares first (when there is a white margin), then the black ones.
        auto squares = [&](const std::vector<std::pair<double, double>>& at) {
            if (WM > 0) {
                e.SetFillColor(white);
                for (const auto& [x, y] : at)
                    e.Rectangle(x, y, Q, Q, 3);
            }
            e.SetFillColor(registration);
            for (const auto& [x, y] : at)
                e.Rectangle(x + WM, y + WM, D, D, 3);
        };
        std::vector<std::pair<double, double>> columns, rows;
        const double VS = NT > 1 ? (SH - 2 * VO - 2 * WM - D) / (NT - 1) : 0;
        for (int i = 0; i < NT; ++i) {
            columns.emplace_back(HO, VO + i * VS);
            columns.emplace_back(SW - HO - WM - D - WM, VO + i * VS);
        }
        const double HS = NS > 1 ? (SW - 2 * HO - 2 * WM - D) / (NS - 1) : 0;
        for (int j = 2; j < NS; ++j) {
            rows.emplace_back(HO + (j - 1) * HS, VO);
            rows.emplace_back(HO + (j - 1) * HS, SH - VO - WM - D - WM);
        }
        squares(columns);
        squares(rows);
    }

    if (s.circle) {
        const double cx[4] = {SM + R, SW - SM - R, SM + R, SW - SM - R};
        const double cy[4] = {TM + R, TM + R, SH - TM - R, SH - TM - R};
        if (WM > 0) {
            e.SetFillColor(white);
            for (int i = 0; i < 4; ++i)
                e.DrawCircle(cx[i], cy[i], R + WM, 3);
        }
        e.SetFillColor(black);
        for (int i = 0; i < 4; ++i)
            e.DrawCircle(cx[i], cy[i], R, 3);
    }

    // The four corner Ls and the dash beside the upper-left one.
    auto cornerLines = [&](bool plain) {
        if (!plain)
            e.SetLineWidth(lengthPt(s.w_margin));
        e.SetStrokeColor(black);
        auto path = [&](std::initializer_list<std::pair<double, double>> pts) {
            bool first = true;
            for (const auto& [px, py] : pts) {
                if (first)
                    e.MoveTo(px, py);
                else
                    e.LineTo(px, py);
                first = false;
            }
            e.StrokePath();
        };
        path({{SM, TM + L}, {SM, TM}, {SM + L, TM}});
        path({{SW - SM - L, TM}, {SW - SM, TM}, {SW - SM, TM + L}});
        path({{SM, SH - TM - L}, {SM, SH - TM}, {SM + L, SH - TM}});
        if (!plain)
            path({{SM + L + G, SH - TM}, {SM + L + G + G, SH - TM}});
        path({{SW - SM - L, SH - TM}, {SW - SM, SH - TM}, {SW - SM, SH - TM - L}});
    };

    if (s.lmark)
        cornerLines(s.plainL);

    if (s.toyo) {
        e.SetFillColor(white);
        e.Rectangle(SM, TM, A, C, 3);
        e.Rectangle(SM + A, TM, B, A, 3);
        e.Rectangle(SW - SM - C, TM, C, A, 3);
        e.Rectangle(SW - SM - A, TM + A, A, B, 3);
        e.Rectangle(SM, SH - TM - C, A, C, 3);
        e.Rectangle(SM + A, SH - TM - A, B, A, 3);
        e.Rectangle(SW - SM - C, SH - TM - A, C, A, 3);
        e.Rectangle(SW - SM - A, SH - TM - C, A, B, 3);
        cornerLines(false);
    }
}

} // namespace

} // namespace impose
