#include "pages/split/SplitWriter.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace page_split {

bool isRestPart(const QString& part)
{
    return part == QLatin1String("?") || part == QLatin1String("-?");
}

int restPartCount(const QStringList& parts)
{
    int n = 0;
    for (const QString& p : parts)
        n += isRestPart(p) ? 1 : 0;
    return n;
}

QString splitOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName())
                             + QStringLiteral("_split.pdf"));
}

namespace {

bool leftOut(const QString& part) { return part.startsWith(QLatin1Char('-')); }

double pointsOf(double prefUnitLength) { return num::val(Module1::points(prefUnitLength)); }

// The number of each row, rest parts given their share of `whole`.
QList<double> rowNumbers(const QStringList& parts, double whole)
{
    double rest = whole;
    for (const QString& p : parts)
        if (!isRestPart(p))
            rest -= std::abs(num::val(p));
    const int nun = restPartCount(parts);
    QList<double> out;
    for (const QString& p : parts) {
        if (!isRestPart(p))
            out << num::val(p);
        else
            out << (leftOut(p) ? -1 : 1) * rest / nun;
    }
    return out;
}

} // namespace

QList<double> partSizes(const SplitOptions& opt, double W, double H)
{
    const double along = opt.horizontal ? W : H;
    const qsizetype n = opt.parts.size();
    QList<double> sizes;
    if (opt.val_type == Parts) {
        for (qsizetype l = 0; l < n; ++l)
            sizes << along / double(n);
        return sizes;
    }
    const double whole = opt.val_type == Percentage ? 100.0 : Module1::pref_units(along);
    for (double v : rowNumbers(opt.parts, whole))
        sizes << (opt.val_type == Percentage ? std::abs(v) * along / 100.0 : pointsOf(v));
    return sizes;
}

namespace {

struct Writer
{
    const SplitOptions& opt;
    PdfEngine& pdf;
    const QString& pdfIn;
    const SplitHooks& hooks;
    double v = 0, m = 0;
    int counter = 0;
    QStringList captions;

    void say(const QString& text) const
    {
        if (hooks.message)
            hooks.message(text);
    }

    void caption(double centringWidth, const QString& pageText)
    {
        if (opt.desc.isEmpty())
            return;
        pdf.SetFont(Module1::default_font, 1280, num::val(opt.font_size), true, 39);
        QString text = opt.desc;
        text.replace(QStringLiteral("[filename]"), QFileInfo(pdfIn).fileName());
        text.replace(QStringLiteral("[date]"), Module1::current_date_string());
        text.replace(QStringLiteral("[page]"), pageText);
        const double x = (centringWidth - pdf.GetTextWidth(text)) / 2;
        const double y = m - pdf.GetAscent() - num::val(Module1::mm(1));
        pdf.WriteText(x, y, text);
        captions << text;
    }

    void page(int tpl, double pw, double ph, double x, double y, double W, double H)
    {
        ++counter;
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(pw);
        pdf.SetPageHeight(ph);
        pdf.PlaceTemplateEx(tpl, x, y, W, H);
    }

    void coverHalf(int tpl, bool front)
    {
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, 1);
        page(tpl, s.w / 2, s.h + m, front ? -s.w / 2 : 0, m, s.w, s.h);
        caption(s.w / 2, QString::number(counter)
                             + (front ? QStringLiteral("(1-2)") : QStringLiteral(" (1-1)")));
    }

    void splitPage(int k, int tpl, double W, double H)
    {
        const QList<double> size = partSizes(opt, W, H);
        double before = 0; // S(l - 1)
        for (qsizetype i = 0; i < size.size(); ++i) {
            const int l = int(i) + 1;
            const double s = before + size[i]; // S(l)
            if (!leftOut(opt.parts[i])) {
                double pw, ph, x = 0, y = m;
                if (opt.horizontal) {
                    pw = size[i] + v;
                    ph = H + m;
                    if (opt.firstDirection)
                        x = l == 1 ? 0 : -before + v;
                    else
                        x = l == 1 ? size[0] - W + v : s - W;
                } else {
                    pw = W;
                    ph = size[i] + v + m;
                    if (opt.firstDirection)
                        y = l == 1 ? m : m - before + v;
                    else
                        y = l == 1 ? m + size[0] - H + v : m + s - H;
                }
                page(tpl, pw, ph, x, y, W, H);
                caption(opt.horizontal ? size[i] : W,
                        QString::number(counter) + QStringLiteral(" (") + QString::number(k)
                            + QLatin1Char('-') + QString::number(l) + QLatin1Char(')'));
            }
            before = s;
        }
    }

    SplitResult run()
    {
        SplitResult r;
        r.pdf_out = splitOutputFor(pdfIn);
        const QString name = QFileInfo(pdfIn).fileName();
        pdf.TakeNotes(); // notes of earlier work are not this run's
        const int P = window_kit::openPages(pdf, pdfIn, r.message);
        if (P == 0)
            return r;
        r.message = window_kit::unsizedPagesRefusal(pdf, pdfIn, 1, P);
        if (!r.message.isEmpty())
            return r;
        QString refusal;
        const QString chosen = opt.allPages
                                   ? QString()
                                   : pagerange::expand(opt.pg_no, P, pagerange::Flavour::Full, &refusal);
        if (!refusal.isEmpty()) {
            r.message = refusal;
            return r;
        }
        pdf.CreateNewPDF(r.pdf_out);
        pdf.SetGStateFlags(1024, false);
        if (opt.val_type == Percentage) {
            double sum = 0;
            for (const QString& p : opt.parts)
                sum += isRestPart(p) ? 0 : std::abs(num::val(p));
            if (sum != 100)
                say(QStringLiteral("Warning : Split value covers only ") + num::plain(sum)
                    + QStringLiteral(" %"));
        }
        v = num::val(Module1::points(num::val(opt.olap)));
        m = num::val(Module1::points(num::val(opt.margin)));
        if (hooks.caption)
            hooks.caption(QStringLiteral("Splitting PDF"));
        int cover = -1;
        if (opt.cover) {
            cover = pdf.ImportPage(1);
            coverHalf(cover, true);
        }
        for (int k = opt.cover ? 2 : 1; k <= P; ++k) {
            if (hooks.progress)
                hooks.progress(k, P);
            const bool split = opt.allPages
                               || chosen.contains(QLatin1Char(',') + QString::number(k) + QLatin1Char(','));
            if (!split && opt.ignore_other_pages)
                continue;
            const int tpl = pdf.ImportPage(k);
            const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, k);
            if (split) {
                splitPage(k, tpl, s.w, s.h);
            } else {
                page(tpl, s.w, s.h + m, 0, m, s.w, s.h);
                caption(s.w, QString::number(counter));
            }
        }
        if (opt.cover)
            coverHalf(cover, false);
        if (hooks.caption)
            hooks.caption(QStringLiteral("Writing split pdfo."));
        r.pages = counter;
        r.captions = captions;
        if (counter == 0) {
            pdf.FreePDF();
            r.message = QStringLiteral("No page to write for ") + name + QLatin1Char('.');
            return r;
        }
        r.written = pdf.CloseFile();
        pdf.FreePDF();
        if (r.written)
            r.notes = pdf.TakeNotes();
        else
            r.message = QStringLiteral("Unable to write ") + QFileInfo(r.pdf_out).fileName()
                        + QLatin1Char('.');
        return r;
    }
};

} // namespace

SplitResult write_split(const SplitOptions& opt, PdfEngine& engine, const QString& pdfIn,
                        const SplitHooks& hooks)
{
    Writer w{opt, engine, pdfIn, hooks, 0, 0, 0, {}};
    return w.run();
}

} // namespace page_split
