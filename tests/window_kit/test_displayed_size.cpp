// Page boxes as viewers take them: the size the writers measure and the
// template the engine makes agree, for crop boxes larger than, beside or
// thinner than the media box, and for pages without a usable media box.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <gtest/gtest.h>

namespace {

struct BoxCase
{
    const char* name;
    QByteArray pageBoxes; // entries of the page dictionary
    double w, h;          // displayed size; 0 x 0: refused
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class PageBoxes : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(PageBoxes, DisplayedSizeAndTemplateAgree)
{
    const BoxCase& c = GetParam();
    const QString in = testenv::freshFolder(QString("boxes_") + c.name) + "/in.pdf";
    ASSERT_TRUE(pdffix::writeBytes(in, pdffix::rawPdf(pdffix::onePageObjects(c.pageBoxes))));
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0) << e.LastError().text.toStdString();
    const window_kit::DisplayedSize s = window_kit::displayedSize(e, 1);
    EXPECT_NEAR(s.w, c.w, 1e-3);
    EXPECT_NEAR(s.h, c.h, 1e-3);

    ASSERT_TRUE(e.CreateNewPDF());
    const int t = e.ImportPage(1);
    if (c.w == 0) {
        EXPECT_LT(t, 0);
        EXPECT_EQ(e.LastError().text, "Page 1 of \"in.pdf\" has no media box");
        EXPECT_EQ(window_kit::unsizedPageText(1, in), "Page 1 of in.pdf has no size.");
        return;
    }
    ASSERT_GE(t, 0);
    const int r = e.GetInOrientation(1);
    const bool quarter = r == 90 || r == 270;
    EXPECT_NEAR(quarter ? e.GetTemplHeight(t) : e.GetTemplWidth(t), c.w, 1e-3);
    EXPECT_NEAR(quarter ? e.GetTemplWidth(t) : e.GetTemplHeight(t), c.h, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBoxes,
    ::testing::Values(
        BoxCase{"CropInsideMedia", "/MediaBox [0 0 612 792] /CropBox [10 20 310 420]", 300, 400},
        BoxCase{"CropLargerThanMedia", "/MediaBox [0 0 612 792] /CropBox [0 0 1000 1000]", 612, 792},
        BoxCase{"CropPartlyOutside", "/MediaBox [0 0 612 792] /CropBox [-50 400 300 900]", 300, 392},
        BoxCase{"CropOutsideMedia", "/MediaBox [0 0 612 792] /CropBox [700 800 900 1000]", 612, 792},
        BoxCase{"CropHalfPointWide", "/MediaBox [0 0 612 792] /CropBox [10 10 10.5 500]", 612, 792},
        BoxCase{"CropHalfPointHigh", "/MediaBox [0 0 612 792] /CropBox [10 10 500 10.5]", 612, 792},
        BoxCase{"CropInverted", "/MediaBox [0 0 612 792] /CropBox [310 420 10 20]", 300, 400},
        BoxCase{"CropTurnedWithPage", "/MediaBox [0 0 612 792] /CropBox [0 0 300 400] /Rotate 90", 400, 300},
        BoxCase{"MediaInverted", "/MediaBox [612 792 0 0]", 612, 792},
        BoxCase{"MediaMissing", "/CropBox [0 0 300 400]", 0, 0},
        BoxCase{"MediaZero", "/MediaBox [0 0 0 0]", 0, 0},
        BoxCase{"MediaHalfPointHigh", "/MediaBox [0 0 612 0.5]", 0, 0},
        BoxCase{"MediaNotNumbers", "/MediaBox [/a /b /c /d]", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
