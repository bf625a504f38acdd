#include "pages/join/JoinWriter.h"

#include "app/App.h"
#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace page_join {

namespace {

template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

double pointsOf(const QString& text, bool keepSign)
{
    const double v = num::val(text);
    return num::val(keepSign ? Module1::spoints(v) : Module1::points(v));
}

struct Size
{
    double w = 0, h = 0;
};

// Displayed sizes by page number; 0 and every blank position past the last
// page hold the last page's size.
class Sizes
{
public:
    Sizes(PdfEngine& engine, int count)
    {
        m_sizes.resize(count + 1);
        for (int p = 1; p <= count; ++p) {
            const window_kit::DisplayedSize d = window_kit::displayedSize(engine, p);
            m_sizes[p] = {d.w, d.h};
        }
        if (count > 0)
            m_sizes[0] = m_sizes[count];
    }
    Size at(long long page) const
    {
        return page > 0 && page < (long long)m_sizes.size() ? m_sizes[page] : m_sizes[0];
    }
    // The slot of an entry: its page's size, exchanged for a quarter turn.
    Size slot(const Entry& e) const
    {
        const Size s = at(e.kind == Entry::Page ? e.page : 0);
        return e.turned() ? Size{s.h, s.w} : s;
    }

private:
    std::vector<Size> m_sizes;
};

struct Arrangement
{
    double width = 0, height = 0; // without the mark margins
    int rows = 1;
};

Arrangement measure(const QList<Entry>& entries, const Sizes& sizes, int sindex, double gx, double gy)
{
    Arrangement a;
    for (const Entry& e : entries)
        a.rows += e.kind == Entry::Row;
    const qsizetype gaps = entries.size() - 1;
    if (sindex == Horizontal) {
        double row = 0;
        for (const Entry& e : entries) {
            if (e.kind == Entry::Row) {
                a.width = std::max(a.width, row);
                row = 0;
                a.height += gy;
                continue;
            }
            const Size s = sizes.slot(e);
            row += s.w;
            a.height = std::max(a.height, s.h);
        }
        a.width = std::max(a.width, row) + double(gaps) * gx;
    } else if (sindex == Vertical) {
        for (const Entry& e : entries) {
            const Size s = sizes.slot(e);
            a.height += s.h;
            a.width = std::max(a.width, s.w);
        }
        a.height += double(gaps) * gy;
    } else if (sindex == Merge) {
        for (const Entry& e : entries) {
            const Size s = sizes.at(e.kind == Entry::Page ? e.page : 0);
            a.width = std::max(a.width, s.w);
            a.height = std::max(a.height, s.h);
        }
    }
    return a;
}

RandomInt orProgram(const RandomInt& r)
{
    if (r)
        return r;
    return [](int lo, int hi) { return App().randomizer().InRange(lo, hi); };
}

} // namespace

QString joinOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    const QString name = in.fileName();
    const qsizetype cut = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    return in.dir().filePath((cut < 0 ? name : name.left(cut)) + QStringLiteral("_joined.pdf"));
}

std::vector<double> cmykOf(const QString& color, const RandomInt& random)
{
    if (color.compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0) {
        const RandomInt r = orProgram(random);
        const double c = r(0, 10) / 10.0, m = r(0, 10) / 10.0, y = r(0, 10) / 10.0;
        return {c, m, y, r(0, 3) / 10.0};
    }
    const QStringList parts = color.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<double> v(4, 0.0);
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v[i] = num::val(parts[i]);
    return v;
}

void draw_cut_marks(PdfEngine& engine, const CutMarks& m, int position, int count, double X,
                    double Y, double W, double H, const RandomInt& random)
{
    const double b = m.bleed, L = m.length;
    bool any = false;
    auto mark = [&](double x1, double y1, double x2, double y2) {
        engine.MoveTo(x1, y1);
        engine.LineTo(x2, y2);
        any = true;
    };
    auto below = [&] {
        mark(X + b, Y, X + b, Y - L);
        mark(X + W - b, Y, X + W - b, Y - L);
    };
    auto above = [&] {
        mark(X + b, Y + H, X + b, Y + H + L);
        mark(X + W - b, Y + H, X + W - b, Y + H + L);
    };
    auto leftSide = [&] {
        mark(X, Y + b, X - L, Y + b);
        mark(X, Y + H - b, X - L, Y + H - b);
    };
    auto rightSide = [&] {
        mark(X + W, Y + b, X + W + L, Y + b);
        mark(X + W, Y + H - b, X + W + L, Y + H - b);
    };
    if (m.horizontal) {
        below();
        above();
        if (position == 1 || !m.singleRow)
            leftSide();
        if (position == count || !m.singleRow)
            rightSide();
    } else if (m.vertical) {
        leftSide();
        rightSide();
        if (position == 1)
            below();
        if (position == count)
            above();
    }
    if (!any)
        return;
    engine.SetStrokeColor(cmykOf(m.color, random));
    engine.StrokePath();
}

JoinResult write_join(const JoinOptions& opt, PdfEngine& engine, const QString& pdfIn,
                      const JoinHooks& hooks)
{
    JoinResult res;
    res.pdf_out = joinOutputFor(pdfIn);
    const QString inName = QFileInfo(pdfIn).fileName();
    const QString outName = QFileInfo(res.pdf_out).fileName();
    const RandomInt random = orProgram(hooks.random);

    engine.TakeNotes(); // notes of earlier work are not this run's
    engine.CreateNewPDF(res.pdf_out);
    const int count = window_kit::openPages(engine, pdfIn, res.mess);
    if (count == 0) {
        engine.FreePDF();
        return res;
    }
    const double gx = pointsOf(opt.g_x, true), gy = pointsOf(opt.g_y, true);
    CutMarks marks;
    marks.bleed = pointsOf(opt.bleed, false);
    marks.length = opt.stroke_row.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
                       ? 0.0
                       : pointsOf(opt.bleed_len, true);
    marks.horizontal = opt.hor_ver[Horizontal] || opt.hor_ver[Merge];
    marks.vertical = opt.hor_ver[Vertical];
    marks.color = opt.stroke_col;
    const double margin = std::max(0.0, marks.length);

    call(hooks.caption, QStringLiteral("Reading PDF page sizes"));
    res.mess = window_kit::unsizedPagesRefusal(engine, pdfIn, 1, count);
    if (!res.mess.isEmpty()) {
        engine.FreePDF();
        return res;
    }
    const Sizes sizes(engine, count);
    const Groups g = buildGroups(opt, count);
    if (!g.error.isEmpty()) {
        engine.FreePDF();
        res.mess = QStringLiteral("Unable to join ") + inName + QStringLiteral(". ") + g.error;
        return res;
    }
    if (g.blanks > 0)
        call(hooks.message, QStringLiteral("Warning. ") + QString::number(g.blanks)
                                + QStringLiteral(" blank pages added."));
    marks.singleRow = g.singleRow;

    call(hooks.caption, QStringLiteral("Joining PDF pages"));
    const bool fill = (gx > 0 || gy > 0)
                      && opt.fill_col.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0;
    for (qsizetype i = 0; i < g.groups.size(); ++i) {
        call(hooks.progress, int(i + 1), int(g.groups.size()));
        // An empty group has no slot to size; it gives no page.
        if (g.groups[i].isEmpty())
            continue;
        const QList<Entry> entries = parseGroup(g.groups[i]);
        const Arrangement a = measure(entries, sizes, opt.sindex, gx, gy);
        engine.Append();
        engine.SetColorSpace(1);
        engine.SetPageWidth(a.width + 2 * margin);
        engine.SetPageHeight(a.rows * a.height + 2 * margin);
        ++res.pages;
        double x = margin, y = margin;
        for (qsizetype j = 0; j < entries.size(); ++j) {
            const Entry& e = entries[j];
            const Size page = sizes.at(e.kind == Entry::Page ? e.page : 0);
            if (e.kind == Entry::Page && e.page <= count) {
                const int tpl = engine.ImportPage(int(e.page));
                engine.SaveGraphicState();
                engine.TranslateCoords(x, y);
                if (e.angle > 0)
                    Module1::page_rotate(e.angle, page.w, page.h);
                engine.PlaceTemplateEx(tpl, 0, 0, page.w, page.h);
                if (fill && j + 1 < entries.size()) {
                    engine.SetFillColor(cmykOf(opt.fill_col, random));
                    if (opt.hor_ver[Horizontal])
                        engine.RoundRect(page.w, 0, gx, page.h, 0, 3);
                    else
                        engine.RoundRect(0, page.h, page.w, gy, 0, 3);
                }
                if (marks.length != 0)
                    draw_cut_marks(engine, marks, int(j + 1), int(entries.size()), 0, 0, page.w,
                                   page.h, random);
                engine.RestoreGraphicState();
            }
            const Size s = sizes.slot(e);
            if (opt.sindex == Horizontal) {
                if (e.kind == Entry::Row) {
                    x = margin;
                    y += a.height + gy;
                } else {
                    x += s.w + gx;
                }
            } else if (opt.sindex == Vertical) {
                y += s.h + gy;
            }
        }
    }
    const bool closed = engine.CloseFile();
    engine.FreePDF();
    if (!closed) {
        res.mess = QStringLiteral("Unable to write ") + outName + QLatin1Char('.');
        return res;
    }
    res.written = true;
    res.notes = engine.TakeNotes();
    res.mess = QStringLiteral("Joined file ") + outName + QStringLiteral(" created.");
    return res;
}

} // namespace page_join
