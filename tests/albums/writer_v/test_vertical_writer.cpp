// The vertical album writer, run on real images: slots, stacked spreads,
// fills, marks, the questions it asks and its files.
#include "../sheet/WriterFixture.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QImage>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

using albums::AlbumJob;
using albumfix::Row;

namespace {

class VerticalWriter : public albumfix::WriterTest
{
protected:
    QString photo(const QString& name, int w = 150, int h = 200, int res = 25)
    {
        return albumfix::gradientJpeg(images + "/" + name, w, h, res);
    }
    // `n` photos of 150 x 200 mm.
    AlbumJob photos(int n, bool duplex = false)
    {
        std::vector<Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({photo(QString("p%1.jpg").arg(i)), 150, 200, 25, 1, ""});
        AlbumJob j = albumfix::job(folder, rows, duplex);
        j.m_hor_ver = "Ver";
        j.m_alb_wd = "150";
        j.m_alb_ht = "200";
        return j;
    }
};

} // namespace

TEST_F(VerticalWriter, SlotsOnFrontsAndMirroredBacks)
{
    AlbumJob j = photos(8, true);
    j.m_sh_wd = "330";
    j.m_sh_ht = "440";
    j.m_gutter_x = j.m_gutter_y = 10;
    j.m_left_margin = "5";
    j.m_top_margin = "15";
    j.m_top_down = true;
    j.m_sheet_outline = true;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_TRUE(pdffix::qpdfCheck(file));
    ASSERT_EQ(pdffix::pageCount(file), 2);
    const auto front = pdffix::placements(file, 1), back = pdffix::placements(file, 2);
    ASSERT_EQ(front.size(), 4u);
    ASSERT_EQ(back.size(), 4u);
    const auto at = [](const pdffix::Placement& p) { return std::array<double, 2>{p.m[4], p.m[5]}; };
    EXPECT_NEAR(at(front[0])[0], 14.17, 0.01);
    EXPECT_NEAR(at(front[0])[1], 637.8, 0.01);
    EXPECT_NEAR(at(front[1])[0], 467.71, 0.01);
    EXPECT_NEAR(at(front[2])[1], 42.52, 0.01);
    // A duplex back: every row starts at the mirrored x; the even page
    // (page 4) sits above its binding margin of 0.
    EXPECT_NEAR(at(back[0])[0], 42.51, 0.01);
    EXPECT_NEAR(at(back[0])[1], 637.8, 0.01);
    EXPECT_NEAR(at(back[2])[0], 42.51, 0.01);
    // The outline follows the mirrored grid of the back.
    const auto outline = [&](int page) {
        for (const pdffix::Stroke& s : pdffix::strokes(file, page))
            if (s.colour == std::vector<double>{0, 0, 0, 1} && s.width == 0.5)
                return s.lines;
        return std::vector<std::array<double, 4>>{};
    };
    ASSERT_EQ(outline(1).size(), 6u);
    EXPECT_NEAR(outline(1)[0][0], 0, 0.01) << "half a gutter left of the grid";
    EXPECT_NEAR(outline(2)[0][0], 42.52 - 14.17, 0.02) << "mirrored";
}

TEST_F(VerticalWriter, StackedSpreadPartsShowTheCropsWithTheirBleed)
{
    // 3000 x 4000 pixels at 300 ppi over two pages: an "e" page (the top
    // half), then an "o" page (the bottom half). Binding margin 10 mm.
    const QString spread = albumfix::gradientJpeg(images + "/spread.jpg", 4000, 3000, 300, false, 750);
    {
        // The stacked halves must differ in their rows: turn the red waves downwards.
        img::Image turned(spread);
        turned.rotate(90);
        turned.quality(92);
        turned.write(spread);
    }
    const int W = img::Image(spread).width(), H = img::Image(spread).height();
    ASSERT_EQ(W, 3000);
    ASSERT_EQ(H, 4000);
    AlbumJob j = albumfix::job(folder, {{spread, 254, 338.67, 300, 2, ""}}, true, true);
    j.m_hor_ver = "Ver";
    j.m_alb_wd = "254";
    j.m_alb_ht = "169.33";
    j.m_bind_margin = 10;
    j.m_extend_image = 3;
    j.m_max_res = 300;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_EQ(pdffix::pageCount(file), 2);
    EXPECT_EQ(albumfix::imageObjects(file), 1) << "both halves place one image";

    // The crops 3000 x 2035 at (0, 0) and (0, 1964), each drawn 8.50 pt taller than its box.
    const QString expected = out("expected.pdf");
    albumfix::writeCutParts(expected, spread, 720, 508.35,
                            {{img::Geometry(3000, 2035, 0, 0), 0, 28.35 - 8.5, 720, 480 + 8.5},
                             {img::Geometry(3000, 2035, 0, 1964), 0, 0, 720, 480 + 8.5}});
    for (int page = 1; page <= 2; ++page) {
        const QImage got = pdffix::render(file, page, 36), want = pdffix::render(expected, page, 36);
        EXPECT_LT(pdffix::meanDifference(got, want), 2.0) << "page " << page;
        // The bleed shows in the binding margin: below the "e" page, above the "o" page.
        const double fy = page == 1 ? 1 - 24.0 / 508.35 : 1 - 484.0 / 508.35;
        EXPECT_LT(qGray(pdffix::pixelAt(got, 0.5, fy)), 250) << "page " << page;
        const double blank = page == 1 ? 1 - 8.0 / 508.35 : 1 - 500.0 / 508.35;
        EXPECT_EQ(qGray(pdffix::pixelAt(got, 0.5, blank)), 255) << "page " << page;
    }
}

TEST_F(VerticalWriter, FillsCropMarksAndDescriptions)
{
    AlbumJob j = photos(2);
    j.m_alb_wd = "170";
    j.m_alb_ht = "220";
    j.m_bind_margin = 10;
    j.m_desc_margin = 8;
    j.m_desc = "left^^right";
    j.m_v[4][0] = "Gray 50";
    j.m_cut_marks = true;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_EQ(pdffix::pageCount(file), 2);
    // Page 1 ("o"): bands of 10 mm left and right, 10 mm below and above, in the left band's room.
    std::vector<albumfix::FilledRect> grey;
    for (const albumfix::FilledRect& r : albumfix::filledRects(file, 1))
        if (albumfix::same(r.fill, {0, 0, 0, 0.5}))
            grey.push_back(r);
    ASSERT_EQ(grey.size(), 4u);
    EXPECT_NEAR(grey[0].x, 22.68, 0.01) << "after the description band";
    EXPECT_NEAR(grey[0].w, 28.35, 0.01);
    EXPECT_NEAR(grey[0].h, 623.62, 0.01) << "the album page's height";
    EXPECT_NEAR(grey[2].w, 481.89, 0.01) << "below: the album page's width";
    // Crop marks stroked red; descriptions in the left band, running upwards.
    int red = 0;
    for (const pdffix::Stroke& s : pdffix::strokes(file, 1))
        red += s.colour == std::vector<double>{0, 1, 1, 0} && s.width == 0.5;
    EXPECT_EQ(red, 1);
    const auto text = pdffix::textOrigins(file, 1);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_LT(text[0][0], 22.68) << "in the left band";
    EXPECT_NEAR(text[0][1], 5.67, 0.01);
}

TEST_F(VerticalWriter, SelectionAndTheRecord)
{
    AlbumJob j = photos(5);
    j.m_select_pages_actual = "Others";
    j.pdf_pages_saved = {"2", "3"};
    albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j);
    EXPECT_TRUE(run.questions.isEmpty());
    EXPECT_EQ(run.result.pdf_pages, QStringList({"1", "4", "5"}));
    EXPECT_EQ(run.result.pagesRecorded, QStringList({"1", "4", "5"}));

    j.m_select_pages_actual = "4,2,4";
    j.m_select_pages = ",4,2,4,";
    j.pdf_pages_saved.clear();
    run = albumfix::runWriter(albums::writeVertical, j, {{false}});
    EXPECT_EQ(run.questions, QStringList{"4 already printed. Continue with the Job ?"});
    EXPECT_TRUE(run.declined);
    EXPECT_TRUE(run.result.pagesRecorded.isEmpty());
    EXPECT_TRUE(albumfix::filesIn(folder).contains("Album_Others.pdf"));
    EXPECT_FALSE(albumfix::filesIn(folder).contains("Album_4_2_4.pdf"));
}

TEST_F(VerticalWriter, OverwriteIsAskedBeforeAnythingIsDeleted)
{
    AlbumJob j = photos(2);
    j.m_save_split = true;
    const QString split = out("Split_Jpegs");
    QDir().mkpath(split);
    imagefiles::save(split + "/Page_1.jpg", "old");
    imagefiles::save(split + "/notes.txt", "mine");
    imagefiles::save(out("Album_All.pdf"), "an earlier album");
    albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j, {{false}});
    EXPECT_EQ(run.result.error, "Job aborted by user");
    EXPECT_EQ(imagefiles::read(out("Album_All.pdf")), "an earlier album");
    EXPECT_EQ(albumfix::filesIn(split), QStringList({"Page_1.jpg", "notes.txt"}));

    // Two groups: asked once; "OK" removes the page images only.
    j.m_separate_substrate = true;
    j.paper = {"Gloss", "Matt"};
    j.psel = {"1 ", "2 "};
    run = albumfix::runWriter(albums::writeVertical, j, {{true}});
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(run.questions.size(), 1) << "once per job";
    EXPECT_EQ(albumfix::filesIn(split), QStringList({"Page_1.jpg", "Page_2.jpg", "notes.txt"}))
        << "the first group's page image stays";
    EXPECT_NE(imagefiles::read(split + "/Page_1.jpg"), "old");
}

TEST_F(VerticalWriter, VariablesLeftInTheTextsAreAskedOnce)
{
    AlbumJob j = photos(1);
    j.m_desc = "{client}^^";
    j.m_desc_margin = 8;
    j.m_dp_textf = "no variables";
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_variables", {{"var_text_template", "Kim^^"}});
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeVertical, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QList<ScriptedDialogs::Call> calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].inputs.value("var_text_title").toString(), "Data for Job Description");
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(out("Album_All.pdf").toStdString()));
    ASSERT_TRUE(doc);
    std::unique_ptr<poppler::page> page(doc->create_page(0));
    const auto bytes = page->text().to_utf8();
    EXPECT_EQ(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).trimmed(), "Kim");
}
