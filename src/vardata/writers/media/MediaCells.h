// What the media writers (barcodes, images, PDF pages, clip paths, marks)
// read from element rows the same way: lengths, alignment letters, the
// transparency fields of the colour cell, and files named in a row.
#pragma once

#include <QString>

#include <functional>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

// The leading number of a cell taken as a length in the run's unit, in points
// rounded to 0.01: with its sign (spoints), or without it (points).
double signedPoints(const run::WriterContext& ctx, const QString& cell);
double unsignedPoints(const run::WriterContext& ctx, const QString& cell);

// One coordinate of an element's anchor from the X (or Y) cell text: the
// middle of `extent` for an empty text, else the length in points, counted
// from the far (right or top) edge when the rule says so: barcodes when the
// value is negative or the text begins with "-" (so "-0" is the far edge;
// the element frame's rule, shared/Frame.h), images and PDF pages when the text begins with "-", clip shapes when the
// value is negative.
enum class FarEdge { NegativeOrMinus, Minus, Negative };
double anchorAlong(const run::WriterContext& ctx, const QString& text, double extent, FarEdge rule);

// Shift of an element's lower-left corner from its anchor for an alignment
// code whose first letter is horizontal ("C" -w/2, "R" -w, any other 0) and
// whose vertical letter ("C" -h/2, "T" -h, any other 0) is the second letter
// (barcodes) or the last one (images and PDF pages, so a lone "C" centres
// both ways). Letters compare with case ignored.
enum class VerticalLetter { Second, Last };
struct Shift
{
    double x = 0, y = 0;
};
Shift alignShift(const QString& code, double w, double h, VerticalLetter vertical);

// PICTURES AND PAGES
// The placed size of something W x H large (pixels or points) asked at
// w x h: a 0 side follows the other by W:H; with `fit` and both sides above 0
// the result fits inside w x h keeping W:H. Nothing changes for W or H not
// above 0.
void proportionalSize(double& w, double& h, double W, double H, bool fit);

// Places the copies of an image or PDF row w x h large: the anchor by the
// images' rule (FarEdge::Minus), one saved state turned there by cell 4, the
// alignment shift of cell 3 (VerticalLetter::Last), then copy(x, y) for each
// copy of the row's repeat (steps without sign, along the turned axes), each
// in a saved state of its own.
void placeTurnedCopies(run::WriterContext& ctx, double w, double h,
                       const std::function<void(double x, double y)>& copy);

// Whether a colour field (shared/ColourForm.h) paints: not for "None", nor
// for an "S-" name the output document does not hold, which writes
// "Spot colour <name> not found" for the row. Asked once per row, so a
// repeated row writes the line once.
bool paints(run::WriterContext& ctx, const QString& field);

// Makes and sets the transparency state of the colour cell: fill alpha from
// field 4 and stroke alpha from field 5 (percent; missing fields 0). With
// `overprint`, field 6 "1" turns overprint on for fill and stroke with mode 1,
// anything else off with mode 0; without it no overprint value is written.
void setTransparency(run::WriterContext& ctx, const QString& colourCell, bool overprint);

// THE FILES OF A ROW
// A name given in a row (picture or PDF) is the name of a file directly in
// the template's folder. Names with a path in them (a separator, a drive
// colon, ".." or an absolute path) and names of entries that are no regular
// file in that folder (a link leading elsewhere included) give the empty
// text: the row's file is then "not found", and nothing outside the folder is
// opened.
QString fileInTemplateFolder(const run::WriterContext& ctx, const QString& name);
// A row whose name has nothing before its first "." (an empty field before
// ".jpg") names no file and is skipped without a line; a name with a path in
// it ("../x.jpg") is not such a name: it is "not found".
bool namesNoFile(const QString& name);

// Shows `text` in a message box through the dialog service, from the run's
// worker thread or the UI thread alike.
void showMessage(const QString& text);

} // namespace vardata::writers::media
