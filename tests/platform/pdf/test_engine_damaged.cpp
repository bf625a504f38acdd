// The engine fed crafted damaged and absurd files: opening, measuring,
// templates, page copies and writing either refuse with a last error or give a
// sound document; the input is never changed and nothing hangs.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class CraftedInput : public ::testing::TestWithParam<pdffix::CraftedPdf>
{
};

TEST_P(CraftedInput, RefusedWithAMessageOrReadSoundly)
{
    const pdffix::CraftedPdf& c = GetParam();
    pdffix::HangGuard guard(120, c.name);
    const QString dir = testenv::freshFolder(QString::fromStdString("damaged_" + c.name));
    const QString in = dir + "/in.pdf", out = dir + "/out.pdf", copies = dir + "/copies.pdf";
    ASSERT_TRUE(pdffix::writeBytes(in, c.bytes));

    PdfEngine e;
    const int h = e.OpenImportFile(in);
    if (h < 0) {
        EXPECT_FALSE(e.LastError().text.isEmpty());
        EXPECT_EQ(e.GetInPageCount(), 0);
    } else {
        const int pages = std::min(e.GetInPageCount(), 3);
        ASSERT_TRUE(e.CreateNewPDF(out));
        for (int p = 1; p <= pages; ++p) {
            (void)e.GetInBBox(p, 2);
            (void)e.GetInBBox(p, 4);
            const int r = e.GetInOrientation(p);
            EXPECT_TRUE(r == 0 || r == 90 || r == 180 || r == 270) << r;
            ASSERT_TRUE(e.Append());
            const int t = e.ImportPage(p);
            if (t < 0) {
                EXPECT_FALSE(e.LastError().text.isEmpty());
                continue;
            }
            EXPECT_GT(e.GetTemplWidth(t), 0);
            EXPECT_GT(e.GetTemplHeight(t), 0);
            e.PlaceTemplateEx(t, 0, 0, 100, 0);
            const int turned = e.RotateTemplate(t, 90);
            if (turned >= 0)
                e.PlaceTemplateEx(turned, 0, 0, 0, 0);
        }
        if (e.CloseFile()) {
            QString report;
            EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
        } else {
            EXPECT_FALSE(e.LastError().text.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(out));
        }

        // Page copies.
        ASSERT_TRUE(e.CreateNewPDF(copies));
        ASSERT_GE(e.ReOpenImportFile(h), true);
        int copied = 0;
        for (int p = 1; p <= pages; ++p) {
            if (e.ImportPDFPage(p) < 0)
                EXPECT_FALSE(e.LastError().text.isEmpty());
            else
                ++copied;
        }
        // Copies carry the pages' own stream data unchanged, damage included:
        // their structure must be sound, and a refused copy adds nothing.
        EXPECT_EQ(e.GetPageCount(), copied);
        if (e.CloseFile()) {
            EXPECT_EQ(pdffix::pageCount(copies), copied);
            QString report;
            EXPECT_TRUE(!pdffix::qpdfCheck(in) || pdffix::qpdfCheck(copies, &report)) << report.toStdString();
        }
    }
    EXPECT_EQ(pdffix::readBytes(in), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, CraftedInput, ::testing::ValuesIn(pdffix::craftedPdfs()),
                         [](const auto& info) { return info.param.name; });

} // namespace
