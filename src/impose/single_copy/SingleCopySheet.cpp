#include "impose/single_copy/SingleCopySheet.h"

#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_strip.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

#include <cmath>

namespace impose {

namespace {

constexpr uint32_t FontStyle = 1280;
constexpr int CodePage = 39;

double mmPt(double m)
{
    return num::val(Module1::mm(m));
}

double pts(double v)
{
    return num::val(Module1::points(v));
}

bool isTicked(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Page size (sheet or plate) and the marks that belong to the sheet. The
// registration marks stand beside the block of this side, so that a back's
// marks lie behind the front's.
void sheetSetUp(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L, bool back)
{
    e.Append();
    e.SetColorSpace(1);
    if (opt.plate_names > 0) {
        const double PW = pts(opt.pl_x), PH = pts(opt.pl_y);
        e.SetPageWidth(PW);
        e.SetPageHeight(PH);
        e.TranslateCoords((PW - L.osx) / 2, pts(opt.pl_o));
    } else {
        e.SetPageWidth(L.osx);
        e.SetPageHeight(L.osy);
    }

    const double bar = mmPt(5);
    if (!isTicked(opt.job_color_picker_text, "None")) {
        e.SaveGraphicState();
        e.SetFillColor(colorArray(opt.job_color));
        e.Rectangle(L.osx - bar, 0, bar, L.osy, 3);
        e.RestoreGraphicState();
    }
    if (opt.sheet_outline) {
        e.SaveGraphicState();
        e.SetStrokeColor(colorArray(opt.cut_mark_color));
        e.Rectangle(0, 0, L.osx, L.osy, 4);
        e.RestoreGraphicState();
    }
    if (opt.sheet_centre) {
        e.SaveGraphicState();
        e.SetStrokeColor(colorArray(opt.cut_mark_color));
        for (int i = 1; i < L.ocol; ++i) {
            const double x = L.osx / L.ocol * i;
            e.MoveTo(x, 0);
            e.LineTo(x, L.osy);
            e.StrokePath();
        }
        for (int i = 1; i < L.orow; ++i) {
            const double y = L.osy / L.orow * i;
            e.MoveTo(0, y);
            e.LineTo(L.osx, y);
            e.StrokePath();
        }
        e.RestoreGraphicState();
    }
    if (opt.r_mark) {
        const double left = L.blockLeft(back);
        draw_side_registration_marks(e, pts(num::val(opt.r_offset)), left, left + L.blockWidth(),
                                     L.osy / 2);
    }
    if (opt.top_strip) {
        const double T = L.blockTop();
        if (T + mmPt(5) <= L.osy)
            Module1::cmyk_strip(L.osx / 2, T + mmPt(3), 0, L.plm);
    }
    if (opt.side_lay)
        draw_side_lay(e, L.osx, L.pbm, Module1::default_font);
}

void jobDescription(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L, bool back,
                    const DescriptionValues& values)
{
    if (opt.job_desc.isEmpty())
        return;
    const QString text = fill_description(opt.job_desc, values, true);
    const double s = num::val(opt.job_desc_size);
    e.SaveGraphicState();
    e.SetFont(Module1::default_font, FontStyle, s, true, CodePage);
    // The line's formula takes the descent as negative; the engine gives a depth.
    const double d = -e.GetDescent();
    const double R = L.blockLeft(back) + L.blockWidth(), B = L.pbm;
    if (opt.job_location == 0) {
        e.TranslateCoords(R + L.blo + L.bll + s - d, B + L.blo + L.bll + s - d);
        e.RotateCoords(90, 0, 0);
    } else {
        const double w = e.GetTextWidth(text);
        e.TranslateCoords(R - L.blo - L.bll - w, B - L.blo - L.bll - s + d);
    }
    e.SetFillColor(colorArray(QStringLiteral("0 0 0 1")));
    e.WriteText(0, 0, text);
    e.RestoreGraphicState();
}

// The half and quarter turns of a cell on a front, or on any side without
// duplex, in the order the options apply them.
std::vector<int> frontTurns(const SingleCopyOptions& opt, const SheetLayout& L, int side, int c,
                            int r)
{
    std::vector<int> turns;
    if (L.forcedTurn)
        turns.push_back(90);
    const bool sOdd = side % 2 == 1, cOdd = c % 2 == 1, rEven = r % 2 == 0;
    if (!L.turned) {
        if (!sOdd && opt.flip_back)
            turns.push_back(180);
        if (opt.rotate_alternate && (opt.duplex ? sOdd == cOdd : cOdd))
            turns.push_back(180);
        if (opt.head_to_head && rEven)
            turns.push_back(180);
    } else {
        if (sOdd && opt.duplex) {
            turns.push_back(270);
        } else {
            turns.push_back(opt.duplex ? 90 : 270);
            if (opt.flip_back)
                turns.push_back(180);
        }
        if (opt.rotate_alternate && rEven)
            turns.push_back(180);
        if (opt.head_to_head && !cOdd)
            turns.push_back(180);
    }
    return turns;
}

// The turns of a cell. A duplex back backs up the page in front of it (the
// mirrored column): turning the sheet over about its vertical centre line
// mirrors that page's turn, and a flipped back adds half a turn.
std::vector<int> cellTurns(const SingleCopyOptions& opt, const SheetLayout& L, int side,
                           bool back, int c, int r)
{
    if (!back) // a duplex front is turned as side 1 is, whatever its number
        return frontTurns(opt, L, opt.duplex ? 1 : side, c, r);
    int sum = 0;
    for (int t : frontTurns(opt, L, 1, L.ocol + 1 - c, r))
        sum += t;
    const int turn = (720 - sum + (opt.flip_back ? 180 : 0)) % 360;
    return turn ? std::vector<int>{turn} : std::vector<int>{};
}

void cells(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L, const SideInput& in)
{
    const std::vector<int>& entry = *in.cells;
    const CutMarkSpec marks = cut_mark_spec(opt, L);
    double y = L.pbm;
    if (opt.top_down)
        y = L.blockTop() - L.ch; // the lowest row ends on pbm, gap list or not
    size_t index = 0;
    for (int r = 1; r <= L.orow; ++r) {
        const bool front = !in.back;
        double x = front ? L.plm : L.plmb;
        for (int c = 1; c <= L.ocol; ++c, ++index) {
            const int page = index < entry.size() ? entry[index] : 0;
            if (page > 0) {
                int t = e.ImportPage(page);
                const double rot = page <= int(in.pages->size()) ? (*in.pages)[page - 1].rot : 0;
                if (t >= 0 && rot > 0)
                    t = e.RotateTemplate(t, static_cast<int>(std::trunc(rot)), false);
                if (t < 0 && in.unreadable)
                    in.unreadable(page);
                e.SaveGraphicState();
                e.TranslateCoords(x, y);
                if (L.ebl) {
                    // Bleed shows on the grid's outer edges, whatever the page's turns.
                    const bool left = c == 1, right = c == L.ocol;
                    const bool bottom = opt.top_down ? r == L.orow : r == 1;
                    const bool top = opt.top_down ? r == 1 : r == L.orow;
                    const double cx = left ? -L.bl : 0, cy = bottom ? -L.bl : 0;
                    const double cwid = L.cw + (left ? L.bl : 0) + (right ? L.bl : 0);
                    const double chgt = L.ch + (bottom ? L.bl : 0) + (top ? L.bl : 0);
                    e.Rectangle(cx, cy, cwid, chgt, 10);
                    e.ClipPath(1, 10);
                }
                for (int turn : cellTurns(opt, L, in.side, in.back, c, r))
                    Module1::page_rotate(turn, L.pgw, L.pgh);
                if (opt.place_template && t >= 0) {
                    if (L.ebl)
                        e.PlaceTemplateEx(t, -L.ebx, -L.eby, L.pgw + 2 * L.ebx, L.pgh + 2 * L.eby);
                    else
                        e.PlaceTemplateEx(t, 0, 0, L.pgw, L.pgh);
                }
                e.RestoreGraphicState();
            }
            if (opt.cut_marks)
                draw_cut_marks(e, marks, x, y, c, r);
            if (c < L.ocol) {
                double g = L.ogx;
                if (!L.gax.empty())
                    g = front ? L.gax[c - 1] : L.gax[L.ocol - c - 1];
                x += L.cw + g;
            }
        }
        if (r < L.orow) {
            const double g = L.gay.empty() ? L.ogy : L.gay[r - 1];
            y = opt.top_down ? y - L.ch - g : y + L.ch + g;
        }
    }
    draw_registration_marks(e, opt, L.osx, L.osy);
}

void plateDescription(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L,
                      const DescriptionValues& values)
{
    if (opt.plate_desc.isEmpty())
        return;
    const QString text = fill_description(opt.plate_desc, values, false);
    e.SaveGraphicState();
    e.SetFont(Module1::default_font, FontStyle, 36, true, CodePage);
    double x = L.osx / 2 - mmPt(20);
    const double y = -mmPt(5), size = mmPt(10);
    const char* const inks[4] = {"1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0 0 1"};
    const char* const letters[4] = {"C", "M", "Y", "K"};
    for (int i = 0; i < 4; ++i) {
        e.SetFillColor(colorArray(QLatin1String(inks[i])));
        e.Rectangle(x, y, size, size, 3);
        e.SetFillColor(colorArray(QStringLiteral("0 0 0 0")));
        const QString letter = QLatin1String(letters[i]);
        e.WriteText(x + mmPt(5) - e.GetTextWidth(letter) / 2, y, letter);
        if (i < 3)
            x += size;
    }
    const double s = num::val(opt.plate_desc_size);
    e.SetFont(Module1::default_font, FontStyle, s, true, CodePage);
    e.SetFillColor(colorArray(QStringLiteral("0 0 0 1")));
    e.WriteText((L.osx - e.GetTextWidth(text)) / 2, y - 1.2 * s, text);
    e.RestoreGraphicState();
}

} // namespace

CutMarkSpec cut_mark_spec(const SingleCopyOptions& opt, const SheetLayout& L)
{
    CutMarkSpec s;
    s.bl = L.bl;
    s.bll = L.bll;
    s.blo = L.blo;
    s.cw = L.cw;
    s.ch = L.ch;
    s.turned = L.turned || L.forcedTurn; // folds and spine follow the turned page
    s.ocol = L.ocol;
    s.orow = L.orow;
    s.cut_mark_color = opt.cut_mark_color;
    s.spine = opt.spine;
    s.fold_h = opt.fold_h;
    s.fold_v = opt.fold_v;
    s.inner = opt.inner;
    s.top_down = opt.top_down;
    s.ext_bleed = opt.ext_bleed;
    return s;
}

RegistrationMarkSpec registration_mark_spec(const SingleCopyOptions& opt)
{
    return registration_marks_of(opt);
}

void draw_sheet_side(PdfEngine& e, const SingleCopyOptions& opt, const SheetLayout& L,
                     const SideInput& in)
{
    sheetSetUp(e, opt, L, in.back);
    jobDescription(e, opt, L, in.back, in.description);
    cells(e, opt, L, in);
    plateDescription(e, opt, L, in.description);
}

} // namespace impose
