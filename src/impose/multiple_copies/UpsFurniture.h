// Sheet furniture of the multiple-copies writers (plain, work-and-turn,
// work-and-tumble): the page of a sheet on its plate, the job colour bar, the
// sheet outline and division lines, the side registration marks, the job and
// plate descriptions with their colour patches.
//
// Everything draws on the open page of the engine in sheet coordinates
// (points, origin at the sheet's lower-left corner, x right, y up), reading
// the options as the window's fields give them (lengths in the preferred
// unit, colour texts such as "0 0 0 1"). Colours and widths set here stay in
// force afterwards unless a function says otherwise. Texts use
// Module1::default_font.
#pragma once

#include "impose/multiple_copies/UpsOptions.h"

#include <QString>

class PdfEngine;

namespace impose {

// The edges of the block of copies on the sheet.
struct GridEdges
{
    double left = 0, bottom = 0, right = 0, top = 0;
};

// Appends the sheet's page in device CMYK. With a plate chosen the page is the
// plate and the sheet (osx wide) is centred across it and raised by the
// plate's offset, for everything drawn afterwards; else the page is
// pageW x pageH.
void start_sheet(PdfEngine& e, const UpsOptions& opt, double osx, double pageW, double pageH);
// The same for any window: `plate` chosen, its width, height and offset in
// the preferred unit.
struct PlateSize
{
    bool chosen = false;
    double pl_x = 0, pl_y = 0, pl_o = 0;
};
void start_sheet(PdfEngine& e, const PlateSize& plate, double osx, double pageW, double pageH);

// A 5 mm bar in the job colour along the sheet's right edge, full height,
// unless the job colour pop-up shows "None". The fill colour stays set.
void draw_job_bar(PdfEngine& e, const UpsOptions& opt, double osx, double osy);

// The sheet's outline in the cut-mark colour, when sheet_outline is ticked.
void draw_sheet_outline(PdfEngine& e, const UpsOptions& opt, double osx, double osy);

// Lines dividing the whole sheet into `columns` x `rows` equal parts in the
// cut-mark colour, each stroked on its own (sheet_centre is the caller's test).
void draw_sheet_divisions(PdfEngine& e, const UpsOptions& opt, double osx, double osy, int columns,
                          int rows);

// A 3 mm circle with a cross in the registration colour, line width 0.25, on
// each side of the grid at height y, r_offset away from the grid's left and
// right edges (sign dropped), when r_mark is ticked. The width stays 0.25.
void draw_side_registration(PdfEngine& e, const UpsOptions& opt, double gridLeft, double gridRight,
                            double y);

// The side-lay rulers of the sheet in the cut-mark colour, labels black, when
// side_lay is ticked.
void draw_ups_side_lay(PdfEngine& e, const UpsOptions& opt, double osx, double pbm);

// A description with "[filename]", "[date]", "[page]" and "[pageof]" replaced,
// in this order, whatever their letter case: the file name with extension,
// today's date, the page number, and "<page> of <pageCount>" (left as typed
// when pageCount is below 0).
QString fill_sheet_description(const QString& text, const QString& fileName, int page,
                               int pageCount);

// The job description line (already filled), black, at `size` points: with
// location 0 ("Right Bottom") reading upward from 5 mm right of the grid's
// right edge and 5 mm above its bottom; otherwise ("Bottom Right") under the
// grid, ending at the grid's right edge less the cut marks (offset blo, length
// bll), its baseline one size below the marks. Nothing for an empty text. The
// font stays set.
void draw_job_description(PdfEngine& e, const QString& text, double size, int location,
                          const GridEdges& grid, double blo, double bll);

// The plate description (already filled) of a sheet osx wide: four 10 mm
// patches C, M, Y, K with white letters straddling the sheet's lower edge,
// centred, and the text centred at size points, black, its baseline 20 mm
// below that edge, or at textY when given. Nothing for an empty text.
void draw_plate_description(PdfEngine& e, const QString& text, double size, double osx);
void draw_plate_description(PdfEngine& e, const QString& text, double size, double osx,
                            double textY);
// The same with the places, sizes and colour as parameters: the patches'
// lower edge at patchBottom, their letters at letterSize (letterSize <= 0:
// the text's size), the text's baseline at textBaseline in textColor.
// withoutText: the patches are drawn for an empty text too.
struct PlateMarkStyle
{
    double patchBottom = 0;
    double letterSize = 36;
    double textBaseline = 0;
    QString textColor = QStringLiteral("0 0 0 1");
    bool withoutText = false;
};
void draw_plate_marks(PdfEngine& e, const QString& text, double size, double osx,
                      const PlateMarkStyle& style);

// CUT MARKS OF A CELL
// The blocks of a sheet: the main grid, the strip of turned cells right of it
// (left of it on a back side) and the band of turned cells above it.
enum class CellBlock { Main, Strip, Band };

struct UpsCells
{
    double bl = 0, bll = 0, blo = 0; // bleed, mark length, mark offset (signed)
    double cw = 0, ch = 0;           // main-grid cell; strip and band cells are ch x cw
    bool turned = false;             // main-grid cells hold the page turned a quarter
    int ocol = 1, orow = 1;          // main grid
    int aocol = 0, aorow = 0;        // strip or band
};

// Cut, fold and spine marks of the cell at (x, y) in `column` and `row` of its
// block (rows from the bottom; columns in walking order, so on a back side
// column 1 of the main grid and the band is the rightmost cell). Only the
// sides facing the outside of the block get marks unless `inner` is ticked.
// Strip and band cells get no spine marks.
void draw_ups_cut_marks(PdfEngine& e, const UpsOptions& opt, const UpsCells& c, CellBlock block,
                        bool back, double x, double y, int column, int row);

} // namespace impose
