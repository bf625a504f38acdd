// The margin writer and the set-size writer.
#include "pages/resize/ResizeCommon.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <QFileInfo>

namespace page_resize {

using namespace detail;

namespace {

bool is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool measuredCode(const QString& field)
{
    return field.startsWith(QLatin1Char('W'), Qt::CaseInsensitive)
           || field.startsWith(QLatin1Char('M'), Qt::CaseInsensitive);
}

// The white space kept on an aligned side: the length after the first "+".
double keptSpace(const QString& field)
{
    const qsizetype plus = field.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return 0;
    return absPoints(field.mid(plus + 1).section(QLatin1Char('+'), 0, 0));
}

void drawStrips(PdfEngine& pdf, const Fill& fill, double L, double R, double B, double T, double W,
                double H)
{
    if (!fill.draw)
        return;
    const double PW = L + W + R, PH = B + H + T;
    pdf.SetFillColor(std::vector<double>(fill.cmyk.begin(), fill.cmyk.end()));
    if (L > 0)
        pdf.Rectangle(0, 0, L, PH, 3);
    if (R > 0)
        pdf.Rectangle(L + W, 0, R, PH, 3);
    if (B > 0)
        pdf.Rectangle(0, 0, PW, B, 3);
    if (T > 0)
        pdf.Rectangle(0, B + H, PW, T, 3);
}

void cutMarks(PdfEngine& pdf, double L, double B, double W, double H, double len)
{
    const double d = num::val(Module1::mm(1));
    pdf.SetStrokeColor(std::vector<double>{0, 0, 0, 1});
    auto line = [&](double x1, double y1, double x2, double y2) {
        pdf.MoveTo(x1, y1);
        pdf.LineTo(x2, y2);
    };
    line(L - d, B, L - d - len, B);
    line(L, B - d, L, B - d - len);
    line(L + W + d, B, L + W + d + len, B);
    line(L + W, B - d, L + W, B - d - len);
    line(L - d, B + H, L - d - len, B + H);
    line(L, B + H + d, L, B + H + d + len);
    line(L + W + d, B + H, L + W + d + len, B + H);
    line(L + W, B + H + d, L + W, B + H + d + len);
    pdf.StrokePath();
}

} // namespace

ResizeResult write_margins(const ResizeOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                           const ResizeHooks& hooks)
{
    Job job(pdf, pdfIn, resizedOutputFor(pdfIn), hooks);
    if (!job.openInput())
        return {false, resizedOutputFor(pdfIn), QStringLiteral("unreadable")};
    const int n = job.count;
    const QString* fields[] = {&opt.leftm, &opt.rightm, &opt.topm, &opt.bottomm};
    bool rotateCode = false, measured = false;
    for (const QString* f : fields) {
        rotateCode = rotateCode || is(*f, "R");
        measured = measured || measuredCode(*f);
    }
    if (rotateCode || measured) {
        const QString problem = marginTableProblem(n, pdfIn, measured, rotateCode);
        if (!problem.isEmpty())
            return job.refuse(problem);
    }
    QRandomGenerator random(QRandomGenerator::global()->generate());
    job.createOutput();
    pdf.SetGStateFlags(1024, false);
    const double T0 = signedPoints(opt.topm), B0 = signedPoints(opt.bottomm),
                 R0 = signedPoints(opt.rightm), L0 = signedPoints(opt.leftm);
    const double len = absPoints(opt.cut_mark_length);
    job.list = pagerange::expand(opt.pg_no, n, pagerange::Flavour::Full);
    const bool rightLeft = is(opt.pg_no, "Right,Left"), bottomTop = is(opt.pg_no, "Bottom,Top");
    const QString name = QFileInfo(pdfIn).fileName();

    for (int i = 1; i <= n; ++i) {
        const int tmpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        const double W = s.w, H = s.h;
        const QString align = (rotateCode || measured) ? Module1::pdf_align.value(i - 1) : QString();
        if (rotateCode && is(align, "ROTATE")) {
            pdf.Append();
            pdf.SetColorSpace(1);
            pdf.SetPageWidth(W);
            pdf.SetPageHeight(H);
            const double angle = Module1::pdf_angle.value(i - 1);
            if (angle != 0)
                pdf.RotateCoords(angle, 0, 0);
            pdf.PlaceTemplateEx(tmpl, 0, 0, W, H);
            continue;
        }
        if ((measured && is(align, "NONE")) || !job.chosen(opt, i)) {
            job.copyPage(tmpl, W, H);
            continue;
        }
        double L = L0, R = R0, B = B0, T = T0;
        const bool odd = i % 2 == 1;
        if (rightLeft) {
            R = signedPoints(odd ? opt.rightm : opt.leftm);
            L = signedPoints(odd ? opt.leftm : opt.rightm);
        }
        if (bottomTop) {
            T = signedPoints(odd ? opt.topm : opt.bottomm);
            B = signedPoints(odd ? opt.bottomm : opt.topm);
        }
        if (measured) {
            auto apply = [&](const QString& field, double& side, double m, bool named) {
                if (measuredCode(field))
                    side = named ? keptSpace(field) - m : -m;
            };
            const QString a = align.toUpper();
            apply(opt.leftm, L, Module1::pdf_left.value(i - 1), a.endsWith(QLatin1String("LEFT")));
            apply(opt.rightm, R, Module1::pdf_right.value(i - 1), a.endsWith(QLatin1String("RIGHT")));
            apply(opt.topm, T, Module1::pdf_top.value(i - 1), a.startsWith(QLatin1String("TOP")));
            apply(opt.bottomm, B, Module1::pdf_bottom.value(i - 1),
                  a.startsWith(QLatin1String("BOTTOM")));
        }
        const double PW = L + W + R;
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(PW);
        pdf.SetPageHeight(B + H + T);
        drawStrips(pdf, fillFor(opt.fill_col, random), L, R, B, T, W, H);
        pdf.PlaceTemplateEx(tmpl, L, B, W, H);
        if (len > 0)
            cutMarks(pdf, L, B, W, H, len);
        if (!opt.desc.isEmpty()) {
            pdf.SetFont(Module1::default_font, 1280, num::val(opt.font_size), true, 39);
            pdf.SetFillColor(std::vector<double>{0, 0, 0, 1});
            QString text = opt.desc;
            text.replace(QStringLiteral("[filename]"), name, Qt::CaseInsensitive);
            text.replace(QStringLiteral("[date]"), Module1::current_date_string(), Qt::CaseInsensitive);
            text.replace(QStringLiteral("[page]"), QString::number(i), Qt::CaseInsensitive);
            const double tw = pdf.GetTextWidth(text);
            pdf.WriteText((PW - tw) / 2, pdf.GetDescent() + num::val(Module1::mm(0.25)), text);
        }
    }
    return job.finish();
}

namespace {

// Lower-left corner of an old page on a new one for anchor 0..8; other
// indexes keep `previous`.
QPointF anchorOffset(int index, double dW, double dH, QPointF previous)
{
    if (index < 0 || index > 8)
        return previous;
    const int row = index / 3, column = index % 3;
    const double x = column == 0 ? 0 : column == 1 ? dW / 2 : dW;
    const double y = row == 0 ? dH : row == 1 ? dH / 2 : 0;
    return {x, y};
}

double targetSide(const QString& field, double own, double mx, double mn)
{
    if (field.isEmpty())
        return own;
    if (is(field, "max"))
        return mx;
    if (is(field, "min"))
        return mn;
    return absPoints(field);
}

} // namespace

ResizeResult write_set_size(const ResizeOptions& opt, SetSizeState& state, PdfEngine& pdf,
                            const QString& pdfIn, const ResizeHooks& hooks)
{
    Job job(pdf, pdfIn, resizedOutputFor(pdfIn), hooks);
    job.caption(QStringLiteral("Reading PDF"));
    if (!job.openInput())
        return {false, resizedOutputFor(pdfIn), QStringLiteral("unreadable")};
    const int n = job.count;
    if (opt.mixed_alignments) {
        const QString problem = marginTableProblem(n, pdfIn, false, false);
        if (!problem.isEmpty())
            return job.refuse(problem);
    }
    job.createOutput();
    const bool extremes = is(opt.leftm, "max") || is(opt.leftm, "min") || is(opt.rightm, "max")
                          || is(opt.rightm, "min");
    if (extremes)
        for (int i = 1; i <= n; ++i) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
            if (i == 1) {
                state.min_wd = state.max_wd = s.w;
                state.min_ht = state.max_ht = s.h;
                continue;
            }
            state.max_wd = std::max(state.max_wd, s.w);
            state.max_ht = std::max(state.max_ht, s.h);
            state.min_wd = std::min(state.min_wd, s.w);
            state.min_ht = std::min(state.min_ht, s.h);
        }
    job.list = pagerange::expand(opt.pg_no, n, pagerange::Flavour::Full);
    job.caption(QStringLiteral("Resizing PDF pages"));
    QRandomGenerator random(QRandomGenerator::global()->generate());
    QPointF at(0, 0);
    for (int i = 1; i <= n; ++i) {
        const int tmpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        const double nw = targetSide(opt.leftm, s.w, state.max_wd, state.min_wd);
        const double nh = targetSide(opt.rightm, s.h, state.max_ht, state.min_ht);
        const QString align = opt.mixed_alignments ? Module1::pdf_align.value(i - 1) : QString();
        if ((opt.mixed_alignments && is(align, "NONE")) || !job.chosen(opt, i)) {
            job.copyPage(tmpl, s.w, s.h);
            continue;
        }
        if (opt.mixed_alignments) {
            state.anchor_index = -1;
            for (qsizetype k = 0; k < Module1::ali_array.size(); ++k)
                if (is(Module1::ali_array[k], align.toLatin1().constData())) {
                    state.anchor_index = int(k);
                    break;
                }
        }
        at = anchorOffset(state.anchor_index, nw - s.w, nh - s.h, at);
        const double x = at.x(), y = at.y();
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(nw);
        pdf.SetPageHeight(nh);
        pdf.SetUseTransparency(true);
        const Fill fill = fillFor(opt.fill_col, random);
        if (fill.draw) {
            pdf.SetFillColor(std::vector<double>(fill.cmyk.begin(), fill.cmyk.end()));
            if (x > 0)
                pdf.Rectangle(0, 0, x, nh, 3);
            if (nw - x - s.w > 0)
                pdf.Rectangle(x + s.w, 0, nw - x - s.w, nh, 3);
            if (y > 0)
                pdf.Rectangle(0, 0, nw, y, 3);
            if (nh - y - s.h > 0)
                pdf.Rectangle(0, y + s.h, nw, nh - y - s.h, 3);
        }
        pdf.PlaceTemplateEx(tmpl, x, y, s.w, s.h);
    }
    job.caption(QStringLiteral("Writing resized PDF"));
    return job.finish();
}

} // namespace page_resize
