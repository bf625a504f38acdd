// Printer's marks drawn on an imposed sheet: cut, fold and spine marks round a
// cell, the two side-lay rulers, and the registration marks for finishing
// machines (circle, L, Toyo, rectangle). Shared by the imposition writers.
//
// Everything is drawn on the open page of the engine, in sheet coordinates
// (points, origin at the sheet's lower-left corner, x right, y up). Texts are
// the window's field texts as typed: lengths in the preferred unit
// (Module1::pref_unit), counts and colour texts read by their leading numbers,
// a text without a number counting 0. Nothing is checked or reported.
#pragma once

#include <QString>

#include <vector>

class PdfEngine;

namespace impose {

// A colour text ("0 0 0 1") as the four CMYK values: the text is cut at single
// blanks and items 1 to 4 are read by their leading numbers; a missing item
// gives 0, further items are ignored ("None" gives 0 0 0 0).
std::vector<double> colorArray(const QString& text);

// CUT, FOLD AND SPINE MARKS
struct CutMarkSpec
{
    double bl = 0;       // bleed inside every cell edge, points
    double bll = 0;      // mark length, points
    double blo = 0;      // gap from the cell edge to the mark, points, signed
    double cw = 0, ch = 0; // cell size, points
    bool turned = false; // the cells hold pages turned a quarter ("l")
    int ocol = 1, orow = 1;
    QString cut_mark_color = "0 0 0 1";
    QString spine = "0";  // preferred unit
    QString fold_h = "0", fold_v = "0";
    bool inner = false;   // marks on every edge, not only the grid's outer edges
    bool top_down = false; // row 1 is the top row
    bool ext_bleed = false; // cells are trim-sized: marks at the cell edges
    // When set (a combination of the Side bits), exactly these sides get marks,
    // whatever inner, column and row say.
    int sides = -1;
    enum Side { Left = 1, Right = 2, Bottom = 4, Top = 8 };
};

// Marks of the cell whose lower-left corner is (x, y), in column `column`
// (1 = left) and row `row` (1 = bottom, or top with top_down). The marks form
// one path stroked once in the cut-mark colour with the line width in force.
// The graphics state is left as it was found.
void draw_cut_marks(PdfEngine& e, const CutMarkSpec& s, double x, double y, int column, int row);

// SIDE-LAY RULERS
// Two rulers stroked in `color` (a colour text), 4 mm inside the left sheet
// edge and 4 mm beyond the right one, 30 mm above `pbm`, labels in `font` at
// 5 pt, in black with blackLabels, else in the fill colour in force.
// The graphics state is left as it was found.
void draw_side_lay(PdfEngine& e, double osx, double pbm, const QString& font,
                   const QString& color = QStringLiteral("1 1 1 1"), bool blackLabels = false);

// SIDE REGISTRATION MARKS
// A 3 mm circle with a cross reaching 1 mm beyond it, in black (CMYK) at
// 0.25 pt, at height y and `offset` points outside the grid's left and right
// edges. The graphics state is left as it was found.
void draw_side_registration_marks(PdfEngine& e, double offset, double gridLeft, double gridRight,
                                  double y);

// REGISTRATION MARKS FOR FINISHING MACHINES
struct RegistrationMarkSpec
{
    bool rect = false, circle = false, lmark = false, toyo = false;
    QString sh_wd, sh_ht, prt_wd, prt_ht;      // sheet and print area
    QString opa_dia, s_margin, t_margin, w_margin;
    // The sheet (and print area) in points when the writer worked it out
    // itself (an automatic sheet, whose fields read "Auto"); below 0: the fields.
    double sheetW = -1, sheetH = -1;
    // L-marks alone, in the line width in force (no width of w_margin, no dash
    // beside the upper-left one).
    bool plainL = false;
    void useSheet(double w, double h) { sheetW = w, sheetH = h; }
};

// The registration-mark fields of a window's options (any options value
// with the fields of the same names).
template <class Options>
RegistrationMarkSpec registration_marks_of(const Options& opt)
{
    RegistrationMarkSpec s;
    s.rect = opt.rect;
    s.circle = opt.circle;
    s.lmark = opt.lmark;
    s.toyo = opt.toyo;
    s.sh_wd = opt.sh_wd;
    s.sh_ht = opt.sh_ht;
    s.prt_wd = opt.prt_wd;
    s.prt_ht = opt.prt_ht;
    s.opa_dia = opt.opa_dia;
    s.s_margin = opt.s_margin;
    s.t_margin = opt.t_margin;
    s.w_margin = opt.w_margin;
    return s;
}

// Draws every ticked kind in the order rectangle, circle, L, Toyo, in device
// CMYK. The graphics state is left as it was found.
void draw_opa(PdfEngine& e, const RegistrationMarkSpec& s);

// The ticked registration marks of a window's options on a sheet of
// osx x osy points, which an automatic sheet (fields "Auto") stands in for.
template <class Options>
void draw_registration_marks(PdfEngine& e, const Options& opt, double osx, double osy)
{
    if (!(opt.circle || opt.lmark || opt.toyo || opt.rect))
        return;
    RegistrationMarkSpec spec = registration_marks_of(opt);
    if (opt.auto_sheet)
        spec.useSheet(osx, osy);
    draw_opa(e, spec);
}

} // namespace impose
