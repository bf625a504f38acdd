// The horizontal book writer: imposes one PDF as a book of horizontal spreads,
// two book pages side by side on every side of every folded sheet, and writes
// it beside the input with the suffix "_imposed.pdf".
//
// Each sheet side becomes one output page of (spread width + 2 x margin) x
// (page height + 2 x margin) points. Drawing uses coordinates whose origin is
// the spread's lower-left corner; the spine lies at x = V (the visible page
// width). Each book page is clipped to its half of the spread, so nothing of
// it shows across the spine except what the creep and bleed settings ask.
//
// Questions (blank pages) and refusals go through ui::dialogs(). A refused
// document writes nothing and leaves an existing output as it was; the
// import file stays open for the caller to close (CloseImportFile).
#pragma once

#include "impose/book/BookWriterPlan.h"
#include "impose/book/CentrePinOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PdfEngine;

namespace book {

// Sizes of a run, in points.
struct BookGeometry
{
    double W = 0, H = 0; // page width and height
    double S = 0;        // spread width: 2 x V
    double V = 0;        // visible page width (page width less the spine bleed)
    double M = 0;        // sheet margin around the spread
    double B = 0;        // bleed
    double E = 0;        // extra space
    double T = 0;        // section-marker step
    double C = 0;        // creep step
    double L = 0;        // one millimetre, the cut-mark length and distance
};

BookGeometry bookGeometry(const CentrePinOptions& o, double pageW, double pageH, int sections);

// Where one book page goes on its half: clipped to [clipX, clipX + V] x [0, H],
// placed at x with width w and the full page height.
struct HalfPlacement
{
    double clipX = 0, clipW = 0;
    double x = 0, w = 0;
};
// creep: the creep amount of the sheet (k x C for the k-th sheet of a section).
HalfPlacement leftHalf(const BookGeometry& g, double creep, bool scale);
HalfPlacement rightHalf(const BookGeometry& g, double creep, bool scale, bool centreBleed);
// The creep amount of a side of a section: the sheet's place from the outside x C.
double creepOf(int sideInSection, double step);

// A new output page for one sheet side: CMYK, the spread plus the margin all
// round, the origin moved to the spread's lower-left corner.
void appendSide(PdfEngine& pdf, double spreadW, double spreadH, double margin);

// Input page `page` as a template, turned upright by its own rotation
// (`rotation` as the engine reports it); negative when it cannot be imported.
int pageTemplate(PdfEngine& pdf, int page, int rotation);

// The description text of a document: [filename] and [date] replaced.
QString descriptionText(const QString& desc, const QString& input);

// The marks of one side, drawn over its pages: the section marker (first side
// of a section), the description line with section and sheet numbers, the
// cut marks and the external cut marks.
void drawSideMarks(PdfEngine& pdf, const BookGeometry& g, const CentrePinOptions& o,
                   const QString& description, const SheetSide& side);

// What a run leaves behind; the window keeps these as its properties.
struct BookRun
{
    bool ok = false;        // the imposed file was written
    QString pdf_out;        // the output's path (set once known)
    QString sec_details;    // the section plan, "" for a saddle-stitched book
    std::vector<int> p_p;   // slot -> input page, 0 blank (element 0 is 0)
    std::vector<double> p_w, p_h, p_r; // per slot: size and input rotation
    QStringList ipage;      // one "left,right" per sheet side
    QStringList warnings;   // what the engine noted (a repaired file, annotations not drawn)
};

// Caption of the run button while the writer works ("Checking page sizes.",
// "Laying out pages.", "Writing imposed PDF").
using CaptionHook = std::function<void(const QString&)>;

// The stage both writers start with: the section fields checked, the input
// opened for import, every page measured as displayed and compared with the
// first, the sections planned and the blanks agreed (Module1::confirm).
// Fills run.sec_details, p_p, p_w, p_h and p_r (per slot) and `rotation` (per
// input page). False after a refusal it has shown, or the answer "No";
// nothing has been written then.
bool planBook(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption, BookRun& run,
              SectionPlan& plan, std::vector<int>& rotation);

BookRun write_pdf_hor(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption = {});

// ---- Vertical books: the two pages of a side one above the other, the spine
// a horizontal line across the middle. Spread coordinates: origin at the
// spread's lower-left corner, the spine at y = Hh.
struct VerGeometry
{
    double W = 0, H = 0; // page width and height
    double Hh = 0;       // height of each half (H less the spine bleed)
    double S = 0;        // spread height: 2 x Hh
    double B = 0;        // bleed
    double E = 0;        // extra space
    double M = 0;        // sheet margin around the spread
    double T = 0;        // creep step
    double Q = 0;        // section-marker step along the spine
    double L = 0;        // one millimetre: cut-mark gap and length
};

VerGeometry verGeometry(const CentrePinOptions& o, double pageW, double pageH, int sections);

// Where a page goes in its half (half coordinates: the lower half's origin is
// the spread's, the upper half's the left end of the spine): clipped to
// W x Hh, placed at y with the page width and height h.
struct VerPlacement
{
    double y = 0, h = 0;
};
VerPlacement lowerPage(const VerGeometry& g, double creep, bool scale);
VerPlacement upperPage(const VerGeometry& g, double creep, bool scale, bool centreBleed);

// The marks of one vertical side: section marker along the spine, slug line,
// cut marks and external cut marks. `marker` is the marker's running position.
void drawVerSideMarks(PdfEngine& pdf, const VerGeometry& g, const CentrePinOptions& o,
                      const QString& description, const SheetSide& side, double& marker);

BookRun write_pdf_ver(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption = {});

} // namespace book
