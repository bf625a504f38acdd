#include "pages/scale/ScaleWriter.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <vector>

namespace page_scale {

namespace {

double signedPoints(const QString& length) { return num::val(Module1::spoints(num::val(length))); }

PagePlan unchanged(double W, double H)
{
    PagePlan p;
    p.pw = p.w = W;
    p.ph = p.h = H;
    return p;
}

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

std::vector<double> fillColour(const QString& fill_col)
{
    if (same(fill_col, "Random")) {
        auto* rnd = QRandomGenerator::global();
        return {rnd->bounded(11) / 10.0, rnd->bounded(11) / 10.0, rnd->bounded(11) / 10.0,
                rnd->bounded(4) / 10.0};
    }
    const QStringList f = fill_col.split(QLatin1Char(' '));
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        v.push_back(i < f.size() ? num::val(f[i]) : 0.0);
    return v;
}

} // namespace

ScaleOptions afterPercentTargets(ScaleOptions opt)
{
    if (!opt.percentage)
        return opt;
    if (!opt.p_width.isEmpty() && !opt.p_height.isEmpty()) {
        if (!opt.crop && !opt.stretch) {
            opt.exact = true;
            opt.repeat = false;
        }
    } else {
        opt.exact = false;
        opt.crop = false;
    }
    return opt;
}

PagePlan planPage(const ScaleOptions& opt, const QString& tw, const QString& th, double W, double H)
{
    const bool wGiven = !tw.isEmpty(), hGiven = !th.isEmpty();
    if (W <= 0 || H <= 0 || (!wGiven && !hGiven))
        return unchanged(W, H);
    const double TW = wGiven ? signedPoints(tw) : 0, TH = hGiven ? signedPoints(th) : 0;
    if ((wGiven && TW <= 0) || (hGiven && TH <= 0))
        return unchanged(W, H);
    double fx = 1, fy = 1, x0 = 0, y0 = 0, PW = W, PH = H;
    if (wGiven && !hGiven) {
        fx = TW / W;
        fy = (opt.stretchSide || opt.repeat) ? 1 : fx;
        PW = TW;
        PH = fy * H;
    } else if (hGiven && !wGiven) {
        fy = TH / H;
        fx = (opt.stretchSide || opt.repeat) ? 1 : fy;
        PW = fx * W;
        PH = TH;
    } else if (opt.exact || opt.crop) {
        const bool byWidth = opt.exact ? TW / W * H < TH : TW / W * H > TH;
        const double k = byWidth ? TW / W : TH / H;
        fx = fy = k;
        PW = TW;
        PH = TH;
        if (byWidth)
            y0 = (TH - k * H) / 2;
        else
            x0 = (TW - k * W) / 2;
    } else if (opt.stretch) {
        fx = TW / W;
        fy = TH / H;
        PW = TW;
        PH = TH;
    } else {
        const double k = TW / W * H <= TH ? TW / W : TH / H;
        fx = fy = k;
        PW = k * W;
        PH = k * H;
    }
    PagePlan p;
    p.pw = PW;
    p.ph = PH;
    if (opt.stretchSide) {
        p.w = wGiven ? PW : W;
        p.h = wGiven ? H : PH;
        return p;
    }
    if (opt.repeat) {
        p.acrossRepeat = wGiven;
        const double target = num::val(Module1::points(num::val(wGiven ? tw : th)));
        p.copies = int(std::trunc(target / (wGiven ? W : H)));
        if (p.copies < 1)
            return unchanged(W, H); // not even one copy fits: nothing to repeat
        p.w = W;
        p.h = H;
        return p;
    }
    p.x = x0;
    p.y = y0;
    p.w = W * fx;
    p.h = H * fy;
    if (opt.exact) {
        p.bandX = x0;
        p.bandY = y0;
    }
    return p;
}

ScaleResult write_scale(const ScaleOptions& given, PdfEngine& pdf, const QString& pdfIn,
                        const pages::WriterHooks& hooks)
{
    const ScaleOptions opt = afterPercentTargets(given);
    ScaleResult r;
    r.pdf_out = pages::outputBeside(pdfIn, QStringLiteral("_scaled.pdf"));
    const int count = pages::openSizedInput(pdf, pdfIn, r);
    if (count == 0)
        return r;
    pdf.CreateNewPDF(r.pdf_out);
    QString tw = opt.s_width, th = opt.s_height;
    if (opt.max || opt.min) {
        for (int i = 1; i <= count; ++i) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
            if (i == 1) {
                r.max_wd = r.min_wd = s.w;
                r.max_ht = r.min_ht = s.h;
            }
            r.max_wd = std::max(r.max_wd, s.w);
            r.max_ht = std::max(r.max_ht, s.h);
            r.min_wd = std::min(r.min_wd, s.w);
            r.min_ht = std::min(r.min_ht, s.h);
        }
        const QString f = QStringLiteral("0.000");
        tw = num::format(Module1::pref_units(opt.max ? r.max_wd : r.min_wd), f);
        th = num::format(Module1::pref_units(opt.max ? r.max_ht : r.min_ht), f);
        r.fieldsSet = true;
        r.s_width = tw;
        r.s_height = th;
    }
    const pages::PageChoice chosen(opt.allPages, opt.pg_no, count);
    const bool bands = opt.exact && !same(opt.fillRow, "None") && !same(opt.fillRow, "White");
    hooks.say(QStringLiteral("Scaling PDF pages"));
    for (int i = 1; i <= count; ++i) {
        hooks.at(i, count);
        const bool selected = chosen(i);
        const int tpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        if (opt.percentage) {
            const auto percentOf = [](const QString& p, double side) {
                return p.isEmpty() ? QString()
                                   : num::format(Module1::pref_units(num::val(p) * side / 100),
                                                 QStringLiteral("0.00"));
            };
            tw = percentOf(opt.p_width, s.w);
            th = percentOf(opt.p_height, s.h);
        }
        const PagePlan p = selected ? planPage(opt, tw, th, s.w, s.h) : unchanged(s.w, s.h);
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(p.pw);
        pdf.SetPageHeight(p.ph);
        if (bands && (p.bandX > 0 || p.bandY > 0)) {
            pdf.SetFillColor(fillColour(opt.fill_col));
            if (p.bandX > 0) {
                pdf.Rectangle(0, 0, p.bandX, p.ph, 3);
                pdf.Rectangle(p.pw - p.bandX, 0, p.bandX, p.ph, 3);
            }
            if (p.bandY > 0) {
                pdf.Rectangle(0, 0, p.pw, p.bandY, 3);
                pdf.Rectangle(0, p.ph - p.bandY, p.pw, p.bandY, 3);
            }
        }
        for (int k = 0; k < p.copies; ++k) {
            const double dx = p.acrossRepeat ? k * p.w : 0, dy = p.acrossRepeat ? 0 : k * p.h;
            pdf.PlaceTemplateEx(tpl, p.x + dx, p.y + dy, p.w, p.h);
        }
        ++r.pages;
    }
    if (opt.percentage) {
        r.fieldsSet = true;
        r.s_width = opt.p_width;
        r.s_height = opt.p_height;
    }
    hooks.say(QStringLiteral("Writing scaled PDF"));
    pages::finishOutput(pdf, r);
    return r;
}

} // namespace page_scale
