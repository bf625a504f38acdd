#include "impose/signature/SignatureWriter.h"

#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_questions.h"
#include "app/Module1_strip.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/multiple_copies/UpsFurniture.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/EngineScope.h"
#include "impose/sheet/Marks.h"
#include "impose/signature/SignatureTemplates.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace impose {

namespace {

constexpr uint32_t FontStyle = 1280;
constexpr int CodePage = 39;
constexpr int Stroked = 4;

double mmPt(double m) { return num::val(Module1::mm(m)); }
double pts(const QString& field) { return num::val(Module1::points(num::val(field))); }
double spts(const QString& field) { return num::val(Module1::spoints(num::val(field))); }
double pts(double v) { return num::val(Module1::points(v)); }

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

const std::vector<double>& black()
{
    static const std::vector<double> k = colorArray(QStringLiteral("0 0 0 1"));
    return k;
}

class Run
{
public:
    Run(const SignatureOptions& opt, PdfEngine& e, const SignatureHooks& hooks)
        : opt(opt), e(e), hooks(hooks), g(res.g)
    {
    }

    SignatureResult go()
    {
        res.pdf_out = signature_output(opt.pdf_in, opt.last_section);
        if (!checkForm())
            return res;
        e.TakeNotes(); // notes of earlier work are not this run's
        e.CreateNewPDF(res.pdf_out);
        e.SetGStateFlags(1024, false);
        QString refusal;
        const int count = window_kit::openPages(e, opt.pdf_in, refusal);
        if (count == 0)
            return refuse(refusal);
        res.pages = count;
        if (!readPages() || !layOut() || !planSections())
            return res;
        writeSections();
        return close();
    }

private:
    // A stop: the output document is dropped unwritten (an earlier output
    // stays as it was) after the message, if any.
    SignatureResult& refuse(const QString& message)
    {
        e.FreePDF();
        if (!message.isEmpty())
            ui::dialogs().message(message);
        if (hooks.progress)
            hooks.progress(0, 0);
        return res;
    }

    void caption(const QString& text) const
    {
        if (hooks.caption)
            hooks.caption(text);
    }

    void yield() const
    {
        if (hooks.yield)
            hooks.yield();
    }

    // What needs no document: a grid with cells, side lines, a section size,
    // and for a last-section run the odd section of an earlier full run.
    bool checkForm()
    {
        g.ocol = sig_templates::count(opt.columns);
        g.orow = sig_templates::count(opt.rows);
        if (g.ocol < 1 || g.orow < 1) {
            refuse(QStringLiteral("Please give the signature at least one row and one column."));
            return false;
        }
        lines = side_lines(opt.custom);
        if (lines.isEmpty()) {
            refuse(QStringLiteral("Please give the page order: one line per side."));
            return false;
        }
        g.osecpages = sig_templates::count(opt.sec_pages);
        if (g.osecpages == 0)
            g.osecpages = int(std::min<qint64>(qint64(g.ocol) * g.orow, 1000000000));
        if (g.osecpages < 1) {
            refuse(QStringLiteral("Please give the pages of a section (more than 0)."));
            return false;
        }
        if (opt.last_section && opt.last_sec_start < 0) {
            refuse(QStringLiteral("No odd section of ") + fileName(opt.pdf_in) +
                   QStringLiteral(" has been left out yet. Impose the whole file first, then "
                                  "its last section."));
            return false;
        }
        return true;
    }

    bool readPages()
    {
        caption(QStringLiteral("Reading page sizes."));
        res.p_w.assign(1, 0.0);
        res.p_h.assign(1, 0.0);
        res.p_r.assign(1, 0.0);
        res.p_w.reserve(size_t(res.pages) + 1);
        res.p_h.reserve(size_t(res.pages) + 1);
        res.p_r.reserve(size_t(res.pages) + 1);
        for (int i = 1; i <= res.pages; ++i) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, i);
            if (!(s.w > 0 && s.h > 0)) {
                refuse(window_kit::unsizedPageText(i, opt.pdf_in));
                return false;
            }
            if (i > 1 && (std::abs(s.w - res.p_w[1]) > Module1::size_tol ||
                          std::abs(s.h - res.p_h[1]) > Module1::size_tol)) {
                refuse(QStringLiteral("Cannot impose pages with different page sizes. Please use "
                                      "Scale of Resize module to set it right."));
                return false;
            }
            res.p_w.push_back(s.w);
            res.p_h.push_back(s.h);
            res.p_r.push_back(s.rotation);
        }
        return true;
    }

    // The sheet, the grid centred on it (the sheet turned when the grid fits
    // only so) and raised to the plate's gripper.
    bool layOut()
    {
        double cw = res.p_w.back(), ch = res.p_h.back();
        if (opt.rotatepage)
            std::swap(cw, ch);
        if (opt.cut_marks) {
            g.bl = pts(opt.bleed);
            g.bll = pts(opt.bleed_length);
            g.blo = spts(opt.bleed_offset);
        }
        g.sgx = pts(opt.h_gap);
        g.sgy = pts(opt.v_gap);
        if (same(opt.set_name, "None")) {
            g.osx = g.ocol * cw + g.sgx;
            g.osy = g.orow * ch + g.sgy;
            if (opt.cut_marks && g.bll + g.blo > 0) {
                g.osx += 2 * (g.bll + g.blo);
                g.osy += 2 * (g.bll + g.blo);
            }
        } else {
            g.osx = pts(opt.sh_wd);
            g.osy = pts(opt.sh_ht);
        }
        auto centre = [&] {
            g.plm = (g.osx - g.ocol * cw - g.sgx) / 2;
            g.pbm = (g.osy - g.orow * ch - g.sgy) / 2;
        };
        centre();
        if (g.plm < 0 || g.pbm < 0) {
            std::swap(g.osx, g.osy);
            centre();
            if (g.plm < 0 || g.pbm < 0) {
                refuse(QStringLiteral("Sheet size is small."));
                return false;
            }
        }
        g.cw = cw;
        g.ch = ch;
        if (opt.plateChosen()) {
            const double gripper = pts(opt.pl_g) + g.bll + g.blo;
            if (opt.align_gripper || gripper > g.pbm)
                g.pbm = gripper;
            if (g.pbm + g.gridHeight() > g.osy + 1e-6) {
                refuse(QStringLiteral("The signature does not fit on the sheet above the plate's "
                                      "gripper."));
                return false;
            }
        }
        return true;
    }

    bool planSections()
    {
        QString error;
        plan = plan_sections(res.pages, g.osecpages, opt.add_blanks, opt.last_section,
                             opt.odd_section, &error);
        if (!error.isEmpty()) {
            refuse(error.arg(fileName(opt.pdf_in)));
            return false;
        }
        if (qint64(lines.size()) * (opt.last_section ? 1 : plan.sections) > kMostSignatureSides) {
            refuse(QStringLiteral("Too many sheet sides for ") + fileName(opt.pdf_in) + QLatin1Char('.'));
            return false;
        }
        if (plan.blanks > 0 &&
            !Module1::confirm(QStringLiteral("Add ") + QString::number(plan.blanks) +
                              QStringLiteral(" blank pages and proceed ?"))) {
            refuse(QString());
            return false;
        }
        if (plan.oddPages > 0)
            ui::dialogs().message(QStringLiteral("Warning : ") + QString::number(plan.oddPages) +
                                  QStringLiteral(" pages in Section number ") +
                                  QString::number(plan.oddPosition));
        if (plan.oddStart >= 0) {
            res.oddStart = plan.oddStart;
            res.oddPages = plan.oddPages;
        }
        limit = res.pages;
        if (opt.last_section) {
            // Only the odd pages: the pages after them belong to full sections.
            plan.sections = 1;
            plan.offset = opt.last_sec_start;
            limit = std::min(res.pages, opt.last_sec_start + opt.last_sec_pages);
        }
        return true;
    }

    void writeSections()
    {
        caption(QStringLiteral("Laying out pages."));
        marks = section_mark_size(opt.sec_width);
        markPosition = 0;
        int offset = plan.offset, side = 0;
        const int total = int(lines.size() * plan.sections); // bounded by planSections()
        for (int section = 1; section <= plan.sections; ++section) {
            for (const QString& line : std::as_const(lines)) {
                ++side;
                if (hooks.progress)
                    hooks.progress(side, total);
                start_sheet(e, PlateSize{opt.plateChosen(), opt.pl_x, opt.pl_y, opt.pl_o}, g.osx,
                            g.osx, g.osy);
                sheetMarks();
                if (opt.side_lay)
                    draw_side_lay(e, g.osx, g.pbm, Module1::default_font);
                jobDescription(section, side, total);
                placeCells(line.split(QLatin1Char(' ')), offset, section);
                plateMarks(side, total);
                ++res.sides;
                yield();
            }
            offset += g.osecpages;
            if (section + 1 == plan.oddPosition) {
                res.oddStart = offset;
                res.oddPages = plan.oddPages;
                offset += plan.oddPages;
            }
            markPosition += marks.step;
            yield();
        }
    }

    SignatureResult& close()
    {
        caption(QStringLiteral("Wrting Imposed PDF"));
        if (!e.CloseFile()) {
            const QString why = e.LastError().text;
            return refuse(QStringLiteral("Unable to write ") + QDir::toNativeSeparators(res.pdf_out) +
                          (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
        }
        e.FreePDF();
        if (hooks.progress)
            hooks.progress(0, 0);
        res.written = true;
        // What the engine did differently from the file's word (a repaired
        // file, pages copied with damaged content), for the window to show.
        res.notes = e.TakeNotes();
        return res;
    }

    void sheetMarks()
    {
        if (opt.draw_sheet) {
            e.SetStrokeColor(colorArray(opt.cut_mark_color));
            e.Rectangle(0, 0, g.osx, g.osy, Stroked);
        }
        if (opt.r_mark)
            draw_side_registration_marks(e, spts(opt.r_offset), g.plm, g.plm + g.gridWidth(),
                                         g.pbm + g.gridHeight() / 2);
        const double top = g.pbm + g.gridHeight();
        if (opt.top_strip && top + mmPt(5) <= g.osy)
            Module1::cmyk_strip(g.osx / 2, top + mmPt(3), 0, g.plm);
    }

    void jobDescription(int section, int side, int total)
    {
        if (opt.job_desc.isEmpty())
            return;
        const QString text =
            fill_signature_description(opt.job_desc, fileName(opt.pdf_in), section, side, total, true);
        e.SetFont(Module1::default_font, FontStyle, num::val(opt.job_desc_size), true, CodePage);
        e.SaveGraphicState();
        const double away = mmPt(5);
        const double vGap = num::val(opt.v_gap), hGap = num::val(opt.h_gap);
        if (vGap == 0 && hGap == 0) {
            e.TranslateCoords(g.plm + g.gridWidth() + away, g.pbm + away);
            e.RotateCoords(90, 0, 0);
        } else if (vGap > 0) {
            const double w = e.GetTextWidth(text), a = e.GetAscent();
            e.TranslateCoords(g.osx - g.plm - away - w, g.pbm + g.gridHeight() / 2 - a);
        } else {
            e.TranslateCoords(g.osx / 2 + e.GetAscent(), g.pbm + away);
            e.RotateCoords(90, 0, 0);
        }
        e.SetFillColor(black());
        e.WriteText(0, 0, text);
        e.RestoreGraphicState();
    }

    // The cells row by row from the bottom, each from its token; a missing
    // token leaves its cell blank.
    void placeCells(const QStringList& tokens, int offset, int section)
    {
        qsizetype cell = 0;
        double y = g.pbm;
        for (int r = 1; r <= g.orow; ++r) {
            double x = g.plm;
            for (int c = 1; c <= g.ocol; ++c) {
                const SideToken t = read_token(tokens.value(cell++));
                const qint64 p = qint64(t.page) + offset;
                if (t.page > 0 && p <= limit)
                    placePage(int(p), t, x, y, c, r, section);
                x += g.cw;
                if (g.ocol % 2 == 0 && c == g.ocol / 2)
                    x += g.sgx;
                yield();
            }
            y += g.ch;
            if (g.orow % 2 == 0 && r == g.orow / 2)
                y += g.sgy;
            yield();
        }
    }

    void placePage(int p, const SideToken& t, double x, double y, int column, int row, int section)
    {
        int tmpl = e.ImportPage(p);
        const double w = res.p_w[size_t(p)], h = res.p_h[size_t(p)];
        const int rotation = int(res.p_r[size_t(p)]);
        if (tmpl >= 0 && rotation > 0)
            tmpl = e.RotateTemplate(tmpl, rotation, false);
        e.SaveGraphicState();
        e.TranslateCoords(x, y);
        if (marks.step == 0)
            marks.step = h / plan.sections;
        if (t.turned)
            Module1::page_rotate(t.turn, w, h);
        e.PlaceTemplateEx(tmpl, 0, 0, w, h);
        if (opt.pageno) {
            e.SetFont(Module1::default_font, FontStyle, 7, true, CodePage);
            e.SetFillColor(black());
            e.WriteText(mmPt(2), -mmPt(2), QStringLiteral("Page ") + QString::number(p));
        }
        if (marks.width > 0)
            sectionMarks(p, w, section);
        e.RestoreGraphicState();
        if (opt.cut_marks)
            draw_signature_cut_marks(e, opt, g, x, y, column, row);
    }

    // Bars on the spine of a section's first and last page, one step long,
    // a step higher for every section.
    void sectionMarks(int p, double w, int section)
    {
        e.SetStrokeColor(colorArray(opt.sec_color));
        e.SetFillColor(black());
        auto bar = [&](double x) {
            e.SetLineWidth(marks.width);
            e.MoveTo(x, markPosition);
            e.LineTo(x, markPosition + marks.step);
            e.StrokePath();
        };
        if (p % g.osecpages == 1) {
            bar(0);
            if (marks.form) {
                e.SaveGraphicState();
                e.TranslateCoords(mmPt(2) + marks.width, mmPt(10));
                e.RotateCoords(90, 0, 0);
                e.SetFont(Module1::default_font, 0, 10, true, CodePage);
                e.WriteText(0, 0, QStringLiteral("Form ") + QString::number(section));
                e.RestoreGraphicState();
            }
        }
        if (p % g.osecpages == 0)
            bar(w);
    }

    // The colour patches and the plate description below the sheet, at the
    // plate's gripper.
    void plateMarks(int side, int total)
    {
        if (!opt.plateChosen())
            return;
        const double size = num::val(opt.plate_desc_size);
        PlateMarkStyle style;
        style.patchBottom = -pts(opt.pl_g);
        style.letterSize = size > 0 ? size : -1;
        style.textBaseline = style.patchBottom - 1.2 * size;
        style.textColor = QStringLiteral("1 1 1 1");
        style.withoutText = true;
        draw_plate_marks(e,
                         fill_signature_description(opt.plate_desc, fileName(opt.pdf_in), 0, side,
                                                    total, false),
                         size, g.osx, style);
    }

    const SignatureOptions& opt;
    PdfEngine& e;
    const SignatureHooks& hooks;
    SignatureResult res;
    SignatureGeometry& g;
    QStringList lines;
    SectionPlan plan;
    int limit = 0; // the last input page this run may place
    SectionMarkSize marks;
    double markPosition = 0;
};

} // namespace

SectionPlan plan_sections(int pages, int secPages, bool addBlanks, bool lastSection,
                          const QString& oddSection, QString* error)
{
    SectionPlan p;
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return p;
    };
    if (secPages < 1)
        return fail(QStringLiteral("Please give the pages of a section (more than 0)."));
    if (addBlanks) {
        const qint64 sections = (qint64(pages) + secPages - 1) / secPages;
        const qint64 blanks = sections * secPages - pages;
        if (blanks > kMostSignatureBlanks)
            return fail(QStringLiteral("Too many blank pages for %1."));
        p.sections = int(sections);
        p.blanks = int(blanks);
        return p;
    }
    p.sections = pages / secPages;
    if (lastSection)
        return p;
    if (p.sections == 0)
        return fail(QStringLiteral("%1 has ") + QString::number(pages) +
                    QStringLiteral(" pages, fewer than one section of ") + QString::number(secPages) +
                    QStringLiteral(". Tick \"Add blank pages at end\" to fill it."));
    if (qint64(p.sections) * secPages == pages)
        return p;
    p.oddPages = pages - p.sections * secPages;
    const QString odd = oddSection.trimmed();
    if (same(odd, "M"))
        p.oddPosition = p.sections / 2 + 1;
    else if (same(odd, "L"))
        p.oddPosition = p.sections + 1;
    else if (odd.isEmpty())
        p.oddPosition = p.sections;
    else
        p.oddPosition = sig_templates::count(odd);
    if (p.oddPosition < 1 || p.oddPosition > p.sections + 1)
        return fail(QStringLiteral("Odd Section must be M, L or a section number from 1 to ") +
                    QString::number(p.sections + 1) + QLatin1Char('.'));
    if (p.oddPosition == 1) {
        p.offset = p.oddPages;
        p.oddStart = 0;
    }
    return p;
}

SideToken read_token(const QString& token)
{
    SideToken t;
    const qsizetype r = token.indexOf(QLatin1Char('R'), 0, Qt::CaseInsensitive);
    t.page = sig_templates::count(r < 0 ? token : token.left(r));
    if (r >= 0) {
        t.turned = true;
        const QString rest = token.mid(r + 1);
        const qsizetype r2 = rest.indexOf(QLatin1Char('R'), 0, Qt::CaseInsensitive);
        t.turn = sig_templates::count(r2 < 0 ? rest : rest.left(r2));
    }
    return t;
}

QStringList side_lines(const QString& grid)
{
    QStringList lines = Module1::split_line(grid);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

SectionMarkSize section_mark_size(const QString& secWidth)
{
    const QStringList items = secWidth.split(QLatin1Char(','));
    auto length = [&](int i) {
        const QString item = items.value(i);
        const bool unit = item.contains(QLatin1String("in"), Qt::CaseInsensitive) ||
                          item.contains(QLatin1String("mm"), Qt::CaseInsensitive) ||
                          item.contains(QLatin1String("cm"), Qt::CaseInsensitive);
        return pts(num::val(unit ? Module1::convert_units(item) : item));
    };
    SectionMarkSize s;
    s.width = length(0);
    s.step = length(1);
    s.form = same(items.value(2), "f");
    return s;
}

QString fill_signature_description(const QString& text, const QString& fileName, int section,
                                   int side, int pageCount, bool withSection)
{
    QString t = text;
    auto put = [&t](const char* key, const QString& value) {
        t.replace(QLatin1String(key), value, Qt::CaseInsensitive);
    };
    put("[filename]", fileName);
    if (withSection)
        put("[section]", QString::number(section));
    if (t.contains(QLatin1String("[date]"), Qt::CaseInsensitive))
        put("[date]", Module1::current_date_string());
    put("[page]", QString::number(side));
    put("[pagefb]", QString::number((side + 1) / 2) +
                        (side % 2 ? QStringLiteral(" Front") : QStringLiteral(" Back")));
    put("[pageof]", QString::number(side) + QStringLiteral(" of ") + QString::number(pageCount));
    return t;
}

QString signature_output(const QString& pdfIn, bool lastSection)
{
    return QFileInfo(pdfIn).absoluteDir().filePath(
        single_copy_base_name(pdfIn) +
        (lastSection ? QStringLiteral("_last_signature.pdf") : QStringLiteral("_signature.pdf")));
}

SignatureResult write_signature(const SignatureOptions& opt, PdfEngine& engine,
                                const SignatureHooks& hooks)
{
    window_kit::EngineScope scope(engine);
    UnitScope unit(opt.pref_unit);
    engine.TakeNotes(); // notes of earlier work are not this run's
    return Run(opt, engine, hooks).go();
}

void draw_signature_cut_marks(PdfEngine& e, const SignatureOptions& opt,
                              const SignatureGeometry& g, double x, double y, int column, int row)
{
    CutMarkSpec s;
    s.bl = g.bl;
    s.bll = g.bll;
    s.blo = g.blo;
    s.cw = g.cw;
    s.ch = g.ch;
    s.ocol = g.ocol;
    s.orow = g.orow;
    s.cut_mark_color = opt.cut_mark_color;
    s.inner = opt.inner;
    draw_cut_marks(e, s, x, y, column, row);
}

} // namespace impose
