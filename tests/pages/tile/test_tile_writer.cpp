// The poster tiling writer: the worked grid (turned and upright), duplex
// backs, captions, guide lines, output names, and refusals that write nothing.
#include "PagesFixture.h"
#include "pages/tile/TileWriter.h"

#include <cmath>

class TileWriterTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "mm";
        s.sh_wd = "320";
        s.sh_ht = "475";
        s.prt_wd = "315";
        s.prt_ht = "450";
        s.overlap = "10";
    }
    PdfEngine& engine() { return *Module1::pdfo; }
    pdf_tile::TileResult run(const QString& in, QStringList* notices = nullptr)
    {
        const pdf_tile::TileResult r = pdf_tile::write_tile(s, engine(), in, [&](const QString& t) {
            if (notices)
                *notices << t;
        });
        engine().CloseImportFile();
        return r;
    }
    QString a0(const QString& name, int count, int rotate = 0)
    {
        pdffix::PageSpec p = sized(2384, 3370);
        if (rotate) {
            p = sized(3370, 2384);
            p.rotate = rotate;
        }
        return write(name, std::vector<pdffix::PageSpec>(size_t(count), p));
    }
    pdf_tile::TileSettings s;
};

TEST_F(TileWriterTest, WorkedExampleTurnsTheSheetForEightTiles)
{
    const QString in = a0("Plan.PDF", 1);
    const pdf_tile::TileResult r = run(in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("Plan_tile.pdf"));
    EXPECT_EQ(r.tiles, 8);
    EXPECT_NEAR(r.osx, 1346.46, 0.001);
    EXPECT_NEAR(r.osy, 907.09, 0.001);
    EXPECT_NEAR(r.plm, 35.435, 0.001);
    EXPECT_NEAR(r.pbm, 7.09, 0.001);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 8);
    // Row by row from the bottom, two columns each.
    const double xs[] = {0, -1247.24}, ys[] = {0, -864.56, -1729.12, -2593.68};
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        const auto box = pdffix::pageBox(r.pdf_out, p, "/MediaBox");
        EXPECT_NEAR(box->at(2), 1346.46, 0.01);
        EXPECT_NEAR(box->at(3), 907.09, 0.01);
        const auto pl = pdffix::placements(r.pdf_out, p);
        ASSERT_EQ(pl.size(), 1u);
        EXPECT_NEAR(pl[0].m[4], 35.435 + xs[(p - 1) % 2], 0.02);
        EXPECT_NEAR(pl[0].m[5], 7.09 + ys[(p - 1) / 2], 0.02);
        EXPECT_EQ(pdffix::textOrigins(r.pdf_out, p).size(), 1u);
    }
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));

    s.auto_rotate = false;
    const pdf_tile::TileResult upright = run(in);
    ASSERT_TRUE(upright.written);
    EXPECT_EQ(upright.tiles, 9);
    EXPECT_NEAR(pdffix::pageBox(upright.pdf_out, 1, "/MediaBox")->at(2), 907.09, 0.01);
}

TEST_F(TileWriterTest, GuideLinesStopAtTheLastColumnAndRow)
{
    s.auto_rotate = false;
    const pdf_tile::TileResult r = run(a0("a.pdf", 1));
    ASSERT_EQ(r.tiles, 9);
    // Dashed guide strokes of 0.25: page 1 (row 1, column 1) has both, the
    // last (row 3, column 3) none.
    auto guides = [&](int p) {
        int lines = 0;
        for (const pdffix::Stroke& st : pdffix::strokes(r.pdf_out, p))
            if (std::abs(st.width - 0.25) < 1e-6)
                lines += int(st.lines.size());
        return lines;
    };
    EXPECT_EQ(guides(1), 2);
    EXPECT_EQ(guides(3), 1); // last column: the row line only
    EXPECT_EQ(guides(9), 0);
}

TEST_F(TileWriterTest, DuplexBacksFollowTheirFrontsMirrored)
{
    s.duplex = true;
    const pdf_tile::TileResult r = run(a0("a.pdf", 4));
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.tiles, 16);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 32);
    // Page 2 is the back of row 1 column 1, page 4 of column 2.
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 2)[0].m[4], 35.435 - 1080.06, 0.02);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 4)[0].m[4], 35.435 + 167.18, 0.02);
    // Backs have no border or guides.
    EXPECT_TRUE(pdffix::strokes(r.pdf_out, 2).empty());
    EXPECT_FALSE(pdffix::strokes(r.pdf_out, 1).empty());

    EXPECT_EQ(pdf_tile::caption(1, 2, 3, false, false), "PAGE : 1     ROW : 2     COLUMN : 3");
    EXPECT_EQ(pdf_tile::caption(3, 1, 1, true, false), "PAGE : 3     ROW : 1     COLUMN : 1     FRONT");
    EXPECT_EQ(pdf_tile::caption(4, 1, 1, true, true), "PAGE : 4     ROW : 1     COLUMN : 1     BACK");
}

TEST_F(TileWriterTest, QuarterTurnedPagesAreMeasuredUpright)
{
    // Stored 3370 x 2384 turned a quarter: shown as 2384 x 3370.
    const pdf_tile::TileResult r = run(a0("r.pdf", 1, 90));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.tiles, 8);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_NEAR(r.pages[0].w, 2384, 0.01);
    EXPECT_EQ(r.pages[0].rotation, 90);
}

TEST_F(TileWriterTest, RefusalsWriteNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(pdf_tile::TileSettings&)> set;
        std::vector<pdffix::PageSpec> pages;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"odd duplex", [](pdf_tile::TileSettings& t) { t.duplex = true; },
         std::vector<pdffix::PageSpec>(3, sized(2384, 3370)), "Page count is not even."},
        {"different duplex", [](pdf_tile::TileSettings& t) { t.duplex = true; },
         {sized(2384, 3370), sized(2384, 3371)},
         "Cannot impose pages with different page sizes. Please use Scale of Resize module to set it right."},
        {"overlap too large", [](pdf_tile::TileSettings& t) { t.overlap = "450"; },
         {sized(2384, 3370)}, nullptr},
        {"info space too large", [](pdf_tile::TileSettings& t) { t.info_space = "320"; },
         {sized(2384, 3370)}, nullptr},
        {"turned overlap too large", [](pdf_tile::TileSettings& t) { t.overlap = "60"; t.prt_ht = "150"; t.info_space = "100"; },
         {sized(2384, 3370)}, nullptr},
        {"nothing to tile", [](pdf_tile::TileSettings&) {}, {sized(500, 500), sized(892.91, 1275.59)},
         "No page of in.pdf needs tiling."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = {};
        SetUp();
        c.set(s);
        const QString in = write("in.pdf", c.pages);
        QStringList notices;
        const pdf_tile::TileResult r = run(in, &notices);
        EXPECT_FALSE(r.written);
        if (c.message)
            EXPECT_EQ(r.message, c.message);
        else
            EXPECT_FALSE(r.message.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
    }
}

TEST_F(TileWriterTest, FittingPagesAreNamedAndLeftOut)
{
    // The third page fits the print area exactly, also after the second page
    // turned the sheet.
    const QString in = write("mixed.pdf", {sized(500, 500), sized(2384, 3370), sized(892.91, 1275.59)});
    QStringList notices;
    const pdf_tile::TileResult r = run(in, &notices);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(notices, (QStringList{"Page 1 does not need tiling.", "Page 3 does not need tiling."}));
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 8);
}

TEST_F(TileWriterTest, OutputNames)
{
    EXPECT_EQ(QFileInfo(pdf_tile::outputFor("/x/Plan.PDF")).fileName(), "Plan_tile.pdf");
    EXPECT_EQ(QFileInfo(pdf_tile::outputFor("/x/a.pdf.pdf")).fileName(), "a_tile.pdf");
    EXPECT_EQ(QFileInfo(pdf_tile::outputFor("/x/poster")).fileName(), "poster_tile.pdf");
    EXPECT_EQ(pdf_tile::countFor(892.91, 28.35, 2384), 3);
    EXPECT_EQ(pdf_tile::countFor(1275.59, 28.35, 2384), 2);
}

// A print area of a hundredth of a millimetre, or a page 10^11 pt wide,
// would need hundreds of millions of tiles: refused before anything is
// written, at once.
TEST_F(TileWriterTest, TooManyTilesAreRefusedBeforeAnythingIsWritten)
{
    pdffix::HangGuard guard(30, "tiling bound");
    const QString a4 = write("a4.pdf", {sized(595.28, 841.89)});
    s.prt_wd = s.prt_ht = "0.01";
    s.overlap = "0";
    s.info_space = "0";
    s.auto_rotate = false;
    pdf_tile::TileResult r = run(a4);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Too many tiles for a4.pdf.");
    EXPECT_FALSE(QFileInfo::exists(r.pdf_out));

    SetUp();
    const QString wide = write("wide.pdf", {sized(1e11, 800)});
    r = run(wide);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Too many tiles for wide.pdf.");
    EXPECT_EQ(pdf_tile::countFor(0.01, 0, 1e11), std::numeric_limits<int>::max());
    EXPECT_EQ(pdf_tile::countFor(10, 1, 100), 10); // 10 x 10 + 9 x 1 > 100
}

