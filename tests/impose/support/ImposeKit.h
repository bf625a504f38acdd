// Helpers of the imposition tests: where the placed pages land on a sheet,
// read back with QPDF, and a writer fixture working in points.
#pragma once

#include "PdfFixtures.h"
#include "impose/single_copy/SingleCopyOptions.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace kit {

// One `Do` of a page: the form's box mapped through its /Matrix and the
// matrix in force, as the rectangle it covers on the page.
struct Placed
{
    std::string name;
    QRectF rect;               // covered area, points, page space
    std::array<double, 6> m{}; // form space to page space, /Matrix included
    bool unstretched = false;  // equal scale on both axes, no shear
    double scale = 0;          // that scale
};
std::vector<Placed> placedPages(const QString& file, int page);

// The input page number drawn by each `Do` of a page, in drawing order, for
// inputs made by numberedPages (0 when a form carries no number).
std::vector<int> sourcePages(const QString& file, int page);

// Straight segments (x1 y1 m x2 y2 l) of a page's content in page space,
// the matrices in force applied, rounded to 0.01.
using Segment = std::array<double, 4>;
std::vector<Segment> segments(const QString& file, int page);

// The strokes of a page that draw the line `line` (either way round).
std::vector<pdffix::Stroke> strokesWith(const QString& file, int page, const Segment& line);

// Page size (media box) of an output page; empty when it has none.
QSizeF pageSize(const QString& file, int page);

// Near-equality of rectangles to 0.05 pt.
::testing::AssertionResult sameRect(const QRectF& got, const QRectF& want);

// n pages of w x h with the marker drawing, each with the same /Rotate, each
// carrying its page number in its content for sourcePages.
std::vector<pdffix::PageSpec> samePages(int n, double w, double h, int rotate = 0);
// Gives each page its number in its content (after its drawing is settled).
void numberPages(std::vector<pdffix::PageSpec>& pages);

// A fresh engine and options in points: a sheet of 600 x 400 with the print
// area equal to the sheet, "Repeat On", nothing ticked that draws marks.
// Questions are recorded in `questions` and answered with `answer`.
class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a generated input into the test folder.
    QString input(const QString& name, const std::vector<pdffix::PageSpec>& pages);
    impose::SingleCopyResult run(const QString& in);

    QString dir;
    SingleCopyOptions opt;
    std::shared_ptr<PdfEngine> engine;
    QStringList questions;
    QStringList captions;
    QStringList bars; // the progress bar as "value/maximum"
    bool answer = true;
};

} // namespace kit
