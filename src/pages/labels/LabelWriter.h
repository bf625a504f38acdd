// The label sheet writers: every listed label file's first page, repeated as
// its Repeat cell says, on one sheet written to "<first file>_labels.pdf"
// beside the first listed file.
//
// - write_labels: centred rows aligned "Top", "Centre" or "Bottom", repeated
//   up the sheet as often as they fit; the page is cut to the rows' height.
//   Rectangle, circle or cross-hair marks beside every row, or cut marks.
// - write_labels_random: one column per copy, as many copies of its label up
//   the sheet as fit, each column centred (or spread) on its own; cut marks.
//
// Sizes are the pages as displayed (their /Rotate applied); the Rotate cell
// then turns each copy. Lengths are the window's texts in the preferred unit,
// each read by its leading number and taken to points to the hundredth,
// without its sign (the cut-mark offset keeps it).
//
// Everything goes through `engine`, the only user of it during the call
// (Module1::pdfo is pointed at it for the call). The label files opened are
// closed again whatever happens. On a stop nothing is written, an earlier
// output stays as it was and `message` says why, naming the file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class LabelsWindow;
class PdfEngine;

namespace pdf_labels {

struct LabelItem
{
    QString path;   // the file
    QString repeat; // copies in every row (a number as text)
    QString rotate; // "", "90", "180" or "270"
};

// The window's list and settings as texts, taken when the run starts.
struct LabelOptions
{
    QList<LabelItem> items;
    QString sh_wd, sh_ht, xg, yg, bottom_margin, bleed;
    QString row_align = QStringLiteral("Top");
    QString reg_mark = QStringLiteral("None");
    QString rm_width, rm_height, rm_offset;
    QString rm_align = QStringLiteral("Die Top");
};

struct LabelResult
{
    bool imposed = false;
    QString message;        // why nothing was written
    QString pdf_out;        // the output (named also when nothing was written)
    std::vector<double> w, h; // displayed label sizes, points, per listed file
    std::vector<int> rot;     // first page's rotation, per listed file
    double total_width = 0;   // points
    int rows = 0;             // rows of the row writer
    QStringList notes;        // the engine's notes on a written output
};

// Captions shown while a run reads and imposes: "Reading PDF", "Imposing Labels".
using LabelCaption = std::function<void(const QString&)>;

LabelResult write_labels(const LabelOptions& opt, PdfEngine& engine, const LabelCaption& caption = {});
LabelResult write_labels_random(const LabelOptions& opt, PdfEngine& engine,
                                const LabelCaption& caption = {});

// "<folder of the first file>/<its name without extension>_labels.pdf".
QString labels_output(const QString& firstFile);

// MARKS (drawn on the open page, in the current coordinates)
// A cross of a horizontal stroke `c` long and a vertical one `d` long centred
// at (x, y), stroked as one path with the width in force.
void cross_hair(PdfEngine& e, double x, double y, double c, double d);
// The row's two registration marks ("Rectangle", "Circle", "Cross Hair")
// beside a row of width `rowWidth` and height `rowHeight` whose lower-left
// corner is the origin; other marks draw nothing.
void row_marks(PdfEngine& e, const LabelOptions& opt, double rowWidth, double rowHeight);
// The same marks from their settings: the kind and the position ("Die Top",
// "Design Top", "Die Bottom", "Design Bottom"; letter case ignored), the mark
// width, height and offset and the bleed as numbers in `unit`. Filled marks
// take the fill colour in force, cross hairs the stroke colour and width.
struct RowMarkSpec
{
    QString kind, align;
    double width = 0, height = 0, offset = 0, bleed = 0;
    QString unit;
};
void row_marks(PdfEngine& e, const RowMarkSpec& m, double rowWidth, double rowHeight);
// The eight cut marks of the copy covering (x, y, width, height) when the
// marks are "Cut Marks": at 0.25 pt, the line width left at 1 pt.
void copy_cut_marks(PdfEngine& e, const LabelOptions& opt, double x, double y, double width,
                    double height);

// The window's writers: a snapshot of the window, the run on Module1::pdfo,
// the sizes written back, a stop's reason left in the window's `failure`, the
// engine's notes on a written output shown (window_kit::showNotes).
bool impose_labels(LabelsWindow& w);
bool impose_labels_random(LabelsWindow& w);

} // namespace pdf_labels
