#include "impose/book/BookWriter.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

namespace book {

namespace {

// The first four blank-separated fields of a colour text as C, M, Y, K; a
// missing field or one that is no number counts 0 ("None" gives 0 0 0 0).
std::vector<double> cmyk(const QString& text)
{
    const QStringList f = text.split(' ', Qt::SkipEmptyParts);
    std::vector<double> v(4, 0.0);
    for (int i = 0; i < 4 && i < f.size(); ++i)
        v[size_t(i)] = num::val(f[i]);
    return v;
}

struct Line
{
    double x1, y1, x2, y2;
};

void strokeLines(PdfEngine& pdf, const QString& colour, const std::vector<Line>& lines)
{
    pdf.SaveGraphicState();
    pdf.SetStrokeColor(cmyk(colour));
    pdf.SetLineWidth(0.5);
    for (const Line& l : lines) {
        pdf.MoveTo(l.x1, l.y1);
        pdf.LineTo(l.x2, l.y2);
    }
    pdf.StrokePath();
    pdf.RestoreGraphicState();
}

// Ten short lines one millimetre outside the spread, at the trim lines and the spine.
std::vector<Line> cutMarks(const BookGeometry& g)
{
    const double B = g.B, L = g.L, V = g.V, H = g.H;
    return {
        {B, -L, B, -2 * L},
        {V, -L, V, -2 * L},
        {2 * V - B, -L, 2 * V - B, -2 * L},
        {B, H + L, B, H + 2 * L},
        {V, H + L, V, H + 2 * L},
        {2 * V - B, H + L, 2 * V - B, H + 2 * L},
        {-L, B, -2 * L, B},
        {-L, H - B, -2 * L, H - B},
        {2 * V + L, B, 2 * V + 2 * L, B},
        {2 * V + L, H - B, 2 * V + 2 * L, H - B},
    };
}

// Ten lines pointing inwards from the corners and the spine of the spread
// widened by the extra space.
std::vector<Line> externalCutMarks(const BookGeometry& g)
{
    const double E = g.E, L = g.L, V = g.V, H = g.H;
    return {
        {-E, -E, -E, -E + L},
        {V, -E, V, -E + L},
        {-E, -E, -E + L, -E},
        {-E, H + E, -E + L, H + E},
        {V, H + E, V, H + E - L},
        {-E, H + E, -E, H + E - L},
        {2 * V + E, -E, 2 * V + E, -E + L},
        {2 * V + E, -E, 2 * V + E - L, -E},
        {2 * V + E, H + E, 2 * V + E, H + E - L},
        {2 * V + E, H + E, 2 * V + E - L, H + E},
    };
}

} // namespace

namespace {

// The section marker: a bar along the spine in the marker's width and colour
// ("None" leaves the page's stroke colour, black on a new page).
void drawMarker(PdfEngine& pdf, const CentrePinOptions& o, const Line& l)
{
    pdf.SaveGraphicState();
    pdf.SetLineWidth(points(o.sm_width));
    if (o.scut_color.compare("None", Qt::CaseInsensitive) != 0)
        pdf.SetStrokeColor(cmyk(o.scut_color));
    pdf.MoveTo(l.x1, l.y1);
    pdf.LineTo(l.x2, l.y2);
    pdf.StrokePath();
    pdf.RestoreGraphicState();
}

// The slug line: the description, the section and the side in the section,
// both counted from 1, in the cut-mark colour.
void writeSlug(PdfEngine& pdf, const CentrePinOptions& o, const QString& description,
               const SheetSide& side, double x, double y)
{
    pdf.SaveGraphicState();
    pdf.SetFont(Module1::default_font, 1280, 7, true, 39);
    pdf.SetFillColor(cmyk(o.cut_color));
    const QString line = description + "     Section : " + QString::number(side.section + 1)
        + "   Sheet : " + QString::number(side.side + 1);
    pdf.WriteText(x, y, line);
    pdf.RestoreGraphicState();
}

// Ten short strokes o outside a vertical spread, on the trim lines and the spine.
std::vector<Line> verCutMarks(const VerGeometry& g)
{
    const double o = g.L, L = g.L, B = g.B, W = g.W, Hh = g.Hh, S = g.S;
    return {
        {-o, B, -o - L, B},
        {-o, Hh, -o - L, Hh},
        {-o, S - B, -o - L, S - B},
        {W + o, B, W + o + L, B},
        {W + o, Hh, W + o + L, Hh},
        {W + o, S - B, W + o + L, S - B},
        {B, -o, B, -o - L},
        {W - B, -o, W - B, -o - L},
        {B, S + o, B, S + o + L},
        {W - B, S + o, W - B, S + o + L},
    };
}

// Ten strokes pointing inwards from the corners and the spine ends of the
// vertical spread widened by the extra space.
std::vector<Line> verExternalCutMarks(const VerGeometry& g)
{
    const double E = g.E, L = g.L, W = g.W, Hh = g.Hh, S = g.S;
    return {
        {-E, -E, -E, -E + L},
        {-E, -E, -E + L, -E},
        {-E, Hh, -E + L, Hh},
        {-E, S + E, -E + L, S + E},
        {-E, S + E, -E, S + E - L},
        {W + E, -E, W + E, -E + L},
        {W + E, -E, W + E - L, -E},
        {W + E, Hh, W + E - L, Hh},
        {W + E, S + E, W + E - L, S + E},
        {W + E, S + E, W + E, S + E - L},
    };
}

} // namespace

void drawSideMarks(PdfEngine& pdf, const BookGeometry& g, const CentrePinOptions& o,
                   const QString& description, const SheetSide& side)
{
    if (o.sec_mark && side.startsSection()) {
        // The markers step up the spine from section to section.
        const double y = side.section * g.T;
        drawMarker(pdf, o, {g.S / 2, y, g.S / 2, y + g.T});
    }

    if (!o.cut_marks && value(o.bleed) <= 0)
        return;

    writeSlug(pdf, o, description, side, g.B + num::val(Module1::mm(2)), o.cut_marks ? -8 : 3);
    strokeLines(pdf, o.cut_color, cutMarks(g));
    if (o.ecut_marks)
        strokeLines(pdf, o.ecut_color, externalCutMarks(g));
}

void drawVerSideMarks(PdfEngine& pdf, const VerGeometry& g, const CentrePinOptions& o,
                      const QString& description, const SheetSide& side, double& marker)
{
    if (o.sec_mark && side.startsSection()) {
        // The markers step along the spine from section to section.
        drawMarker(pdf, o, {marker, g.S / 2, marker + g.Q, g.S / 2});
        marker += g.Q;
    }
    if (!o.cut_marks)
        return;
    writeSlug(pdf, o, description, side, g.B + num::val(Module1::mm(2)), -8);
    strokeLines(pdf, o.cut_color, verCutMarks(g));
    if (o.ecut_marks)
        strokeLines(pdf, o.ecut_color, verExternalCutMarks(g));
}

} // namespace book
