#include "impose/multiple_copies/UpsFurniture.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/sheet/Marks.h"
#include "platform/pdf/PdfEngine.h"

namespace impose {

namespace {

constexpr uint32_t FontStyle = 1280;
constexpr int CodePage = 39;
constexpr int Filled = 3, Outlined = 4;

double mmPt(double m)
{
    return num::val(Module1::mm(m));
}

double pts(double v)
{
    return num::val(Module1::points(v));
}

} // namespace

void start_sheet(PdfEngine& e, const UpsOptions& opt, double osx, double pageW, double pageH)
{
    start_sheet(e, PlateSize{opt.plateChosen(), opt.pl_x, opt.pl_y, opt.pl_o}, osx, pageW, pageH);
}

void start_sheet(PdfEngine& e, const PlateSize& plate, double osx, double pageW, double pageH)
{
    e.Append();
    e.SetColorSpace(1);
    if (plate.chosen) {
        const double plateW = pts(plate.pl_x);
        e.SetPageWidth(plateW);
        e.SetPageHeight(pts(plate.pl_y));
        e.TranslateCoords((plateW - osx) / 2, pts(plate.pl_o));
    } else {
        e.SetPageWidth(pageW);
        e.SetPageHeight(pageH);
    }
}

void draw_job_bar(PdfEngine& e, const UpsOptions& opt, double osx, double osy)
{
    if (opt.job_color_picker_text.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return;
    const double bar = mmPt(5);
    e.SaveGraphicState();
    e.SetFillColor(colorArray(opt.job_color));
    e.Rectangle(osx - bar, 0, bar, osy, Filled);
    e.RestoreGraphicState();
}

void draw_sheet_outline(PdfEngine& e, const UpsOptions& opt, double osx, double osy)
{
    if (!opt.sheet_outline)
        return;
    e.SaveGraphicState();
    e.SetStrokeColor(colorArray(opt.cut_mark_color));
    e.Rectangle(0, 0, osx, osy, Outlined);
    e.RestoreGraphicState();
}

void draw_sheet_divisions(PdfEngine& e, const UpsOptions& opt, double osx, double osy, int columns,
                          int rows)
{
    if (columns <= 1 && rows <= 1)
        return;
    e.SaveGraphicState();
    e.SetStrokeColor(colorArray(opt.cut_mark_color));
    for (int k = 1; k < columns; ++k) {
        e.MoveTo(k * osx / columns, 0);
        e.LineTo(k * osx / columns, osy);
        e.StrokePath();
    }
    for (int k = 1; k < rows; ++k) {
        e.MoveTo(0, k * osy / rows);
        e.LineTo(osx, k * osy / rows);
        e.StrokePath();
    }
    e.RestoreGraphicState();
}

void draw_side_registration(PdfEngine& e, const UpsOptions& opt, double gridLeft, double gridRight,
                            double y)
{
    if (!opt.r_mark)
        return;
    draw_side_registration_marks(e, pts(num::val(opt.r_offset)), gridLeft, gridRight, y);
}

void draw_ups_side_lay(PdfEngine& e, const UpsOptions& opt, double osx, double pbm)
{
    if (opt.side_lay)
        draw_side_lay(e, osx, pbm, Module1::default_font, opt.cut_mark_color, true);
}

QString fill_sheet_description(const QString& text, const QString& fileName, int page,
                               int pageCount)
{
    QString t = text;
    t.replace(QLatin1String("[filename]"), fileName, Qt::CaseInsensitive);
    if (t.contains(QLatin1String("[date]"), Qt::CaseInsensitive))
        t.replace(QLatin1String("[date]"), Module1::current_date_string(), Qt::CaseInsensitive);
    t.replace(QLatin1String("[page]"), QString::number(page), Qt::CaseInsensitive);
    if (pageCount >= 0)
        t.replace(QLatin1String("[pageof]"),
              QString::number(page) + QStringLiteral(" of ") + QString::number(pageCount),
              Qt::CaseInsensitive);
    return t;
}

void draw_job_description(PdfEngine& e, const QString& text, double size, int location,
                          const GridEdges& grid, double blo, double bll)
{
    if (text.isEmpty())
        return;
    e.SaveGraphicState();
    e.SetFont(Module1::default_font, FontStyle, size, true, CodePage);
    if (location == 0) {
        e.TranslateCoords(grid.right + mmPt(5), grid.bottom + mmPt(5));
        e.RotateCoords(90, 0, 0);
    } else {
        const double w = e.GetTextWidth(text);
        e.TranslateCoords(grid.right - blo - bll - w, grid.bottom - blo - bll - size + e.GetDescent());
    }
    e.SetFillColor(colorArray(QStringLiteral("0 0 0 1")));
    e.WriteText(0, 0, text);
    e.RestoreGraphicState();
}

void draw_plate_description(PdfEngine& e, const QString& text, double size, double osx)
{
    draw_plate_description(e, text, size, osx, -mmPt(20));
}

void draw_plate_description(PdfEngine& e, const QString& text, double size, double osx,
                            double textY)
{
    PlateMarkStyle style;
    style.patchBottom = -mmPt(5);
    style.textBaseline = textY;
    draw_plate_marks(e, text, size, osx, style);
}

void draw_plate_marks(PdfEngine& e, const QString& text, double size, double osx,
                      const PlateMarkStyle& style)
{
    if (text.isEmpty() && !style.withoutText)
        return;
    e.SaveGraphicState();
    const double letterSize = style.letterSize > 0 ? style.letterSize : size;
    e.SetFont(Module1::default_font, FontStyle, letterSize, true, CodePage);
    const double side = mmPt(10), y = style.patchBottom;
    double x = osx / 2 - mmPt(20);
    const char* const inks[4] = {"1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0 0 1"};
    const char* const letters[4] = {"C", "M", "Y", "K"};
    for (int i = 0; i < 4; ++i) {
        e.SetFillColor(colorArray(QLatin1String(inks[i])));
        e.Rectangle(x, y, side, side, Filled);
        e.SetFillColor(colorArray(QStringLiteral("0 0 0 0")));
        const QString letter = QLatin1String(letters[i]);
        e.WriteText(x + mmPt(5) - e.GetTextWidth(letter) / 2, y, letter);
        if (i < 3)
            x += side;
    }
    if (!text.isEmpty()) {
        e.SetFont(Module1::default_font, FontStyle, size, true, CodePage);
        e.SetFillColor(colorArray(style.textColor));
        e.WriteText((osx - e.GetTextWidth(text)) / 2, style.textBaseline, text);
    }
    e.RestoreGraphicState();
}

void draw_ups_cut_marks(PdfEngine& e, const UpsOptions& opt, const UpsCells& c, CellBlock block,
                        bool back, double x, double y, int column, int row)
{
    CutMarkSpec s;
    s.bl = c.bl;
    s.bll = c.bll;
    s.blo = c.blo;
    s.cut_mark_color = opt.cut_mark_color;
    s.fold_h = opt.fold_h;
    s.fold_v = opt.fold_v;
    s.inner = opt.inner;
    const bool inner = opt.inner, front = !back;
    bool left = false, right = false, bottom = false, top = false;
    if (block == CellBlock::Main) {
        s.cw = c.cw;
        s.ch = c.ch;
        s.turned = c.turned;
        s.spine = opt.spine;
        left = inner || (front && column == 1) || (back && column == c.ocol);
        right = inner || (front && column == c.ocol) || (back && column == 1);
        bottom = inner || row == 1;
        top = inner || row == c.orow;
    } else {
        // Turned cells: the box and the fold counts cross the main grid's.
        s.cw = c.ch;
        s.ch = c.cw;
        s.turned = !c.turned;
        s.spine = QStringLiteral("0");
        if (block == CellBlock::Strip) {
            left = inner || (back && column == 1);
            right = inner || (front && column == c.aocol);
            bottom = inner || row == 1;
        } else {
            left = inner || (front && column == 1) || (back && column == c.aocol);
            right = inner || (front && column == c.aocol) || (back && column == 1);
            bottom = inner;
        }
        top = inner || row == c.aorow;
    }
    s.sides = (left ? CutMarkSpec::Left : 0) | (right ? CutMarkSpec::Right : 0) |
              (bottom ? CutMarkSpec::Bottom : 0) | (top ? CutMarkSpec::Top : 0);
    draw_cut_marks(e, s, x, y, column, row);
}

} // namespace impose
