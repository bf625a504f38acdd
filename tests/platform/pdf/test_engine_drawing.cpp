// Drawing on output pages: clipping, fill rules, saved states, colours and
// colour spaces, extended graphics states and shadings.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Draws one 100 x 100 page with `draw`, writes it, checks it and renders it at 72 dpi.
struct Drawn
{
    QString file;
    QImage image;
    QByteArray content;
};

Drawn drawPage(const std::function<void(PdfEngine&)>& draw, double w = 100, double h = 100)
{
    Drawn r;
    r.file = testenv::freshFolder("engine-draw") + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(r.file);
    e.Append();
    e.SetPageWidth(w);
    e.SetPageHeight(h);
    draw(e);
    EXPECT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(r.file, &report)) << report.toStdString();
    r.image = pdffix::render(r.file, 1, 72);
    r.content = pdffix::pageContent(r.file, 1);
    return r;
}

// Pixel at page coordinates (x, y), origin bottom-left, on a page of height h.
QRgb at(const QImage& img, double x, double y, double h = 100)
{
    return img.pixel(int(x), int(h - y));
}

const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

} // namespace

TEST(EngineDrawing, RectangleClipCutsLaterDrawing)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SaveGraphicState();
        e.Rectangle(20, 20, 40, 30, 10); // path only
        EXPECT_TRUE(e.ClipPath(1, 10));
        e.SetFillColor({1.0, 0.0, 0.0});
        e.Rectangle(0, 0, 100, 100, 3);
        e.RestoreGraphicState();
        e.SetFillColor({0.0, 0.0, 1.0});
        e.Rectangle(80, 80, 20, 20, 3); // the clip ended with the restore
    });
    EXPECT_EQ(at(r.image, 40, 35), red);
    EXPECT_EQ(at(r.image, 10, 10), white);
    EXPECT_EQ(at(r.image, 70, 35), white);
    EXPECT_EQ(at(r.image, 90, 90), blue);
}

TEST(EngineDrawing, ClipModesEvenOddAndNonZero)
{
    // Two concentric circles: even-odd (0) cuts a ring, non-zero (1) a disc.
    const struct { int mode; QRgb centre; } cases[] = {{0, white}, {1, red}};
    for (const auto& c : cases) {
        auto r = drawPage([&](PdfEngine& e) {
            e.DrawCircle(50, 50, 40, 10);
            e.DrawCircle(50, 50, 15, 10);
            e.ClipPath(c.mode, 10);
            e.SetFillColor({1.0, 0.0, 0.0});
            e.Rectangle(0, 0, 100, 100, 3);
        });
        EXPECT_EQ(at(r.image, 50, 50), c.centre) << c.mode;
        EXPECT_EQ(at(r.image, 50, 20), red) << c.mode; // in the ring
        EXPECT_EQ(at(r.image, 3, 3), white) << c.mode;
    }
}

TEST(EngineDrawing, FillModesPaintAsCoded)
{
    // Overlapping squares filled even-odd leave their overlap empty.
    const struct { int mode; QRgb overlap, edge; } cases[] = {
        {3, white, red},  // fill even-odd, no stroke
        {5, white, blue}, // fill even-odd then stroke
        {4, white, blue}, // stroke only
        {10, white, white}, // nothing painted
        {7, white, white},  // unknown: as 10
    };
    for (const auto& c : cases) {
        auto r = drawPage([&](PdfEngine& e) {
            e.SetFillColor({1.0, 0.0, 0.0});
            e.SetStrokeColor({0.0, 0.0, 1.0});
            e.SetLineWidth(6);
            e.Rectangle(10, 10, 50, 50, 10);
            e.Rectangle(30, 30, 50, 50, c.mode);
        });
        EXPECT_EQ(at(r.image, 45, 45), c.overlap) << c.mode;
        EXPECT_EQ(at(r.image, 10, 35), c.edge) << c.mode;
        if (c.mode == 3 || c.mode == 5) {
            EXPECT_EQ(at(r.image, 20, 20), red) << c.mode;
        }
    }
}

TEST(EngineDrawing, SaveRestoreBringsBackColourWidthAndCoordinates)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SetFillColor({1.0, 0.0, 0.0});
        e.SetStrokeColor({0.0, 0.0, 1.0});
        e.SetLineWidth(12);
        e.SaveGraphicState();
        e.SetFillColor({0.0, 1.0, 0.0});
        e.SetLineWidth(1);
        e.TranslateCoords(50, 50);
        e.Rectangle(0, 0, 10, 10, 3);
        e.RestoreGraphicState();
        e.Rectangle(0, 0, 20, 20, 3); // red, at the page origin
        e.MoveTo(50, 0);
        e.LineTo(50, 40);
        e.StrokePath(); // 12 pt wide, blue
    });
    EXPECT_EQ(at(r.image, 55, 55), qRgb(0, 255, 0));
    EXPECT_EQ(at(r.image, 10, 10), red);
    EXPECT_EQ(at(r.image, 45, 20), blue); // within 6 pt of the line
    EXPECT_EQ(at(r.image, 54, 20), blue);
    EXPECT_EQ(at(r.image, 58, 20), white);
}

TEST(EngineDrawing, PathSurvivesCoordinateChangesUntilPainted)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SetStrokeColor({1.0, 0.0, 0.0});
        e.SetLineWidth(4);
        e.MoveTo(10, 10);
        e.SaveGraphicState();
        e.TranslateCoords(50, 0);
        e.LineTo(40, 10); // page (90, 10)
        e.RestoreGraphicState();
        e.LineTo(90, 90);
        e.StrokePath();
    });
    EXPECT_TRUE(reddish(at(r.image, 50, 10)));
    EXPECT_TRUE(reddish(at(r.image, 90, 50)));
    EXPECT_EQ(at(r.image, 50, 50), white);
}

TEST(EngineDrawing, SingularMatrixDrawsNothingUntilRestored)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SetFillColor({1.0, 0.0, 0.0});
        e.SaveGraphicState();
        PdfMatrix flat;
        flat.SetValues(0, 0, 0, 0, 10, 10);
        e.SetMatrix(flat);
        e.Rectangle(0, 0, 100, 100, 3);
        e.RestoreGraphicState();
        e.Rectangle(60, 60, 30, 30, 3);
        e.Rectangle(0, 0, std::nan(""), 10, 3); // non-finite: skipped
    });
    EXPECT_EQ(at(r.image, 20, 20), white);
    EXPECT_EQ(at(r.image, 75, 75), red);
}

TEST(EngineDrawing, ShapesAndArcs)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SetFillColor({1.0, 0.0, 0.0});
        e.DrawChord(25, 75, 40, 20, 0, 360, 3);   // ellipse centred (25, 75)
        e.RoundRect(60, 60, 30, 30, 100, 3);      // radius clamped: a disc
        e.Triangle(10, 10, 40, 10, 10, 40, 3);
        e.MoveTo(70, 20);                          // sector via arc
        e.DrawArcEx(70, 20, 40, 40, 0, 90);
        e.LineTo(70, 20);
        e.ClosePath(3);
    });
    EXPECT_EQ(at(r.image, 25, 75), red);
    EXPECT_EQ(at(r.image, 42, 75), red);
    EXPECT_EQ(at(r.image, 25, 88), white); // beyond the ellipse's half height
    EXPECT_EQ(at(r.image, 75, 75), red);
    EXPECT_EQ(at(r.image, 61, 61), white); // rounded corner
    EXPECT_EQ(at(r.image, 15, 15), red);
    EXPECT_EQ(at(r.image, 35, 35), white);
    EXPECT_EQ(at(r.image, 78, 28), red);   // in the quarter sector
    EXPECT_EQ(at(r.image, 62, 12), white); // other quarter
}

TEST(EngineDrawing, CmykStaysDeviceCmykAndPackedColoursFollowTheSpace)
{
    auto r = drawPage([](PdfEngine& e) {
        e.SetColorSpace(1);
        EXPECT_EQ(e.GetColorSpace(), 1);
        e.SetFillColor({0.0, 1.0, 1.0, 0.0});
        e.Rectangle(0, 0, 50, 50, 3);
        e.SetFillColor(PdfEngine::CMYK(0, 0, 0, 255));
        e.Rectangle(50, 50, 50, 50, 3);
        e.SaveGraphicState();
        e.SetColorSpace(2);
        e.RestoreGraphicState();
        EXPECT_EQ(e.GetColorSpace(), 1);
        EXPECT_FALSE(e.SetColorSpace(4));
        EXPECT_EQ(e.GetColorSpace(), 1);
    });
    EXPECT_TRUE(r.content.contains("0 1 1 0 k"));
    EXPECT_TRUE(r.content.contains("0 0 0 1 k"));
    EXPECT_FALSE(r.content.contains(" rg"));
    EXPECT_TRUE(reddish(at(r.image, 25, 25)));
    const QRgb black = at(r.image, 75, 75);
    EXPECT_LT(qRed(black) + qGreen(black) + qBlue(black), 150);
}

TEST(EngineDrawing, PackedValuesAndClamping)
{
    EXPECT_EQ(PdfEngine::CMYK(306, -127, 0, 255), 0xFF0000FFu);
    EXPECT_EQ(PdfEngine::CMYK(1, 2, 3, 4), 0x04030201u);
    auto r = drawPage([](PdfEngine& e) {
        e.SetFillColor({2.0, -1.0, 0.5}); // clamped RGB
        e.Rectangle(0, 0, 10, 10, 3);
        e.SetColorSpace(0);
        e.SetFillColor(uint32_t(0x0000FF)); // RGB packed: red
        e.Rectangle(10, 0, 10, 10, 3);
        e.SetColorSpace(2);
        e.SetStrokeColor(uint32_t(0x80));
        e.MoveTo(0, 50);
        e.LineTo(100, 50);
        e.StrokePath();
    });
    EXPECT_TRUE(r.content.contains("1 0 0.5 rg"));
    EXPECT_TRUE(r.content.contains("1 0 0 rg"));
    EXPECT_TRUE(r.content.contains("0.502 G"));
}

TEST(EngineDrawing, SpotColoursArePresentAsSuch)
{
    const QString file = testenv::freshFolder("engine-spot") + "/spot.pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(100);
    e.SetPageHeight(100);
    const int sep = e.CreateSeparationCS("Pantone 286 C", 1, -1, PdfEngine::CMYK(255, 168, 0, 0));
    ASSERT_GE(sep, 0);
    EXPECT_EQ(e.CreateSeparationCS("Pantone 286 C", 1, -1, PdfEngine::CMYK(255, 168, 0, 0)), sep);
    EXPECT_EQ(e.CreateSeparationCS("", 1, -1, 0), PdfError::Refused);
    const int dn = e.CreateDeviceNColorSpace({"Gold"}, "{0 1 index 2 index 0.8 mul 3 index 0.1 mul 5 4 roll pop}", 1, -1);
    ASSERT_GE(dn, 0);
    const int sepGold = e.CreateSeparationCS("Gold", 1, -1, PdfEngine::CMYK(0, 51, 204, 25));
    EXPECT_TRUE(e.AddDeviceNSeparations(dn, {"Gold"}, {sepGold}));
    const uint8_t full[] = {255};
    e.SetExtColorSpace(sep);
    e.SetFillColorEx(full, 1);
    e.Rectangle(0, 0, 50, 50, 3);
    e.SaveGraphicState();
    e.SetExtColorSpace(dn);
    e.SetFillColorEx(full, 1);
    e.SetStrokeColorEx(full, 1);
    e.Rectangle(50, 50, 50, 50, 5);
    e.RestoreGraphicState();
    EXPECT_FALSE(e.SetExtColorSpace(-6)); // a refused spot: ignored
    e.SetFillColor({0.0, 0.0, 0.0, 1.0}); // four numbers: plain CMYK again
    e.Rectangle(0, 50, 10, 10, 3);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();

    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    auto page = QPDFPageObjectHelper(pdf.getAllPages()[0]);
    auto spaces = page.getAttribute("/Resources", false).getKey("/ColorSpace");
    ASSERT_TRUE(spaces.isDictionary());
    bool haveSep = false, haveDn = false;
    for (auto const& key : spaces.getKeys()) {
        auto cs = spaces.getKey(key);
        ASSERT_TRUE(cs.isArray());
        const std::string family = cs.getArrayItem(0).getName();
        if (family == "/Separation") {
            haveSep = true;
            EXPECT_EQ(cs.getArrayItem(1).getName(), "/Pantone 286 C");
            EXPECT_EQ(cs.getArrayItem(2).getName(), "/DeviceCMYK");
        } else if (family == "/DeviceN") {
            haveDn = true;
            EXPECT_EQ(cs.getArrayItem(1).getArrayItem(0).getName(), "/Gold");
            EXPECT_EQ(cs.getArrayItem(3).getDict().getKey("/FunctionType").getIntValue(), 4);
            EXPECT_TRUE(cs.getArrayItem(4).getKey("/Colorants").hasKey("/Gold"));
        }
    }
    EXPECT_TRUE(haveSep);
    EXPECT_TRUE(haveDn);
    const QByteArray content = pdffix::pageContent(file, 1);
    EXPECT_EQ(content.count("1 scn"), 2);
    EXPECT_EQ(content.count("1 SCN"), 1);
    EXPECT_TRUE(content.contains("0 0 0 1 k"));
    // Rendered: the separation shows in its alternate colour (a blue).
    const QImage img = pdffix::render(file, 1, 72);
    const QRgb c = at(img, 25, 25);
    EXPECT_LT(qRed(c), 60);
    EXPECT_GT(qBlue(c), 100);
}

TEST(EngineDrawing, DeviceNFunctionValidation)
{
    const struct { const char* program; int names; bool ok; } cases[] = {
        {"{0 1 index 2 index 0.8 mul 3 index 0.1 mul 5 4 roll pop}", 1, true},
        {"{dup dup dup}", 1, true},
        {"{0 0 0 4 -1 roll}", 1, true},
        {"{add 0 0 0 4 -1 roll}", 2, true},
        {"{dup 0.5 gt {pop 1} {2 mul} ifelse 0 0 0}", 1, true},
        {"{dup 0.5 gt {pop 1} if 0 0 0}", 1, true},
        {"{pop 0 0 0 0}", 1, true},
        {"{1 copy 0 0}", 1, true},
        {"{dup dup}", 1, false},                 // three results, CMYK needs four
        {"{dup dup dup dup}", 1, false},         // five
        {"dup dup dup", 1, false},               // no braces
        {"{dup dup dup", 1, false},              // unbalanced
        {"{dup dup dup} x", 1, false},           // text after the program
        {"{dup dup foo dup}", 1, false},         // unknown operator
        {"{pop pop 0 0 0 0}", 1, false},         // underflow
        {"{dup 0.5 gt {pop} if 0 0 0}", 1, false}, // branch changes the depth
        {"{5 index 0 0 0}", 1, false},           // index beyond the stack
        {"{}", 1, false},
        {"", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pdfcore::validCalculator(c.program, c.names, 4), c.ok) << c.program;

    PdfEngine e;
    e.CreateNewPDF();
    EXPECT_EQ(e.CreateDeviceNColorSpace({"A", "A"}, "{pop pop 0 0 0 0}", 1, -1), PdfError::Refused);
    EXPECT_EQ(e.CreateDeviceNColorSpace({"A", ""}, "{pop pop 0 0 0 0}", 1, -1), PdfError::Refused);
    EXPECT_EQ(e.CreateDeviceNColorSpace({"A"}, "{dup}", 1, -1), PdfError::Refused);
    EXPECT_GE(e.CreateDeviceNColorSpace({"A", "B"}, "{pop pop 0 0 0 0}", 1, -1), 0);
    EXPECT_GE(e.CreateDeviceNColorSpace({"A"}, "{pop 0.5}", 2, -1), 0); // grey alternate
}

TEST(EngineDrawing, ExtGStatesAreSharedAndApplied)
{
    int h1 = -1, h2 = -1, h3 = -1, h4 = -1;
    auto r = drawPage([&](PdfEngine& e) {
        ExtGState half;
        half.FillAlpha = 0.5;
        half.StrokeAlpha = 2; // clamped
        half.OverPrintFill = 1;
        half.OverPrintMode = 1;
        h1 = e.CreateExtGState(half);
        h2 = e.CreateExtGState(half);
        h3 = e.CreateExtGState(ExtGState{});
        h4 = e.CreateExtGState(half);
        e.SaveGraphicState();
        EXPECT_TRUE(e.SetExtGState(h1));
        e.SetFillColor({1.0, 0.0, 0.0});
        e.Rectangle(0, 0, 50, 50, 3);
        e.RestoreGraphicState();
        EXPECT_FALSE(e.SetExtGState(42));
        e.SetFillColor({1.0, 0.0, 0.0});
        e.Rectangle(50, 50, 50, 50, 3);
    });
    EXPECT_EQ(h1, h2);
    EXPECT_EQ(h1, h4);
    EXPECT_NE(h1, h3);
    const QRgb faded = at(r.image, 25, 25);
    EXPECT_GT(qGreen(faded), 100);
    EXPECT_LT(qGreen(faded), 150);
    EXPECT_EQ(at(r.image, 75, 75), red);
    QPDF pdf;
    pdf.processFile(QFile::encodeName(r.file).constData());
    auto gs = QPDFPageObjectHelper(pdf.getAllPages()[0]).getAttribute("/Resources", false).getKey("/ExtGState");
    ASSERT_TRUE(gs.isDictionary());
    ASSERT_EQ(gs.getKeys().size(), 1u);
    auto dict = gs.getKey(*gs.getKeys().begin());
    EXPECT_DOUBLE_EQ(dict.getKey("/ca").getNumericValue(), 0.5);
    EXPECT_DOUBLE_EQ(dict.getKey("/CA").getNumericValue(), 1);
    EXPECT_TRUE(dict.getKey("/op").getBoolValue());
    EXPECT_EQ(dict.getKey("/OPM").getIntValue(), 1);
    EXPECT_FALSE(dict.hasKey("/OP"));
    EXPECT_FALSE(dict.hasKey("/RI"));
}

TEST(EngineDrawing, ShadingPaintsInItsCreationCoordinates)
{
    // A blend from white at x = 0 to red at x = 100, extended: created before
    // the translation, so the clip at page x 150..250 shows only the red end.
    auto r = drawPage(
        [](PdfEngine& e) {
            e.SetColorSpace(0);
            const int sh = e.CreateAxialShading(0, 0, 100, 0, 1.0, 0xFFFFFF, 0x0000FF, true, true);
            ASSERT_GE(sh, 0);
            e.SaveGraphicState();
            e.TranslateCoords(150, 0);
            e.Rectangle(0, 0, 100, 100, 10);
            e.ClipPath(1, 10);
            EXPECT_TRUE(e.ApplyShading(sh));
            e.RestoreGraphicState();
            // The same shading unclipped on the left shows the blend.
            e.SaveGraphicState();
            e.Rectangle(0, 0, 100, 100, 10);
            e.ClipPath(1, 10);
            e.ApplyShading(sh);
            e.RestoreGraphicState();
            const int none = e.CreateAxialShading(5, 5, 5, 5, 1.0, 0, 0xFF, false, false);
            EXPECT_TRUE(e.ApplyShading(none)); // zero-length axis: draws nothing
        },
        300, 100);
    EXPECT_EQ(at(r.image, 160, 50), red);
    EXPECT_EQ(at(r.image, 240, 50), red);
    EXPECT_EQ(at(r.image, 270, 50), white); // outside the clip
    const QRgb mid = at(r.image, 50, 50);
    EXPECT_GT(qGreen(mid), 100);
    EXPECT_LT(qGreen(mid), 160);
    EXPECT_GT(qGreen(at(r.image, 5, 50)), 230);
}

TEST(EngineDrawing, DashPatternsAndDefaults)
{
    const struct { const char* text; double phase; const char* op; } cases[] = {
        {"5,5", 0, "[5 5] 0 d"},
        {"2.83 2.83", 1, "[2.83 2.83] 1 d"},
        {"8.5, 5.67", 0, "[8.5 5.67] 0 d"},
        {"1e1\t.5", 0, "[10 0.5] 0 d"},
        {"-0 3.25,", 2, "[0 3.25] 2 d"},
    };
    for (const auto& c : cases) {
        auto r = drawPage([&](PdfEngine& e) {
            e.SetLineDashPattern(c.text, c.phase);
            e.MoveTo(0, 10);
            e.LineTo(100, 10);
            e.StrokePath();
        });
        EXPECT_TRUE(r.content.contains(c.op)) << c.text << " in " << r.content.toStdString();
    }
    for (const char* solid : {"", "0 0", "5 -1", "a b"}) {
        auto r = drawPage([&](PdfEngine& e) {
            e.SetLineDashPattern("5 5", 0);
            e.SetLineDashPattern(solid, 0);
            e.MoveTo(0, 10);
            e.LineTo(100, 10);
            e.StrokePath();
        });
        EXPECT_FALSE(r.content.contains(" d\n")) << solid;
    }
    // A new page starts with black, width 1, solid lines and no clip.
    auto r = drawPage([](PdfEngine& e) {
        e.SetLineWidth(20);
        e.SetStrokeColor({1.0, 0.0, 0.0});
        e.Rectangle(0, 0, 50, 50, 10);
        e.ClipPath(1, 10);
        e.Append();
        e.SetPageWidth(100);
        e.SetPageHeight(100);
        e.MoveTo(0, 80);
        e.LineTo(100, 80);
        e.StrokePath();
    });
    const QImage second = pdffix::render(r.file, 2, 72);
    EXPECT_EQ(second.pixel(90, 20), qRgb(0, 0, 0));
    EXPECT_EQ(second.pixel(90, 25), white);
}

TEST(EngineDrawing, CallsWithoutDocumentOrPageAreHarmless)
{
    PdfEngine e;
    const uint8_t tint[] = {255};
    // Nothing open at all, then a document without a page.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(e.SaveGraphicState());
        EXPECT_FALSE(e.RestoreGraphicState());
        EXPECT_FALSE(e.TranslateCoords(1, 1));
        EXPECT_FALSE(e.RotateCoords(90, 0, 0));
        EXPECT_FALSE(e.SetLineWidth(2));
        EXPECT_FALSE(e.SetFillColor(std::vector<double>{1.0}));
        EXPECT_FALSE(e.SetFillColorEx(tint, 1));
        EXPECT_FALSE(e.SetExtColorSpace(0));
        EXPECT_FALSE(e.MoveTo(1, 1));
        EXPECT_FALSE(e.Rectangle(0, 0, 1, 1, 3));
        EXPECT_FALSE(e.StrokePath());
        EXPECT_FALSE(e.ClipPath(0, 10));
        EXPECT_FALSE(e.ApplyShading(0));
        EXPECT_FALSE(e.SetExtGState(0));
        EXPECT_FALSE(e.PlaceTemplateEx(0, 0, 0, 1, 1));
        EXPECT_LT(e.RotateTemplate(0, 90), 0);
        EXPECT_EQ(e.GetTemplWidth(0), 0);
        EXPECT_EQ(e.GetColorSpace(), 0);
        EXPECT_FALSE(e.SetPageWidth(10));
        EXPECT_FALSE(e.SetBBox(2, 0, 0, 1, 1));
        EXPECT_FALSE(e.SetOrientation(90));
        EXPECT_FALSE(e.EndPage());
        EXPECT_FALSE(e.EditPage(1));
        EXPECT_FALSE(e.DeletePage(1));
        EXPECT_LT(e.ImportPage(1), 0);
        EXPECT_EQ(e.GetInPageCount(), 0);
        EXPECT_TRUE(e.FreePDF());
        if (round == 0) {
            EXPECT_FALSE(e.CloseFile());
            EXPECT_FALSE(e.Append());
            EXPECT_LT(e.CreateExtGState(ExtGState{}), 0);
            EXPECT_LT(e.CreateSeparationCS("X", 1, -1, 0), 0);
            EXPECT_LT(e.CreateAxialShading(0, 0, 1, 1, 1, 0, 0, false, false), 0);
            EXPECT_LT(e.LastError().code, 0);
            e.CreateNewPDF();
        }
    }
}
