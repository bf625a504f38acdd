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

BookRun write_pdf_hor(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption = {});

// The vertical writer, supplied by the library that builds it; none until then.
using BookWriterFn = std::function<BookRun(const CentrePinOptions&, PdfEngine&, const CaptionHook&)>;
void setVerticalWriter(BookWriterFn writer);
const BookWriterFn& verticalWriter();

} // namespace book
