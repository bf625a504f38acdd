#include "marks/add_text/AddTextWriter.h"

#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Module1_words.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "marks/shapes/ShapesWriter.h"
#include "marks/shared/GradientStops.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <random>

namespace add_text {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
bool isNone(const QString& c) { return same(c, "none"); }
bool isRandom(const QString& c) { return same(c, "random"); }

long long whole(const QString& text) { return static_cast<long long>(std::trunc(num::val(text))); }

QString countText(double count) { return num::plain(count); }

QString placeholders(QString t, const PageContext& ctx)
{
    const auto cs = Qt::CaseInsensitive;
    t.replace(QStringLiteral("[filename]"), ctx.inName, cs);
    t.replace(QStringLiteral("[outfile]"), ctx.outName, cs);
    t.replace(QStringLiteral("[date]"), Module1::current_date_string(), cs);
    // "[pageof]" first would be the safer order, but "[page]" never matches
    // inside "[pageof]" (its closing bracket differs).
    t.replace(QStringLiteral("[page]"), QString::number(ctx.inputPage), cs);
    t.replace(QStringLiteral("[pageof]"),
              QString::number(ctx.inputPage) + QStringLiteral(" of ") + countText(ctx.pageCount), cs);
    return t;
}

QString padded(long long n, long long digits)
{
    const QString body = QString::number(n < 0 ? -n : n);
    const QString filled = digits > body.size() ? QString(int(digits - body.size()), QLatin1Char('0')) + body : body;
    return n < 0 ? QLatin1Char('-') + filled : filled;
}

QString fieldOf(const QString& line, long long f)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    return f >= 1 && f <= fields.size() ? fields[int(f - 1)] : QString();
}

std::vector<double> components(const QString& colour) { return shapes::components(colour); }

// The characters of a line, one text each (surrogate pairs kept together).
QStringList characters(const QString& line)
{
    QStringList out;
    for (char32_t u : line.toUcs4())
        out << QString::fromUcs4(&u, 1);
    return out;
}

// One stamp line's drawing state.
struct Line
{
    QString text;
    double x = 0, y = 0;
    QString align;
    double width = 0;
    double size = 0;
    double step = 0;
    uint32_t style = 0;
};

struct Stamper
{
    PdfEngine& pdf;
    const AddTextOptions& o;
    ExtGState gs;

    void setFont(const Line& l, double size) { pdf.SetFont(o.font_name, l.style, size, true, 39); }

    double kernDistance() const { return shapes::toPoints(o.p_kern, o.unit, false); }

    double measure(Line& l)
    {
        if (!o.p_kern.isEmpty())
            return double(characters(l.text).size()) * kernDistance();
        if (l.step == 0)
            return pdf.GetTextWidth(l.text);
        double w = 0;
        double size = l.size;
        for (const QString& c : characters(l.text)) {
            w += pdf.GetTextWidth(c);
            size += l.step;
            setFont(l, size);
        }
        setFont(l, l.size);
        return w;
    }

    void place(const Line& l)
    {
        pdf.TranslateCoords(l.x, l.y);
        pdf.RotateCoords(num::val(o.rot), 0, 0);
        if (same(l.align, "centre"))
            pdf.TranslateCoords(-l.width / 2, 0);
        else if (same(l.align, "right"))
            pdf.TranslateCoords(-l.width, 0);
    }

    void opacity()
    {
        gs.FillAlpha = num::val(o.fill_opacity) / 100;
        gs.StrokeAlpha = num::val(o.stroke_opacity) / 100;
        pdf.SetExtGState(pdf.CreateExtGState(gs));
    }

    // Whole-line, stepped or kerned writing at the origin.
    void write(Line& l)
    {
        double size = l.size;
        if (o.p_kern.isEmpty()) {
            if (l.step == 0) {
                pdf.WriteText(0, 0, l.text);
                return;
            }
            double pen = 0;
            for (const QString& c : characters(l.text)) {
                pdf.WriteText(pen, 0, c);
                pen += pdf.GetTextWidth(c);
                size += l.step;
                setFont(l, size);
            }
            return;
        }
        const double kern = kernDistance();
        double pen = 0;
        for (const QString& c : characters(l.text)) {
            const double w = pdf.GetTextWidth(c);
            switch (o.kern_align) {
            case 0: pdf.WriteText(pen, 0, c); break;
            case 1: pdf.WriteText(pen - w / 2, 0, c); break;
            case 2: pdf.WriteText(pen - w, 0, c); break;
            default: break;
            }
            pen += kern;
            if (l.step != 0) {
                size += l.step;
                setFont(l, size);
            }
        }
    }

    static int drawMode(bool fillNone, bool strokeNone)
    {
        return fillNone ? 1 : strokeNone ? 0 : 2;
    }

    void solid(Line& l)
    {
        const bool fNone = isNone(o.text_col), sNone = isNone(o.stroke_col);
        // Neither fill nor outline: nothing to paint.
        if (fNone && sNone)
            return;
        if (!isRandom(o.text_col) && !isRandom(o.stroke_col)) {
            if (!fNone)
                pdf.SetFillColor(components(o.text_col));
            if (!sNone)
                pdf.SetStrokeColor(components(o.stroke_col));
            place(l);
            pdf.SetTextDrawMode(drawMode(fNone, sNone));
            opacity();
            pdf.SetLineWidth(num::val(o.stroke_width));
            write(l);
            return;
        }
        place(l);
        pdf.SetTextDrawMode(drawMode(fNone, sNone));
        opacity();
        pdf.SetLineWidth(num::val(o.stroke_width));
        std::mt19937 rng{std::random_device{}()};
        auto draw = [&rng] {
            std::uniform_int_distribution<int> cmy(0, 10), k(0, 3);
            const double c = cmy(rng) / 10.0, m = cmy(rng) / 10.0, y = cmy(rng) / 10.0;
            return std::vector<double>{c, m, y, k(rng) / 10.0};
        };
        double pen = 0, size = l.size;
        const double kern = o.p_kern.isEmpty() ? 0 : kernDistance();
        for (const QString& c : characters(l.text)) {
            pdf.SetFillColor(isRandom(o.text_col) ? draw() : components(o.text_col));
            pdf.SetStrokeColor(isRandom(o.stroke_col) ? draw() : components(o.stroke_col));
            pdf.WriteText(pen, 0, c);
            if (o.p_kern.isEmpty()) {
                pen += pdf.GetTextWidth(c);
                if (l.step != 0) {
                    size += l.step;
                    setFont(l, size);
                }
            } else {
                pen += kern;
            }
        }
    }

    void gradientFill(Line& l)
    {
        const double a = num::val(o.rot);
        const double s = Module1::sin_deg(a), c = Module1::cos_deg(a);
        const double W = l.width;
        // Gradient axis: along the baseline for "0" and "180", else across it
        // from the descent line up.
        double sx = l.x, sy = l.y, rx = W * c, ry = W * s;
        if (o.ang_rad == QLatin1String("0") || o.ang_rad == QLatin1String("180")) {
            if (same(l.align, "centre")) {
                sx = l.x - c * W / 2;
                sy = l.y - s * W / 2;
            } else if (same(l.align, "right")) {
                sx = l.x - c * W;
                sy = l.y - s * W;
            }
        } else {
            const double d = pdf.GetDescent();
            sx = l.x + d * s;
            sy = l.y - d * c;
            rx = -l.size * s;
            ry = l.size * c;
        }
        std::vector<int> shadings;
        if (o.linear) {
            if (const auto walk = gradient::linearWalk(o.ang_rad))
                shadings = gradient::axialChain(pdf, o.stops, *walk, sx, sy, rx, ry,
                                                o.ang_rad == QLatin1String("0")
                                                    ? gradient::Extend::FirstSegment
                                                    : gradient::Extend::None);
        } else {
            double cx = l.x, cy = l.y;
            if (same(l.align, "left")) {
                cx = l.x + c * W / 2;
                cy = l.y + s * W / 2;
            } else if (same(l.align, "right")) {
                cx = l.x - c * W / 2;
                cy = l.y - s * W / 2;
            }
            shadings = gradient::radialChain(pdf, o.stops, cx, cy, W / 2, W / 2,
                                             gradient::Extend::FirstSegment);
        }
        // The glyphs of the line become the clip the shadings are painted through.
        place(l);
        if (!isNone(o.stroke_col)) {
            pdf.SetStrokeColor(components(o.stroke_col));
            pdf.SetLineWidth(num::val(o.stroke_width));
            pdf.SetTextDrawMode(5);
        } else {
            pdf.SetTextDrawMode(7);
        }
        opacity();
        write(l);
        for (int h : shadings)
            pdf.ApplyShading(h);
    }

    void stampPage(const PageContext& ctx, double pgW, double pgH, uint32_t* style, int* dataRow)
    {
        const QString text = composeStamp(o, ctx, dataRow);
        const Anchor a = lineAnchor(o, ctx.inputPage, pgW, pgH);
        Line l;
        l.x = a.x;
        l.y = a.y;
        l.align = a.align;
        l.size = num::val(o.text_size);
        l.step = num::val(o.increase_by);
        *style = styleWord(o.font_type, *style);
        l.style = *style;
        setFont(l, l.size);
        const QStringList lines = text.split(QLatin1Char('$'));
        const double lead = o.p_lead.isEmpty() ? 0 : shapes::toPoints(o.p_lead, o.unit, false);
        for (const QString& line : lines) {
            l.text = line;
            l.size = num::val(o.text_size);
            setFont(l, l.size);
            l.width = measure(l);
            pdf.SaveGraphicState();
            if (o.linear || o.radial)
                gradientFill(l);
            else
                solid(l);
            pdf.RestoreGraphicState();
            l.y -= lead;
        }
    }
};

} // namespace

QString outputPath(const QString& input)
{
    const QFileInfo fi(input);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral("_text.pdf"));
}

QString composeStamp(const AddTextOptions& o, const PageContext& ctx, int* dataRow)
{
    QString t;
    if (!o.prefix_text.isEmpty())
        t = placeholders(o.prefix_text, ctx);
    if (!o.num_start.isEmpty()) {
        if (o.digits == QLatin1String("R") || o.digits == QLatin1String("r")) {
            t += Module1::roman(ctx.page_no, o.digits);
            if (o.of_pages)
                t += QStringLiteral(" of ") + Module1::roman(static_cast<long long>(std::trunc(ctx.pageCount)), o.digits);
        } else if (o.of_pages) {
            t += QString::number(ctx.page_no) + QStringLiteral(" of ") + countText(ctx.pageCount);
        } else {
            t += padded(ctx.page_no, std::clamp<long long>(whole(o.digits), 0, kMaxDigits));
        }
    }
    if (!o.filedata.isEmpty()) {
        if (!o.num_start.isEmpty())
            t += QLatin1Char(' ');
        const long long f = whole(o.field);
        if (!o.d_page.isEmpty()) {
            const qsizetype k = o.filepage.indexOf(ctx.page_no);
            if (k >= 0 && k < o.filedata.size())
                t += fieldOf(o.filedata[k], f);
        } else if (dataRow && *dataRow < o.filedata.size()) {
            t += fieldOf(o.filedata[*dataRow], f);
            ++*dataRow;
        }
    }
    if (!o.suffix_text.isEmpty())
        t += placeholders(o.suffix_text, ctx);
    return t;
}

namespace {

// One coordinate of the anchor: empty = the middle; negative, or typed with a
// "-" ("-0" = the far edge), measured from the far edge.
double anchorCoord(QString t, bool mirrored, double extent, const QString& unit)
{
    if (t.isEmpty())
        return extent / 2;
    if (mirrored)
        t = t.startsWith(QLatin1Char('-')) ? t.mid(1) : QLatin1Char('-') + t;
    double v = shapes::toPoints(t, unit, true);
    if (v < 0 || t.startsWith(QLatin1Char('-')))
        v += extent;
    return v;
}

} // namespace

Anchor lineAnchor(const AddTextOptions& o, long long inputPage, double pgW, double pgH)
{
    Anchor a;
    a.align = o.text_align;
    const bool even = inputPage % 2 == 0;
    const bool flipY = even && same(o.pg_no, "Bottom,Top");
    const bool flipX = even && same(o.pg_no, "Right,Left") && !o.p_x.isEmpty();
    a.y = anchorCoord(o.p_y, flipY, pgH, o.unit);
    a.x = anchorCoord(o.p_x, flipX, pgW, o.unit);
    if (flipX) {
        if (same(a.align, "left"))
            a.align = QStringLiteral("Right");
        else if (same(a.align, "right"))
            a.align = QStringLiteral("Left");
    }
    return a;
}

uint32_t styleWord(const QString& fontType, uint32_t previous)
{
    if (fontType == QLatin1String("Normal"))
        return 0x500;
    if (fontType == QLatin1String("Bold"))
        return 0x2BC00000;
    if (fontType == QLatin1String("Italic"))
        return 1;
    if (fontType == QLatin1String("BoldItalic"))
        return 0x2BC00001;
    return previous;
}

Selection selection(const AddTextOptions& o, int pageCount)
{
    Selection s;
    const QString list = pagerange::expand(o.pg_no, pageCount, pagerange::Flavour::Full);
    s.all = list.contains(QLatin1Char('-'));
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const long long n = item.trimmed().toLongLong(&ok);
        if (ok)
            s.pages.insert(n);
    }
    return s;
}

bool quantityMode(const AddTextOptions& o)
{
    return o.selected && !o.pg_no.contains(QLatin1Char(',')) && !o.pg_no.contains(QLatin1Char('-'))
           && !o.pg_qty.isEmpty();
}

QString colourProblem(const AddTextOptions& o)
{
    if (o.linear || o.radial)
        return {};
    if (same(o.text_col, "gradient"))
        return QStringLiteral("The text colour is \"Gradient\" but no gradient (Linear or Radial) "
                              "is set up; choose another text colour.");
    if (o.text_col.trimmed().isEmpty())
        return QStringLiteral("The text colour has no value; choose the text colour again.");
    if (same(o.stroke_col, "gradient") || o.stroke_col.trimmed().isEmpty())
        return QStringLiteral("The stroke colour has no value; choose the stroke colour again.");
    return {};
}

Outcome writeDocument(PdfEngine& pdf, const QString& input, const AddTextOptions& o)
{
    Outcome r;
    r.out = outputPath(input);
    const QString name = QFileInfo(input).fileName();
    pdf.TakeNotes(); // notes of earlier work are not this run's
    const int inCount = window_kit::openPages(pdf, input, r.problem);
    if (inCount == 0)
        return r;
    const bool quantity = quantityMode(o);
    double pageCount = inCount;
    const long long repeated = quantity ? whole(o.pg_no) : 0;
    if (quantity) {
        pageCount = num::val(o.pg_qty);
        if (repeated < 1 || repeated > inCount) {
            r.problem = name + QStringLiteral(" has no page ") + o.pg_no.trimmed()
                        + QStringLiteral(" to repeat (it has ") + QString::number(inCount)
                        + QStringLiteral(" pages).");
            return r;
        }
    }
    const Selection chosen = selection(o, int(std::trunc(pageCount)));
    long long page_no = 0;
    if (!o.num_start.isEmpty())
        page_no = static_cast<long long>(std::trunc(num::val(o.num_start) - 1));
    pdf.CreateNewPDF(r.out);
    pdf.SetGStateFlags(1024, false);
    // Templates belong to the output document: the repeated page is taken
    // once it exists.
    int tpl = -1;
    window_kit::DisplayedSize size;
    auto take = [&](long long page) {
        tpl = pdf.ImportPage(int(page));
        size = window_kit::displayedSize(pdf, int(page));
        if (size.rotation > 0)
            tpl = pdf.RotateTemplate(tpl, size.rotation, false);
    };
    if (quantity)
        take(repeated);
    Stamper st{pdf, o, {}};
    uint32_t style = 0;
    int dataRow = 0;
    PageContext ctx;
    ctx.inName = name;
    ctx.outName = QFileInfo(r.out).fileName();
    ctx.pageCount = pageCount;
    try {
    for (long long i = 1; double(i) <= pageCount; ++i) {
        if (!quantity)
            take(i);
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(size.w);
        pdf.SetPageHeight(size.h);
        pdf.PlaceTemplateEx(tpl, 0, 0, size.w, size.h);
        const bool stamped = quantity || chosen.all || chosen.pages.contains(i);
        if (stamped) {
            ++page_no;
            ctx.inputPage = i;
            ctx.page_no = page_no;
            st.stampPage(ctx, size.w, size.h, &style, &dataRow);
        } else if (!o.only_selected) {
            ++page_no;
        }
    }
    } catch (const std::exception& ex) {
        // No half-written document stays behind in the engine.
        pdf.FreePDF();
        r.problem = QStringLiteral("Unable to stamp ") + name + QStringLiteral(": ")
                    + QString::fromUtf8(ex.what());
        return r;
    }
    r.page_no = page_no;
    if (pageCount < 1) {
        pdf.FreePDF();
        r.problem = QStringLiteral("No page to write for ") + name + QStringLiteral(" (quantity ")
                    + o.pg_qty + QStringLiteral(").");
        return r;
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

} // namespace add_text
