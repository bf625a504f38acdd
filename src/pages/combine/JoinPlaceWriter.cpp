#include "pages/combine/JoinPlaceWriter.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "pages/combine/CombineWindow.h"
#include "pages/shared/PageOutput.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace pdf_combine {

namespace {

constexpr uint32_t kImportEverythingAsPages = 0x0FFFFFFE | 0x80000000;

void say(const CombineHooks& hooks, const QString& caption)
{
    if (hooks.caption)
        hooks.caption(caption);
}

void importOptions(PdfEngine& engine)
{
    engine.SetImportFlags(kImportEverythingAsPages);
    engine.SetImportFlags2(4);
    engine.SetUseGlobalImpFiles(true);
}

// The listed files opened once each; closed again when this goes.
struct OpenFiles
{
    explicit OpenFiles(PdfEngine& e) : engine(e) {}
    ~OpenFiles()
    {
        for (int h : handles)
            if (h >= 0)
                engine.CloseImportFileEx(h);
    }
    // False with `message` naming the first file that cannot be read, or
    // the first page without a usable size (every page is drawn at its size).
    bool open(const QStringList& paths, QString& message)
    {
        for (const QString& p : paths) {
            int h = -1;
            counts.push_back(window_kit::openPages(engine, p, message, &h));
            handles.push_back(h);
            if (counts.back() < 1)
                return false;
            message = window_kit::unsizedPagesRefusal(engine, p, 1, counts.back());
            if (!message.isEmpty())
                return false;
        }
        return true;
    }
    void use(size_t k) { engine.ReOpenImportFile(handles[k]); }
    PdfEngine& engine;
    std::vector<int> handles;
    std::vector<int> counts;
};

// Template width and height of the current import's page p as shown.
void templateSize(PdfEngine& engine, int tpl, int p, double& w, double& h)
{
    w = engine.GetTemplWidth(tpl);
    h = engine.GetTemplHeight(tpl);
    const int o = engine.GetInOrientation(p);
    if (o != 0 && o != 180)
        std::swap(w, h);
}

const char* suffixOf(Side side)
{
    switch (side) {
    case Side::Left:
        return "_Join_left.pdf";
    case Side::Right:
        return "_Join_right.pdf";
    case Side::Top:
        return "_Join_top.pdf";
    case Side::Bottom:
        break;
    }
    return "_Join_bottom.pdf";
}

// Reads the list: at least `least` files, every one readable. False, with
// why in r.message, when the run cannot go on.
bool openAll(const QStringList& paths, qsizetype least, OpenFiles& files, CombineResult& r,
             const CombineHooks& hooks)
{
    if (paths.size() < least) {
        if (least > 1)
            r.message = QStringLiteral("At least two files should be selected.");
        return false;
    }
    say(hooks, QStringLiteral("Reading PDF"));
    importOptions(files.engine);
    files.engine.TakeNotes(); // notes of earlier work are not this run's
    if (!files.open(paths, r.message)) {
        say(hooks, QStringLiteral("Combine PDF"));
        return false;
    }
    return true;
}

} // namespace

CombineResult do_join(const QStringList& paths, Side side, PdfEngine& engine,
                      const CombineHooks& hooks)
{
    CombineResult r;
    OpenFiles files(engine);
    if (!openAll(paths, 2, files, r, hooks))
        return r;
    const size_t last = size_t(paths.size() - 1);
    if (files.counts[last] > 1) {
        r.message = QStringLiteral("Last PDF should have only one page.");
        say(hooks, QStringLiteral("Combine PDF"));
        return r;
    }
    say(hooks, QStringLiteral("Merging PDFs"));
    const bool wider = side == Side::Left || side == Side::Right;
    for (size_t i = 0; i < last; ++i) {
        if (hooks.rowTaken)
            hooks.rowTaken(int(i));
        const QString out = outputFor(paths[qsizetype(i)], QString::fromLatin1(suffixOf(side)));
        engine.CreateNewPDF(out);
        files.use(last);
        double lw = 0, lh = 0;
        const int lt = engine.ImportPage(1);
        templateSize(engine, lt, 1, lw, lh);
        files.use(i);
        for (int j = 1; j <= files.counts[i]; ++j) {
            files.use(i);
            double pw = 0, ph = 0;
            const int pt = engine.ImportPage(j);
            templateSize(engine, pt, j, pw, ph);
            engine.Append();
            engine.SetPageWidth(wider ? pw + lw : pw);
            engine.SetPageHeight(wider ? ph : ph + lh);
            switch (side) {
            case Side::Left:
                engine.PlaceTemplateEx(lt, 0, 0, lw, lh);
                engine.PlaceTemplateEx(pt, lw, 0, pw, ph);
                break;
            case Side::Right:
                engine.PlaceTemplateEx(pt, 0, 0, pw, ph);
                engine.PlaceTemplateEx(lt, pw, 0, lw, lh);
                break;
            case Side::Top:
                engine.PlaceTemplateEx(pt, 0, 0, pw, ph);
                engine.PlaceTemplateEx(lt, 0, ph, lw, lh);
                break;
            case Side::Bottom:
                engine.PlaceTemplateEx(lt, 0, 0, lw, lh);
                engine.PlaceTemplateEx(pt, 0, lh, pw, ph);
                break;
            }
        }
        if (!finishOutput(engine, r, out))
            break;
    }
    r.ok = r.message.isEmpty();
    say(hooks, QStringLiteral("Combine PDF"));
    return r;
}

CombineResult do_attach(const QStringList& paths, const AttachOptions& options, PdfEngine& engine,
                        const CombineHooks& hooks)
{
    CombineResult r;
    OpenFiles files(engine);
    if (!openAll(paths, 1, files, r, hooks))
        return r;
    say(hooks, QStringLiteral("Joining PDFs"));
    const QString out = outputFor(paths.first(), options.across ? QStringLiteral("_Join_Hor.pdf")
                                                                : QStringLiteral("_Join_Ver.pdf"));
    engine.CreateNewPDF(out);
    const size_t n = size_t(paths.size());
    std::vector<double> sw(n), sh(n);
    double W = 0, H = 0;
    int most = 0;
    for (size_t k = 0; k < n; ++k) {
        files.use(k);
        most = std::max(most, files.counts[k]);
        templateSize(engine, engine.ImportPage(1), 1, sw[k], sh[k]);
        if (options.across) {
            W += sw[k];
            H = std::max(H, sh[k]);
        } else {
            H += sh[k];
            W = std::max(W, sw[k]);
        }
    }
    (options.across ? W : H) += double(n - 1) * options.gutter;
    if (W <= 0 || H <= 0) {
        // A negative gutter can swallow the page.
        engine.FreePDF();
        r.message = QStringLiteral("The gutter leaves no room for the pages.");
        say(hooks, QStringLiteral("Combine PDF"));
        return r;
    }
    int state = options.reverse ? 2 : 1;
    for (int k = 1; k <= most; ++k) {
        engine.Append();
        engine.SetPageWidth(W);
        engine.SetPageHeight(H);
        double x = 0, y = 0;
        const bool forward = (state == 1) == options.across;
        for (size_t step = 0; step < n; ++step) {
            const size_t f = forward ? step : n - 1 - step;
            if (files.counts[f] >= k) {
                files.use(f);
                engine.PlaceTemplateEx(engine.ImportPage(k), x, y, sw[f], sh[f]);
            }
            if (options.across)
                x += sw[f] + options.gutter;
            else
                y += sh[f] + options.gutter;
        }
        if (options.alternate)
            state = 3 - state;
    }
    r.ok = finishOutput(engine, r, out);
    say(hooks, QStringLiteral("Combine PDF"));
    return r;
}

void anchor(const QString& align, double x, double y, double w, double h, double& x0, double& y0)
{
    auto factor = [](const QString& word, const char* low, const char* high) {
        if (word.compare(QLatin1String(high), Qt::CaseInsensitive) == 0)
            return 1.0;
        if (word.compare(QLatin1String(low), Qt::CaseInsensitive) == 0)
            return 0.0;
        return word.compare(QLatin1String("Centre"), Qt::CaseInsensitive) == 0 ? 0.5 : 0.0;
    };
    x0 = x - factor(align.section(QLatin1Char(' '), 0, 0), "Left", "Right") * w;
    y0 = y - factor(align.section(QLatin1Char(' '), 1, 1), "Bottom", "Top") * h;
}

CombineResult do_place(const QStringList& paths, const PlaceOptions& options, PdfEngine& engine,
                       const CombineHooks& hooks)
{
    CombineResult r;
    const double s = num::val(options.scale) / 100.0;
    if (paths.size() >= 2 && !(s > 0)) {
        r.message = QStringLiteral("Please give a scale above 0 %.");
        return r;
    }
    OpenFiles files(engine);
    if (!openAll(paths, 2, files, r, hooks))
        return r;
    say(hooks, QStringLiteral("Merging PDFs"));
    auto reference = [](const QString& field, double extent) {
        const QString t = field.trimmed();
        if (t.isEmpty())
            return extent / 2;
        const double d = num::val(Module1::spoints(num::val(t)));
        return t.startsWith(QLatin1Char('-')) ? extent + d : d;
    };
    const size_t last = size_t(paths.size() - 1);
    const int m = files.counts[last];
    for (size_t i = 0; i < last; ++i) {
        if (hooks.rowTaken)
            hooks.rowTaken(int(i));
        const QString out = outputFor(paths[qsizetype(i)], QStringLiteral("_Placed.pdf"));
        engine.CreateNewPDF(out);
        const int n = files.counts[i];
        const pages::PageChoice listed(false, options.pages, n);
        const int N = std::max(n, m);
        int j = 1, p = 1;
        for (int k = 1; k <= N; ++k) {
            files.use(i);
            if (j > n)
                j = 1;
            const int T = engine.ImportPage(j);
            const window_kit::DisplayedSize page = window_kit::displayedSize(engine, j);
            ++j;
            files.use(last);
            if (p > m)
                p = 1;
            const int P = engine.ImportPage(p);
            const window_kit::DisplayedSize placed = window_kit::displayedSize(engine, p);
            const double w = placed.w * s, h = placed.h * s;
            double x0 = 0, y0 = 0;
            anchor(options.align, reference(options.plx, page.w), reference(options.ply, page.h), w,
                   h, x0, y0);
            const bool on = listed(k);
            if (on)
                ++p;
            engine.Append();
            engine.SetPageWidth(page.w);
            engine.SetPageHeight(page.h);
            if (options.foreground) {
                engine.PlaceTemplateEx(T, 0, 0, page.w, page.h);
                if (on)
                    engine.PlaceTemplateEx(P, x0, y0, w, h);
            } else {
                if (on)
                    engine.PlaceTemplateEx(P, x0, y0, w, h);
                engine.PlaceTemplateEx(T, 0, 0, page.w, page.h);
            }
        }
        if (!finishOutput(engine, r, out))
            break;
    }
    r.ok = r.message.isEmpty();
    say(hooks, QStringLiteral("Combine PDF"));
    return r;
}

void installJoinWriters()
{
    JoinWriters jw;
    jw.do_join = [](CombineWindow& w) {
        const Side side = w.left_side->isChecked()    ? Side::Left
                          : w.right_side->isChecked() ? Side::Right
                          : w.top_side->isChecked()   ? Side::Top
                                                      : Side::Bottom;
        return do_join(w.paths(), side, *Module1::pdfo, w.writerHooks());
    };
    jw.do_attach = [](CombineWindow& w) {
        AttachOptions o;
        o.across = w.join_hor->isChecked();
        o.gutter = num::val(Module1::spoints(num::val(w.gx->text())));
        o.reverse = w.reverse->isChecked();
        o.alternate = w.alternate->isChecked();
        return do_attach(w.paths(), o, *Module1::pdfo, w.writerHooks());
    };
    jw.do_place = [](CombineWindow& w) {
        PlaceOptions o;
        o.plx = w.plx->text();
        o.ply = w.ply->text();
        o.align = w.align->currentText();
        o.scale = w.scale_factor->text();
        o.foreground = w.top_bottom->currentIndex() == 0;
        o.pages = w.pages->text();
        return do_place(w.paths(), o, *Module1::pdfo, w.writerHooks());
    };
    setJoinWriters(std::move(jw));
}

} // namespace pdf_combine
