#include "pages/labels/LabelWriter.h"

#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/EngineScope.h"
#include "impose/sheet/Marks.h"
#include "pages/labels/LabelMath.h"
#include "pages/labels/LabelsWindow.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace pdf_labels {
namespace {

constexpr uint32_t kImportFlags = 0x0FFFFFFE | 0x80000000;

// A length in the preferred unit in points, to the hundredth, without its sign.
double pts(double v) { return num::val(Module1::points(v)); }
double len(const QString& text) { return pts(num::val(text)); }

// The Rotate cell turns the label a quarter: its height runs along the row.
bool quarterTurn(const QString& rotate) { return !rotate.isEmpty() && rotate != QLatin1String("180"); }

bool is(const QString& text, const char* word) { return text == QLatin1String(word); }

class LabelRun
{
public:
    LabelRun(const LabelOptions& opt, PdfEngine& e, const LabelCaption& caption)
        : opt(opt), e(e), caption(caption), scope(e)
    {
    }
    ~LabelRun()
    {
        e.FreePDF(); // nothing left after CloseFile; an unfinished output is dropped
        for (int h : handles)
            e.CloseImportFileEx(h);
    }
    LabelRun(const LabelRun&) = delete;
    LabelRun& operator=(const LabelRun&) = delete;

    // Opens and measures every listed file; false with res.message on a stop.
    bool prepare()
    {
        show(QStringLiteral("Reading PDF"));
        e.SetImportFlags(kImportFlags);
        e.SetImportFlags2(4);
        e.SetUseGlobalImpFiles(true);
        show(QStringLiteral("Imposing Labels"));
        if (opt.items.isEmpty())
            return stop(QStringLiteral("No label files to impose."));
        res.pdf_out = labels_output(opt.items.first().path);
        e.TakeNotes(); // notes of earlier work are not this run's
        double copies = 0;
        for (const LabelItem& item : opt.items) {
            QString refusal;
            int h = -1;
            if (window_kit::openPages(e, item.path, refusal, &h) == 0)
                return stop(refusal);
            handles.push_back(h);
            copies = std::trunc(copies + num::val(item.repeat));
        }
        for (int i = 0; i < opt.items.size(); ++i) {
            e.ReOpenImportFile(handles[size_t(i)]);
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, 1);
            if (s.w <= 0 || s.h <= 0)
                return stop(window_kit::unsizedPageText(1, opt.items[i].path));
            res.w.push_back(s.w);
            res.h.push_back(s.h);
            res.rot.push_back(s.rotation);
            res.total_width += num::val(opt.items[i].repeat) * placedW(i);
            tallest = std::max(tallest, placedH(i));
        }
        res.total_width += len(opt.xg) * (copies - 1);
        return true;
    }

    // Starts the output and imports every label's page 1 as a template.
    bool startOutput(double width, double height)
    {
        e.CreateNewPDF(res.pdf_out);
        e.Append();
        e.SetPageWidth(width);
        e.SetPageHeight(height);
        for (int i = 0; i < opt.items.size(); ++i) {
            e.ReOpenImportFile(handles[size_t(i)]);
            const int t = e.ImportPage(1);
            if (t < 0)
                return stop(QStringLiteral("Unable to impose ") + QFileInfo(opt.items[i].path).fileName()
                            + QStringLiteral(": its first page cannot be read."));
            templates.push_back(t);
        }
        return true;
    }

    // Draws label i with its placed rectangle's lower-left corner at (x, y).
    void place(int i, double x, double y)
    {
        const double w = res.w[size_t(i)], h = res.h[size_t(i)];
        const QString& rotate = opt.items[i].rotate;
        if (rotate.isEmpty()) {
            e.PlaceTemplateEx(templates[size_t(i)], x, y, w, h);
            return;
        }
        e.SaveGraphicState();
        e.TranslateCoords(x, y);
        Module1::page_rotate(int(std::trunc(num::val(rotate))), w, h);
        e.PlaceTemplateEx(templates[size_t(i)], 0, 0, w, h);
        e.RestoreGraphicState();
    }

    LabelResult finish()
    {
        const QString unwritten = impose::ups_close_output(e, res.pdf_out);
        if (!unwritten.isEmpty()) {
            stop(unwritten);
            return res;
        }
        res.imposed = true;
        res.notes = e.TakeNotes();
        show(QStringLiteral("Impose Labels"));
        return res;
    }

    bool stop(const QString& why)
    {
        res.message = why;
        res.imposed = false;
        show(QStringLiteral("Impose Labels"));
        return false;
    }

    double placedW(int i) const { return quarterTurn(opt.items[i].rotate) ? res.h[size_t(i)] : res.w[size_t(i)]; }
    double placedH(int i) const { return quarterTurn(opt.items[i].rotate) ? res.w[size_t(i)] : res.h[size_t(i)]; }

    const LabelOptions& opt;
    PdfEngine& e;
    LabelResult res;
    double tallest = 0;

private:
    void show(const QString& text) const
    {
        if (caption)
            caption(text);
    }

    const LabelCaption& caption;
    window_kit::EngineScope scope;
    std::vector<int> handles, templates;
};

} // namespace

QString labels_output(const QString& firstFile)
{
    const QFileInfo f(firstFile);
    return QDir(f.absolutePath()).filePath(f.completeBaseName() + QStringLiteral("_labels.pdf"));
}

void cross_hair(PdfEngine& e, double x, double y, double c, double d)
{
    e.MoveTo(x - c / 2, y);
    e.LineTo(x + c / 2, y);
    e.MoveTo(x, y - d / 2);
    e.LineTo(x, y + d / 2);
    e.StrokePath();
}

void row_marks(PdfEngine& e, const LabelOptions& opt, double R, double H)
{
    row_marks(e,
              RowMarkSpec{opt.reg_mark, opt.rm_align, num::val(opt.rm_width), num::val(opt.rm_height),
                          num::val(opt.rm_offset), num::val(opt.bleed), Module1::pref_unit},
              R, H);
}

void row_marks(PdfEngine& e, const RowMarkSpec& m, double R, double H)
{
    auto named = [](const QString& text, const char* word) {
        return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    const bool rect = named(m.kind, "Rectangle"), circle = named(m.kind, "Circle"),
               cross = named(m.kind, "Cross Hair");
    if (!rect && !circle && !cross)
        return;
    const bool dieTop = named(m.align, "Die Top"), designTop = named(m.align, "Design Top"),
               dieBottom = named(m.align, "Die Bottom"), designBottom = named(m.align, "Design Bottom");
    if (!dieTop && !designTop && !dieBottom && !designBottom)
        return;
    auto pts = [&m](double v) { return num::val(Module1::points(v, m.unit)); };
    const double w = m.width, h = m.height, o = m.offset, b = m.bleed;
    const double W = pts(w), Hm = pts(h), B = pts(b);
    if (rect) {
        const double y = dieTop ? H - B - Hm : designTop ? H - Hm : dieBottom ? B : 0;
        e.Rectangle(-pts(o + w), y, W, Hm, 3);
        e.Rectangle(R + pts(o), y, W, Hm, 3);
    } else if (circle) {
        const double y = dieTop ? H - B - pts(h / 2) : designTop ? H - pts(h / 2)
                       : dieBottom ? pts(h / 2) + B : pts(h / 2);
        e.DrawChord(-pts(o + w / 2), y, W, Hm, 0, 360, 3);
        e.DrawChord(R + pts(o + w / 2), y, W, Hm, 0, 360, 3);
    } else {
        const double y = dieTop ? H - B : designTop ? H : dieBottom ? B : 0;
        cross_hair(e, -pts(w / 2 + o), y, W, Hm);
        cross_hair(e, R + pts(w / 2 + o), y, W, Hm);
    }
}

void copy_cut_marks(PdfEngine& e, const LabelOptions& opt, double x, double y, double width,
                    double height)
{
    if (!is(opt.reg_mark, "Cut Marks"))
        return;
    e.SetLineWidth(0.25);
    impose::CutMarkSpec s;
    s.bl = len(opt.bleed);
    s.blo = num::val(Module1::spoints(num::val(opt.rm_offset)));
    s.bll = len(opt.rm_width);
    s.cw = width;
    s.ch = height;
    s.sides = impose::CutMarkSpec::Left | impose::CutMarkSpec::Right | impose::CutMarkSpec::Bottom
            | impose::CutMarkSpec::Top;
    impose::draw_cut_marks(e, s, x, y, 1, 1);
    e.SetLineWidth(1);
}

LabelResult write_labels(const LabelOptions& opt, PdfEngine& engine, const LabelCaption& caption)
{
    LabelRun run(opt, engine, caption);
    if (!run.prepare())
        return run.res;
    PdfEngine& e = run.e;
    const double T = run.tallest, R = run.res.total_width;
    const double sheetW = len(opt.sh_wd), sheetH = len(opt.sh_ht);
    const double xg = len(opt.xg), yg = len(opt.yg);
    const double left = (sheetW - R) / 2;
    const double bottom = pts(num::val(opt.bottom_margin) + num::val(opt.yg) / 2);
    const int rows = fitCount(sheetH, T, yg, 2 * bottom);
    if (rows <= 0) {
        run.stop(QStringLiteral("The sheet is too small for one row of labels."));
        return run.res;
    }
    run.res.rows = rows;
    if (!run.startOutput(sheetW, (rows - 1) * yg + rows * T + 2 * bottom))
        return run.res;
    e.TranslateCoords(left, bottom);
    const bool alignBottom = is(opt.row_align, "Bottom"), centre = is(opt.row_align, "Centre");
    for (int row = 1; row <= rows; ++row) {
        row_marks(e, opt, R, T);
        double pos = 0;
        for (int i = 0; i < opt.items.size(); ++i) {
            const double pw = run.placedW(i), ph = run.placedH(i);
            const double y = alignBottom ? 0 : centre ? (T - ph) / 2 : T - ph;
            const double repeat = num::val(opt.items[i].repeat);
            for (int copy = 1; copy <= repeat; ++copy) {
                const double x = pos;
                run.place(i, x, y);
                pos += pw + xg;
                copy_cut_marks(e, opt, x, y, pw, ph);
            }
        }
        e.TranslateCoords(0, yg + T);
    }
    return run.finish();
}

LabelResult write_labels_random(const LabelOptions& opt, PdfEngine& engine, const LabelCaption& caption)
{
    LabelRun run(opt, engine, caption);
    if (!run.prepare())
        return run.res;
    PdfEngine& e = run.e;
    const double sheetW = len(opt.sh_wd), sheetH = len(opt.sh_ht);
    const double xg = len(opt.xg), g = len(opt.yg);
    if (!run.startOutput(sheetW, sheetH))
        return run.res;
    e.TranslateCoords((sheetW - run.res.total_width) / 2, 0);
    for (int i = 0; i < opt.items.size(); ++i) {
        const double pw = run.placedW(i), ph = run.placedH(i);
        const int n = std::max(0, fitCount(sheetH, ph, g));
        double s = g, y0 = (sheetH - (n * ph + (n - 1) * g)) / 2;
        if (opt.yg.isEmpty()) {
            const double gap = n > 0 ? (sheetH - n * ph) / n : 0;
            s = pts(Module1::pref_units(gap));
            y0 = gap / 2;
        }
        const double repeat = num::val(opt.items[i].repeat);
        for (int k = 1; k <= repeat; ++k) {
            e.SaveGraphicState();
            e.TranslateCoords(0, y0);
            for (int c = 0; c < n; ++c) {
                run.place(i, 0, 0);
                copy_cut_marks(e, opt, 0, 0, pw, ph);
                e.TranslateCoords(0, s + ph);
            }
            e.RestoreGraphicState();
            e.TranslateCoords(xg + pw, 0);
        }
    }
    return run.finish();
}

// ---- The window's writers

namespace {

LabelOptions snapshot(const LabelsWindow& w)
{
    LabelOptions o;
    for (int r = 0; r < w.file_list->rowCount(); ++r)
        o.items.append({w.file_list->cell(r, 5), w.file_list->cell(r, 1), w.file_list->cell(r, 4)});
    o.sh_wd = w.sh_wd->text();
    o.sh_ht = w.sh_ht->text();
    o.xg = w.xg->text();
    o.yg = w.yg->text();
    o.bottom_margin = w.bottom_margin->text();
    o.bleed = w.bleed->text();
    o.row_align = w.row_align->currentText();
    o.reg_mark = w.reg_mark->currentText();
    o.rm_width = w.rm_width->text();
    o.rm_height = w.rm_height->text();
    o.rm_offset = w.rm_offset->text();
    o.rm_align = w.rm_align->currentText();
    return o;
}

bool runInWindow(LabelsWindow& w,
                 LabelResult (*writer)(const LabelOptions&, PdfEngine&, const LabelCaption&))
{
    if (!Module1::pdfo)
        return false;
    const LabelOptions opt = snapshot(w);
    const LabelResult res = writer(opt, *Module1::pdfo, [&w](const QString& text) {
        ui::setCaption(w.action_button, text);
        w.action_button->repaint();
    });
    w.w = res.w;
    w.h = res.h;
    w.rot = res.rot;
    for (size_t i = 0; i < res.w.size(); ++i) {
        w.file_list->setCell(int(i), 2, num::format(Module1::pref_units(res.w[i]), QStringLiteral("0.00")));
        w.file_list->setCell(int(i), 3, num::format(Module1::pref_units(res.h[i]), QStringLiteral("0.00")));
    }
    if (res.w.size() == size_t(opt.items.size()))
        w.total_width->setText(num::format(Module1::pref_units(res.total_width), QStringLiteral("0.00")));
    w.progress->setValue(0);
    w.progress->hide();
    if (!res.imposed) {
        w.failure = res.message;
        return false;
    }
    window_kit::showNotes(res.notes);
    w.pdf_out = res.pdf_out;
    return true;
}

} // namespace

bool impose_labels(LabelsWindow& w) { return runInWindow(w, write_labels); }
bool impose_labels_random(LabelsWindow& w) { return runInWindow(w, write_labels_random); }

} // namespace pdf_labels
