// Pages as other programs write them: content relying on the initial graphics
// state, forms and annotations without appearances, damaged cross-reference
// tables.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <gtest/gtest.h>

using pdffix::Box;
using pdffix::PageSpec;

namespace {

QString folder() { return testenv::freshFolder("engine-real"); }

constexpr double Dpi = 144; // 2 pixels per point

// Pixels of a page picture inside a box given in points (page 0,0 bottom-left).
int countPixels(const QImage& img, double pageH, const Box& b, const std::function<bool(QRgb)>& pick)
{
    const double k = Dpi / 72;
    int n = 0;
    for (int y = int(std::ceil((pageH - b[3]) * k)); y < int((pageH - b[1]) * k); ++y)
        for (int x = int(std::ceil(b[0] * k)); x < int(b[2] * k); ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && pick(img.pixel(x, y)))
                ++n;
    return n;
}

bool reddish(QRgb p) { return qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120; }
bool bluish(QRgb p) { return qBlue(p) > 120 && qRed(p) < 100 && qGreen(p) < 100; }
bool dark(QRgb p) { return qGray(p) < 100; }

// Imports page 1 of `in` and places it at natural size on a page of its size,
// after `before` has drawn on that page.
QString placeAlone(const QString& in, const QString& out, const std::function<void(PdfEngine&)>& before = {},
                   QStringList* notes = nullptr)
{
    PdfEngine e;
    e.CreateNewPDF(out);
    EXPECT_GE(e.OpenImportFile(in), 0);
    const auto box = e.GetInBBox(1, 4);
    const bool quarter = e.GetInOrientation(1) % 180 != 0;
    e.Append();
    e.SetPageWidth(quarter ? box->height() : box->width());
    e.SetPageHeight(quarter ? box->width() : box->height());
    if (before)
        before(e);
    int t = e.ImportPage(1);
    if (e.GetInOrientation(1) > 0)
        t = e.RotateTemplate(t, e.GetInOrientation(1), false);
    EXPECT_TRUE(e.PlaceTemplateEx(t, 0, 0, 0, 0));
    if (notes)
        *notes = e.TakeNotes();
    EXPECT_TRUE(e.CloseFile());
    return out;
}

} // namespace

// ---------------------------------------------------------------- initial state

class PlacedPageState : public ::testing::TestWithParam<int>
{
};

TEST_P(PlacedPageState, PageRendersAsAloneWhateverTheSheetSetBefore)
{
    const QString dir = folder();
    PageSpec spec = pdffix::initialStatePage();
    spec.rotate = GetParam();
    const QString in = dir + "/latex.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {spec}));

    // A job bar in cyan, registration colour at 0.25 pt, a dash and text
    // settings left in force. (An ExtGState applies to placed pages on purpose.)
    const QString out = placeAlone(in, dir + "/placed.pdf", [](PdfEngine& e) {
        e.SetColorSpace(1);
        e.SetFillColor(std::vector<double>{1, 0, 0, 0});
        e.SetStrokeColor(std::vector<double>{1, 1, 1, 1});
        e.SetLineWidth(0.25);
        e.SetLineDashPattern("2 2", 0);
        e.Rectangle(0, 0, 5, 5, 5);
    });
    const QImage alone = pdffix::render(in, 1, Dpi);
    const QImage placed = pdffix::render(out, 1, Dpi);
    ASSERT_FALSE(placed.isNull());
    EXPECT_LT(pdffix::meanDifference(alone, placed), 1.0);
    if (GetParam() == 0) {
        // The block and the text are black, the line 1 pt (2 pixels) thick.
        EXPECT_EQ(pdffix::pixelAt(placed, 0.3, 0.7), qRgb(0, 0, 0));
        int line = 0;
        for (int y = 0; y < placed.height(); ++y)
            line += dark(placed.pixel(int(placed.width() * 0.9), y)) ? 1 : 0;
        EXPECT_EQ(line, 2);
        EXPECT_GT(countPixels(placed, 100, {104, 54, 200, 100}, dark), 50);
        EXPECT_EQ(countPixels(placed, 100, {104, 54, 200, 100}, [](QRgb p) { return qRed(p) < 100 && qBlue(p) > 150; }), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, PlacedPageState, ::testing::Values(0, 90));

// ---------------------------------------------------------------- annotations

TEST(EngineAnnotations, MarkupWithoutAppearancesIsPrintedUnlessHiddenOrNotPrintable)
{
    const QString dir = folder();
    const QString in = dir + "/review.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {pdffix::markupPage()}));
    QStringList notes;
    const QString out = placeAlone(in, dir + "/sheet.pdf", {}, &notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
    const QImage img = pdffix::render(out, 1, Dpi);
    const auto kinds = pdffix::markupKinds();
    const auto cells = pdffix::markupCells();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int red = countPixels(img, 200, cells[i], reddish);
        if (kinds[i] == "Square-hidden" || kinds[i] == "Square-noprint")
            EXPECT_EQ(red, 0) << kinds[i];
        else
            EXPECT_GT(red, 40) << kinds[i];
    }
}

TEST(EngineAnnotations, FormFieldsUnderNeedAppearancesShowTheirValues)
{
    const QString dir = folder();
    const QString in = dir + "/filled.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {pdffix::formPage()}, pdffix::DocSpec{true}));
    QStringList notes;
    const QString out = placeAlone(in, dir + "/sheet.pdf", {}, &notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
    const QImage img = pdffix::render(out, 1, Dpi);
    const auto b = pdffix::formBoxes();
    EXPECT_GT(countPixels(img, 200, b[0], bluish), 100) << "text field value";
    EXPECT_GT(countPixels(img, 200, b[1], dark), 40) << "ticked box without appearance";
    EXPECT_GT(countPixels(img, 200, b[2], dark), 1000) << "ticked box with a stale state";
    EXPECT_EQ(countPixels(img, 200, b[3], dark), 0) << "unticked box";
    EXPECT_GT(countPixels(img, 200, b[4], bluish), 100) << "combo box value";
}

TEST(EngineAnnotations, PrintableAnnotationThatCannotBeDrawnLeavesANoteNamingThePage)
{
    const QString dir = folder();
    PageSpec p;
    p.annots = {"<< /Subtype /Stamp /Rect [10 10 90 60] /F 4 >>",
                "<< /Subtype /Stamp /Rect [10 10 90 60] /F 0 >>"};
    // Nothing to draw, nothing to note: an invisible signature, a hidden stamp.
    PageSpec quiet;
    quiet.annots = {"<< /Subtype /Widget /FT /Sig /T (sig) /Rect [0 0 0 0] /F 4 >>",
                    "<< /Subtype /Widget /FT /Sig /T (sig2) /Rect [10 10 90 60] /F 4 >>",
                    "<< /Subtype /Stamp /Rect [10 10 90 60] /F 6 >>"};
    const QString in = dir + "/stamped.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {quiet, p}));
    PdfEngine e;
    e.CreateNewPDF(dir + "/out.pdf");
    ASSERT_GE(e.OpenImportFile(in), 0);
    EXPECT_GE(e.ImportPage(1), 0);
    EXPECT_TRUE(e.TakeNotes().isEmpty());
    EXPECT_GE(e.ImportPage(2), 0);
    const QStringList notes = e.TakeNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0], "Page 2 of \"stamped.pdf\": Stamp annotation cannot be drawn");
    EXPECT_EQ(e.LastError().code, 0);
    EXPECT_TRUE(e.TakeNotes().isEmpty());
}

TEST(EngineAnnotations, PageCopiesCarryTheMadeAppearancesAndFlatteningDrawsThem)
{
    const QString dir = folder();
    const QString markup = dir + "/review.pdf", form = dir + "/filled.pdf";
    ASSERT_TRUE(pdffix::writePdf(markup, {pdffix::markupPage()}));
    ASSERT_TRUE(pdffix::writePdf(form, {pdffix::formPage()}, pdffix::DocSpec{true}));

    // A copy: every printable annotation has its normal appearance.
    const QString copy = dir + "/copy.pdf";
    {
        PdfEngine e;
        e.CreateNewPDF(copy);
        ASSERT_GE(e.OpenImportFile(markup), 0);
        EXPECT_EQ(e.ImportPDFPage(1), 1);
        EXPECT_TRUE(e.CloseFile());
    }
    QPDF q;
    q.processFile(QFile::encodeName(copy).constData());
    int withAppearance = 0;
    for (auto& a : QPDFPageObjectHelper(q.getAllPages()[0]).getAnnotations())
        withAppearance += a.getAppearanceStream("/N").isStream() ? 1 : 0;
    EXPECT_EQ(withAppearance, int(pdffix::markupKinds().size()) - 2);

    // Flattened: drawn into the page content, hidden ones left out.
    const QString flat = dir + "/flat.pdf";
    {
        PdfEngine e;
        e.CreateNewPDF(flat);
        ASSERT_GE(e.OpenImportFile(markup), 0);
        EXPECT_EQ(e.ImportPDFFile(1), 1);
        ASSERT_GE(e.OpenImportFile(form), 0);
        EXPECT_EQ(e.ImportPDFFile(2), 1);
        EXPECT_TRUE(e.FlattenAnnots(0));
        EXPECT_TRUE(e.FlattenForm());
        EXPECT_TRUE(e.CloseFile());
    }
    const QImage page1 = pdffix::render(flat, 1, Dpi), page2 = pdffix::render(flat, 2, Dpi);
    const auto cells = pdffix::markupCells();
    EXPECT_GT(countPixels(page1, 200, cells[0], reddish), 40);
    EXPECT_GT(countPixels(page1, 200, cells[4], reddish), 40);
    EXPECT_GT(countPixels(page2, 200, pdffix::formBoxes()[0], bluish), 100);
    // What is left on the page is only what does not print.
    QPDF f;
    f.processFile(QFile::encodeName(flat).constData());
    EXPECT_EQ(QPDFPageObjectHelper(f.getAllPages()[0]).getAnnotations().size(), 2u);
    EXPECT_TRUE(QPDFPageObjectHelper(f.getAllPages()[1]).getAnnotations().empty());
}

// Markup whose /Rect misses its drawing prints whole, placed and copied: the
// made appearance and the /Rect take in the drawing, as viewers draw it.
TEST(EngineAnnotations, MarkupReachingBeyondItsRectPrintsWhole)
{
    const QString dir = folder();
    const QString in = dir + "/review.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {pdffix::wrongRectPage()}));
    const auto b = pdffix::wrongRectBoxes();
    const double highlight = (b[0][2] - b[0][0]) * (b[0][3] - b[0][1]) * 4; // pixels at 144 dpi

    QStringList notes;
    const QString placed = placeAlone(in, dir + "/sheet.pdf", {}, &notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
    const QString copy = dir + "/copy.pdf";
    {
        PdfEngine e;
        e.CreateNewPDF(copy);
        ASSERT_GE(e.OpenImportFile(in), 0);
        EXPECT_EQ(e.ImportPDFPage(1), 1);
        EXPECT_TRUE(e.CloseFile());
    }
    for (const QString& out : {placed, copy}) {
        SCOPED_TRACE(out.toStdString());
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
        const QImage img = pdffix::render(out, 1, Dpi);
        EXPECT_LT(pdffix::meanDifference(img, pdffix::render(in, 1, Dpi)), 1.5); // as a viewer draws it
        EXPECT_GT(countPixels(img, 200, b[0], reddish), 0.9 * highlight);
        EXPECT_EQ(countPixels(img, 200, b[1], reddish), 0);
        // Both strokes, end to end (3 pt wide, about 200 pt long each).
        EXPECT_GT(countPixels(img, 200, b[2], bluish), 2 * 180 * 3 * 4 * 0.8);
        EXPECT_GT(countPixels(img, 200, {b[2][0] - 2, b[2][1] - 2, b[2][0] + 10, b[2][1] + 10}, bluish), 50);
        EXPECT_GT(countPixels(img, 200, {b[2][2] - 10, b[2][3] - 10, b[2][2] + 2, b[2][3] + 2}, bluish), 50);
    }
    // In the copy the annotations stay annotations, their /Rect the drawing's box.
    QPDF q;
    q.processFile(QFile::encodeName(copy).constData());
    auto annots = QPDFPageObjectHelper(q.getAllPages()[0]).getAnnotations();
    ASSERT_EQ(annots.size(), 2u);
    const auto r0 = annots[0].getRect(), r1 = annots[1].getRect();
    EXPECT_LE(r0.llx, b[0][0]);
    EXPECT_GE(r0.urx, b[1][2]);
    EXPECT_LE(r1.llx, b[2][0] - 1.5);
    EXPECT_GE(r1.ury, b[2][3] + 1.5);
    EXPECT_EQ(annots[1].getAppearanceStream("/N").getDict().getKey("/BBox").getArrayAsRectangle().llx, r1.llx);
}

// A highlight is drawn over its quadrilaterals whatever its /Rect: inverted,
// without area, or missing them.
TEST(EngineAnnotations, HighlightCoversItsQuadsWhateverItsRect)
{
    const QString dir = folder();
    const Box quads{40, 40, 160, 70};
    const char* const rects[] = {"[160 70 40 40]", "[0 0 0 0]", "[170 80 190 90]", "[40 55 100 70]"};
    for (const char* rect : rects) {
        SCOPED_TRACE(rect);
        PageSpec p = pdffix::whitePage(200, 100);
        p.annots = {QByteArray("<< /Subtype /Highlight /Rect ") + rect
                    + " /QuadPoints [40 70 160 70 40 40 160 40] /C [1 0 0] /F 4 >>"};
        const QString in = dir + "/hl.pdf";
        ASSERT_TRUE(pdffix::writePdf(in, {p}));
        const QImage img = pdffix::render(placeAlone(in, dir + "/sheet.pdf"), 1, Dpi);
        EXPECT_GT(countPixels(img, 100, quads, reddish), 120 * 30 * 4 * 0.95);
        EXPECT_EQ(countPixels(img, 100, {0, 0, 200, 38}, reddish), 0);
    }
}

// Fields without appearances show the frame their /MK colours give: border
// on the box's edge, background inside, empty or unticked alike.
TEST(EngineAnnotations, EmptyFieldsShowTheirBorderAndBackground)
{
    const QString dir = folder();
    const QString in = dir + "/blank-form.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {pdffix::borderedFieldsPage()}, pdffix::DocSpec{true}));
    QStringList notes;
    const QString placed = placeAlone(in, dir + "/sheet.pdf", {}, &notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
    const QString copy = dir + "/copy.pdf";
    {
        PdfEngine e;
        e.CreateNewPDF(copy);
        ASSERT_GE(e.OpenImportFile(in), 0);
        EXPECT_EQ(e.ImportPDFPage(1), 1);
        EXPECT_TRUE(e.CloseFile());
    }
    auto near = [](QRgb want) {
        return [want](QRgb p) {
            return std::abs(qRed(p) - qRed(want)) < 40 && std::abs(qGreen(p) - qGreen(want)) < 40
                   && std::abs(qBlue(p) - qBlue(want)) < 40;
        };
    };
    const auto b = pdffix::borderedFieldBoxes();
    struct Frame
    {
        const char* what;
        Box box;
        double width;
        QRgb border, background;
    };
    const Frame frames[] = {{"text field", b[0], 2, qRgb(0, 153, 0), qRgb(255, 230, 0)},
                            {"check box", b[1], 3, qRgb(255, 0, 255), qRgb(0, 255, 255)}};
    for (const QString& out : {placed, copy}) {
        const QImage img = pdffix::render(out, 1, Dpi);
        // As a viewer draws the input itself.
        EXPECT_LT(pdffix::meanDifference(img, pdffix::render(in, 1, Dpi)), 0.5) << out.toStdString();
        for (const Frame& f : frames) {
            SCOPED_TRACE(f.what + std::string(" in ") + out.toStdString());
            const Box& r = f.box;
            const double w = f.width;
            // Each edge a band of the border's width, the inside background.
            EXPECT_GT(countPixels(img, 200, {r[0], r[1], r[0] + w, r[3]}, near(f.border)), (r[3] - r[1]) * w * 4 * 0.8);
            EXPECT_GT(countPixels(img, 200, {r[0], r[3] - w, r[2], r[3]}, near(f.border)), (r[2] - r[0]) * w * 4 * 0.8);
            const Box inside{r[0] + w + 1, r[1] + w + 1, r[2] - w - 1, r[3] - w - 1};
            EXPECT_GT(countPixels(img, 200, inside, near(f.background)),
                      (inside[2] - inside[0]) * (inside[3] - inside[1]) * 4 * 0.95);
            EXPECT_EQ(countPixels(img, 200, inside, near(f.border)), 0);
        }
    }
}

// ---------------------------------------------------------------- damaged files

TEST(EngineRepair, FileWithBrokenXrefOpensWithANoteAndImportsLikeItsSoundCopy)
{
    const QString dir = folder();
    std::vector<PageSpec> pages(3);
    pages[1] = pdffix::initialStatePage();
    const QString sound = dir + "/sound.pdf", broken = dir + "/broken.pdf";
    ASSERT_TRUE(pdffix::writePdf(sound, pages));
    ASSERT_TRUE(pdffix::writeBrokenXrefPdf(broken, pages));

    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(broken), 0);
    EXPECT_EQ(e.GetInPageCount(), 3);
    EXPECT_EQ(e.LastError().code, 0);
    EXPECT_TRUE(e.LastError().text.contains("repaired"));
    EXPECT_TRUE(e.LastError().text.contains("broken.pdf"));
    EXPECT_EQ(e.TakeNotes().size(), 1);

    const QString a = placeAlone(sound, dir + "/a.pdf"), b = placeAlone(broken, dir + "/b.pdf");
    EXPECT_LT(pdffix::meanDifference(pdffix::render(a, 1, Dpi), pdffix::render(b, 1, Dpi)), 0.01);
}

TEST(EngineRepair, ValidFileWithoutPagesOpensWithNoPages)
{
    const QString dir = folder();
    const QString zero = dir + "/zero.pdf";
    ASSERT_TRUE(pdffix::writePdf(zero, {}));
    PdfEngine e;
    EXPECT_GE(e.OpenImportFile(zero), 0);
    EXPECT_EQ(e.GetInPageCount(), 0);
    EXPECT_LT(e.ImportPage(1), 0);
}
