#include "marks/shapes/ShapesWriter.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "marks/shared/GradientStops.h"
#include "marks/shared/GradientStyle.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace shapes {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

bool isNone(const QString& colour) { return same(colour, "none"); }

double unitFactor(const QString& unit)
{
    if (same(unit, "in"))
        return 72;
    if (same(unit, "mm"))
        return 72 / 25.4;
    if (same(unit, "cm"))
        return 72 / 2.54;
    if (same(unit, "pt"))
        return 1;
    return 0;
}

double pts(double v, const QString& unit, bool keepSign)
{
    double p = Module1::round_decimal(v * unitFactor(unit), 2);
    return keepSign ? p : std::abs(p);
}

// The anchor rule: empty = middle of the page, "-" measured from the far edge.
double anchorCoord(const QString& text, double extent, const QString& unit)
{
    if (text.isEmpty())
        return extent / 2;
    double v = pts(num::val(text), unit, true);
    if (text.startsWith(QLatin1Char('-')))
        v += extent;
    return v;
}

double fractionOf(QChar c, QChar mid, QChar far)
{
    c = c.toUpper();
    return c == mid ? 0.5 : c == far ? 1.0 : 0.0;
}
double fx(const QString& ali) { return ali.isEmpty() ? 0 : fractionOf(ali.front(), 'C', 'R'); }
double fy(const QString& ali) { return ali.isEmpty() ? 0 : fractionOf(ali.back(), 'C', 'T'); }

void setAlpha(PdfEngine& pdf, ExtGState& rec, const QString& fill, const QString& stroke)
{
    rec.FillAlpha = num::val(fill) / 100;
    rec.StrokeAlpha = num::val(stroke) / 100;
    pdf.SetExtGState(pdf.CreateExtGState(rec));
}

// The value of item `i` of a split style string.
QString item(const QStringList& items, int i)
{
    return i < items.size() ? items[i].section(QLatin1Char('@'), 1, 1) : QString();
}

void place(PdfEngine& pdf, const Geometry& g, const QString& ali)
{
    pdf.TranslateCoords(g.x, g.y);
    pdf.RotateCoords(g.angle, 0, 0);
    if (fx(ali) != 0)
        pdf.TranslateCoords(-g.w * fx(ali), 0);
    if (fy(ali) != 0)
        pdf.TranslateCoords(0, -g.h * fy(ali));
}

// The outline of a gradient-filled shape, painted with `mode` (10: path only).
void gradientOutline(PdfEngine& pdf, int lbc, const Geometry& g, int mode)
{
    switch (lbc) {
    case 0:
    case 1:
        pdf.RoundRect(0, 0, g.w, g.h, g.radius, mode);
        break;
    case 2:
        pdf.DrawCircle(g.w / 2, g.w / 2, g.w / 2, mode);
        break;
    case 3:
        pdf.DrawArcEx(g.w / 2, g.h / 2, g.w, g.h, 0, 360);
        if (mode != 10)
            pdf.ClosePath(mode);
        break;
    case 4:
        pdf.Triangle(0, 0, g.w, 0, g.w / 2, g.h, mode);
        break;
    default:
        break;
    }
}

void linearShadings(PdfEngine& pdf, const Geometry& g, const ShapesOptions& o,
                    const QStringList& style, std::vector<int>& list)
{
    const QString angle = item(style, 3);
    const bool horizontal = angle == QLatin1String("0") || angle == QLatin1String("180");
    const Axis a = gradientAxis(g, o.ali, horizontal);
    if (const auto walk = gradient::linearWalk(angle))
        list = gradient::axialChain(pdf, gradient::parseStops(item(style, 4), '*'), *walk, a.sx,
                                    a.sy, a.ex - a.sx, a.ey - a.sy, gradient::Extend::None);
}

void radialShadings(PdfEngine& pdf, const Geometry& g, const ShapesOptions& o,
                    const QStringList& style, std::vector<int>& list)
{
    double cx = 0, cy = 0;
    radialCentre(g, o.ali, &cx, &cy);
    const double base = num::val(o.ang_rad) * g.w / 2;
    list = gradient::radialChain(pdf, gradient::parseStops(item(style, 4), '*'), cx, cy, base,
                                 base, gradient::Extend::FirstSegment);
}

void gradientBranch(PdfEngine& pdf, const Geometry& g, const ShapesOptions& o,
                    const QStringList& style, double pgH, ExtGState& rec)
{
    // Shadings are made in the coordinates before the placement: the engine
    // keeps them where they were computed.
    std::vector<int> list;
    if (item(style, 0) == QLatin1String("1"))
        linearShadings(pdf, g, o, style, list);
    else
        radialShadings(pdf, g, o, style, list);
    place(pdf, g, o.ali);
    pdf.SaveGraphicState();
    gradientOutline(pdf, o.lbc, g, 10);
    pdf.ClipPath(1, 10);
    const QString fillOpacity = item(style, 8);
    const QString strokeOpacity = item(style, 9);
    setAlpha(pdf, rec, fillOpacity, strokeOpacity);
    for (int h : list)
        pdf.ApplyShading(h);
    pdf.RestoreGraphicState();
    // The outline, when the shape has a stroke colour, over the gradient.
    const QString stroke = item(style, 6);
    if (isNone(stroke) || o.lbc < 0 || o.lbc > 4)
        return;
    pdf.SetStrokeColor(components(stroke));
    const Dash d = dashPattern(o, pgH);
    pdf.SetLineDashPattern(d.pattern, d.phase);
    setAlpha(pdf, rec, fillOpacity, strokeOpacity);
    pdf.SetLineWidth(num::val(item(style, 7)));
    gradientOutline(pdf, o.lbc, g, 4);
}

void plainBranch(PdfEngine& pdf, const Geometry& g, const ShapesOptions& o, double pgH,
                 ExtGState& rec)
{
    if (isNone(o.fill_col))
        pdf.SetFillColor(uint32_t(0));
    else
        pdf.SetFillColor(components(o.fill_col));
    if (isNone(o.stroke_col))
        pdf.SetStrokeColor(uint32_t(0));
    else
        pdf.SetStrokeColor(components(o.stroke_col));
    const Dash d = dashPattern(o, pgH);
    pdf.SetLineDashPattern(d.pattern, d.phase);
    place(pdf, g, o.ali);
    setAlpha(pdf, rec, o.fill_opacity, o.stroke_opacity);
    pdf.SetLineWidth(num::val(o.p_t));
    const int mode = paintMode(o.fill_col, o.stroke_col);
    if (o.lbc == 0) {
        pdf.MoveTo(0, 0);
        pdf.LineTo(g.w, 0);
        pdf.StrokePath();
        return;
    }
    if (mode == 0)
        return;
    switch (o.lbc) {
    case 1:
        pdf.RoundRect(0, 0, g.w, g.h, g.radius, mode);
        break;
    case 2:
        pdf.DrawArcEx(g.w / 2, g.h / 2, g.w, g.w, 0, 360);
        pdf.ClosePath(mode);
        break;
    case 3:
        pdf.DrawArcEx(g.w / 2, g.h / 2, g.w, g.h, 0, 360);
        pdf.ClosePath(mode);
        break;
    case 4:
        pdf.Triangle(0, 0, g.w, 0, g.w / 2, g.h, 10);
        pdf.ClosePath(mode);
        break;
    default:
        break;
    }
}

} // namespace

QString outputPath(const QString& input)
{
    const QFileInfo fi(input);
    QString name = fi.fileName();
    const qsizetype at = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.truncate(at);
    return fi.dir().filePath(name + QStringLiteral("_shapes.pdf"));
}

QString colourProblem(const ShapesOptions& o)
{
    static const QRegularExpression colour(QStringLiteral("^[-+]?(\\d|\\.\\d)"));
    auto bad = [](const QString& t) { return !same(t, "none") && !colour.match(t).hasMatch(); };
    auto message = [](const QString& field, const QString& t) {
        return field + QStringLiteral(": \"") + t
               + QStringLiteral("\" is not a colour. Please choose a colour, or Custom again.");
    };
    const bool gradientFill = same(o.fill_col, "gradient");
    if (!gradientFill && bad(o.fill_col))
        return message(QStringLiteral("Fill Colour"), o.fill_col);
    if (bad(o.stroke_col))
        return message(QStringLiteral("Stroke Colour"), o.stroke_col);
    if (gradientFill) {
        const auto stops =
            gradient::parseStops(gradient::styleItem(o.gradient, 4), QLatin1Char('*'));
        for (qsizetype i = 0; i < stops.size(); ++i)
            if (bad(stops[i].colour))
                return message(QStringLiteral("Gradient stop ") + QString::number(i + 1),
                               stops[i].colour);
    }
    return {};
}

QSet<int> selectedPages(const QString& pageText)
{
    QSet<int> pages;
    for (QStringView f : QStringView(pageText).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = f.trimmed().toInt(&ok);
        if (ok)
            pages.insert(n);
    }
    return pages;
}

bool pageSelected(const QString& pageText, int page) { return selectedPages(pageText).contains(page); }

double toPoints(const QString& text, const QString& unit, bool keepSign)
{
    return pts(num::val(text), unit, keepSign);
}

Geometry geometry(const ShapesOptions& o, double pgW, double pgH)
{
    Geometry g;
    const QString& u = o.unit;
    g.x = anchorCoord(o.p_x1, pgW, u);
    g.y = anchorCoord(o.p_y1, pgH, u);
    g.radius = toPoints(o.p_r, u, true);
    switch (o.lbc) {
    case 0:
        if (!o.p_a.isEmpty()) {
            g.w = toPoints(o.p_x2, u, true);
            g.h = toPoints(o.p_y2, u, true);
            g.angle = num::val(o.p_a);
        } else {
            const double x2 = anchorCoord(o.p_x2, pgW, u);
            const double y2 = anchorCoord(o.p_y2, pgH, u);
            const double dx = x2 - g.x, dy = y2 - g.y;
            if (dx == 0 && dy == 0)
                g.angle = 0; // a line ending on its anchor: no direction
            else if (dx == 0)
                g.angle = dy > 0 ? 90 : -90;
            else
                g.angle = std::atan(dy / dx) * 57.29577951308232 + (g.x > x2 ? 180 : 0);
            g.w = std::sqrt(dx * dx + dy * dy);
            g.h = num::val(o.p_t);
        }
        break;
    case 1:
        g.w = toPoints(o.p_x2, u, true);
        g.h = toPoints(o.p_y2, u, true);
        g.angle = num::val(o.p_a);
        break;
    case 2:
        g.w = 2 * toPoints(o.p_x2, u, false);
        g.h = g.w;
        break;
    case 3:
        g.w = toPoints(o.p_x2, u, false);
        g.h = toPoints(o.p_y2, u, false);
        break;
    case 4:
        g.w = toPoints(o.p_x2, u, false);
        g.h = toPoints(o.p_y2, u, false);
        g.angle = num::val(o.p_a);
        break;
    default:
        g = Geometry{};
        break;
    }
    return g;
}

int copyCount(const ShapesOptions& o)
{
    const double limit = num::val(o.r_n) + 1;
    return limit < 1 ? 0 : int(std::floor(limit));
}

Dash dashPattern(const ShapesOptions& o, double pgH)
{
    if (!o.dash || o.dash_string.isEmpty())
        return {};
    const QStringList commas = o.dash_string.split(QLatin1Char(','));
    const QStringList a = commas.value(0).split(QLatin1Char(' '));
    const double len = toPoints(a.value(0), o.unit, false);
    const QString gap = a.value(1) == QLatin1String("?")
                            ? num::plain(pgH - 2 * len)
                            : num::plain(toPoints(a.value(1), o.unit, false));
    Dash d;
    d.pattern = num::plain(len) + QLatin1Char(' ') + gap;
    d.phase = int(std::trunc(toPoints(commas.value(1), o.unit, false)));
    return d;
}

int paintMode(const QString& fill, const QString& stroke)
{
    const bool f = !isNone(fill), s = !isNone(stroke);
    return f && s ? 5 : f ? 3 : s ? 4 : 0;
}

std::vector<double> components(const QString& colour)
{
    const QStringList f = colour.split(QLatin1Char(' '));
    std::vector<double> c(4, 0.0);
    for (int i = 0; i < 4 && i < f.size(); ++i)
        c[size_t(i)] = num::val(f[i]);
    return c;
}

Axis gradientAxis(const Geometry& g, const QString& ali, bool horizontal)
{
    return gradient::gradientAxis({g.x, g.y, g.w, g.h, g.angle}, fx(ali), fy(ali), horizontal);
}

void radialCentre(const Geometry& g, const QString& ali, double* cx, double* cy)
{
    gradient::radialCentre({g.x, g.y, g.w, g.h, g.angle}, fx(ali), fy(ali), cx, cy);
}

void drawShapes(PdfEngine& pdf, const ShapesOptions& o, double pgW, double pgH)
{
    ExtGState rec;
    pdf.SaveGraphicState();
    const bool gradientFill = same(o.fill_col, "gradient");
    const QString style = gradientFill ? o.gradient : QString();
    const bool gradientBranchOn = style.left(6).compare(QLatin1String("linear"),
                                                        Qt::CaseInsensitive) == 0;
    // The settings are a snapshot: every copy has the same geometry and style.
    const QStringList items = style.split(QLatin1Char('%'));
    const Geometry g = geometry(o, pgW, pgH);
    const double stepX = toPoints(o.r_x, o.unit, true), stepY = toPoints(o.r_y, o.unit, true);
    const int copies = copyCount(o);
    for (int i = 1; i <= copies; ++i) {
        pdf.SaveGraphicState();
        if (gradientBranchOn)
            gradientBranch(pdf, g, o, items, pgH, rec);
        else
            plainBranch(pdf, g, o, pgH, rec);
        pdf.RestoreGraphicState();
        pdf.TranslateCoords(stepX, stepY);
    }
    pdf.RestoreGraphicState();
}

Outcome writeDocument(PdfEngine& pdf, const QString& input, const ShapesOptions& o)
{
    Outcome r;
    r.out = outputPath(input);
    const QString name = QFileInfo(input).fileName();
    pdf.TakeNotes(); // notes of earlier work are not this run's
    const int n = window_kit::openPages(pdf, input, r.problem);
    if (n == 0)
        return r;
    pdf.CreateNewPDF(r.out);
    const QSet<int> chosen = selectedPages(pagerange::expand(o.pages, n, pagerange::Flavour::Full));
    for (int i = 1; i <= n; ++i) {
        int tpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(s.w);
        pdf.SetPageHeight(s.h);
        if (s.rotation > 0)
            tpl = pdf.RotateTemplate(tpl, s.rotation, false);
        pdf.PlaceTemplateEx(tpl, 0, 0, s.w, s.h);
        if (chosen.contains(i))
            drawShapes(pdf, o, s.w, s.h);
    }
    if (!pdf.CloseFile()) {
        pdf.FreePDF();
        r.problem = QStringLiteral("Unable to write ") + QFileInfo(r.out).fileName()
                    + QLatin1Char('\r') + pdf.LastError().text;
        return r;
    }
    pdf.FreePDF();
    r.ok = true;
    r.notes = pdf.TakeNotes();
    return r;
}

} // namespace shapes
