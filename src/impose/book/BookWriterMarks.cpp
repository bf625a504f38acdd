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
    pdf.SetStrokeColor(cmyk(colour));
    pdf.SetLineWidth(0.5);
    for (const Line& l : lines) {
        pdf.MoveTo(l.x1, l.y1);
        pdf.LineTo(l.x2, l.y2);
    }
    pdf.StrokePath();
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

void drawMarks(PdfEngine& pdf, const BookGeometry& g, const CentrePinOptions& o,
               const QString& description, const SheetSide& side);

} // namespace

void drawSideMarks(PdfEngine& pdf, const BookGeometry& g, const CentrePinOptions& o,
                   const QString& description, const SheetSide& side)
{
    pdf.SaveGraphicState();
    drawMarks(pdf, g, o, description, side);
    pdf.RestoreGraphicState();
}

namespace {

void drawMarks(PdfEngine& pdf, const BookGeometry& g, const CentrePinOptions& o,
               const QString& description, const SheetSide& side)
{
    if (o.sec_mark && side.startsSection()) {
        // The markers step up the spine from section to section.
        const double y = side.section * g.T;
        pdf.SetLineWidth(points(o.sm_width));
        if (o.scut_color.compare("None", Qt::CaseInsensitive) != 0)
            pdf.SetStrokeColor(cmyk(o.scut_color));
        pdf.MoveTo(g.S / 2, y);
        pdf.LineTo(g.S / 2, y + g.T);
        pdf.StrokePath();
    }

    if (!o.cut_marks && value(o.bleed) <= 0)
        return;

    pdf.SetFont(Module1::default_font, 1280, 7, true, 39);
    pdf.SetFillColor(cmyk(o.cut_color));
    const QString line = description + "     Section : " + QString::number(side.section + 1)
        + "   Sheet : " + QString::number(side.side + 1);
    pdf.WriteText(g.B + num::val(Module1::mm(2)), o.cut_marks ? -8 : 3, line);

    strokeLines(pdf, o.cut_color, cutMarks(g));
    if (o.ecut_marks)
        strokeLines(pdf, o.ecut_color, externalCutMarks(g));
}

} // namespace

} // namespace book
