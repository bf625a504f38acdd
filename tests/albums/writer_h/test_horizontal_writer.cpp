// The horizontal album writer, run on real images: sheets, cells, spreads,
// fills, marks, files, questions and the ways a job ends.
#include "../sheet/WriterFixture.h"
#include "albums/run/AlbumRunner.h"
#include "platform/ui/JobStatus.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using albums::AlbumJob;
using albumfix::Row;

namespace {

class HorizontalWriter : public albumfix::WriterTest
{
protected:
    // A JPEG of w x h pixels at `res` ppi in the images folder.
    QString photo(const QString& name, int w = 120, int h = 180, int res = 30)
    {
        return albumfix::gradientJpeg(images + "/" + name, w, h, res);
    }
    // `n` photos of 100 x 150 mm (120 x 180 pixels at 30.48 ppi, read as 30).
    std::vector<Row> photos(int n)
    {
        std::vector<Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({photo(QString("p%1.jpg").arg(i)), 100, 150, 30, 1, ""});
        return rows;
    }
};

std::array<double, 2> origin(const pdffix::Placement& p) { return {p.m[4], p.m[5]}; }

} // namespace

TEST_F(HorizontalWriter, PagesFillTheSheetGridInOrder)
{
    AlbumJob j = albumfix::job(folder, photos(5));
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.m_sh_wd = "330";
    j.m_sh_ht = "480";
    j.m_gutter_x = j.m_gutter_y = 10;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    EXPECT_EQ(run.result.files, QStringList{file});
    EXPECT_EQ(run.result.pdf_out, file);
    EXPECT_EQ(run.result.pdf_pages, QStringList({"1", "2", "3", "4", "5", "0", "0", "0", "0"}));
    EXPECT_EQ(run.result.pagesRecorded, QStringList({"1", "2", "3", "4", "5"}));
    ASSERT_TRUE(pdffix::qpdfCheck(file));
    ASSERT_EQ(pdffix::pageCount(file), 1) << "3 x 3 cells: one sheet";
    const auto box = pdffix::pageBox(file, 1, "/MediaBox");
    ASSERT_TRUE(box);
    EXPECT_NEAR((*box)[2], 935.43, 0.01);
    EXPECT_NEAR((*box)[3], 1360.63, 0.01);
    // Grid centred: 5 mm in; rows from the bottom; every image over its page.
    const auto p = pdffix::placements(file, 1);
    ASSERT_EQ(p.size(), 5u);
    const std::array<std::array<double, 2>, 5> at = {
        {{14.17, 14.17}, {325.98, 14.17}, {637.79, 14.17}, {14.17, 467.71}, {325.98, 467.71}}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(origin(p[i])[0], at[i][0], 0.02) << i;
        EXPECT_NEAR(origin(p[i])[1], at[i][1], 0.02) << i;
        EXPECT_NEAR(p[i].m[0], 283.46, 0.01);
        EXPECT_NEAR(p[i].m[3], 425.2, 0.01);
    }
    EXPECT_EQ(albumfix::imageObjects(file), 5);
}

TEST_F(HorizontalWriter, DuplexBacksMirrorTheGridAndRowsRunDown)
{
    AlbumJob j = albumfix::job(folder, photos(8), true);
    j.m_alb_wd = "150";
    j.m_alb_ht = "200";
    j.m_sh_wd = "330";
    j.m_sh_ht = "440";
    j.m_gutter_x = j.m_gutter_y = 10;
    j.m_left_margin = "5";
    j.m_top_margin = "15";
    j.m_top_down = true;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_EQ(pdffix::pageCount(file), 2);
    // Front [1 3 5 7]: cell 1 top left. Back [4 2 8 6]: its first cell mirrored.
    const auto front = pdffix::placements(file, 1), back = pdffix::placements(file, 2);
    ASSERT_EQ(front.size(), 4u);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_NEAR(origin(front[0])[0], 14.17, 0.01);
    EXPECT_NEAR(origin(front[0])[1], 637.8, 0.01);
    EXPECT_NEAR(origin(front[2])[1], 42.52, 0.01) << "second row below the first";
    EXPECT_NEAR(origin(back[0])[0], 42.51, 0.01) << "terms rounded one by one";
    EXPECT_NEAR(origin(back[1])[0], 496.05, 0.01);
    EXPECT_EQ(run.result.pdf_pages, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(HorizontalWriter, SpreadHalvesShowTheCropsWithTheirBleed)
{
    // 6000 x 2000 pixels at 300 ppi over two pages: an "e" page then an "o" page.
    const QString spread = albumfix::gradientJpeg(images + "/spread.jpg", 6000, 2000, 300, false, 750);
    AlbumJob j = albumfix::job(folder, {{spread, 508, 169.33, 300, 2, ""}}, true, true);
    j.m_alb_wd = "254";
    j.m_alb_ht = "169.33";
    j.m_bind_margin = 10;
    j.m_extend_image = 3;
    j.m_max_res = 300;
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_EQ(pdffix::pageCount(file), 2);
    ASSERT_TRUE(pdffix::qpdfCheck(file));

    // The halves share one image object holding the file's own bytes.
    EXPECT_EQ(albumfix::imageObjects(file), 1);
    {
        QPDF pdf;
        pdf.processFile(file.toLocal8Bit().constData());
        for (auto& o : pdf.getAllObjects())
            if (o.isStream() && o.getDict().getKey("/Subtype").isNameAndEquals("/Image")) {
                const auto raw = o.getRawStreamData();
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(raw->getBuffer()), qsizetype(raw->getSize())),
                          imagefiles::read(spread));
            }
    }

    // What the crops of the spread, placed as cut pictures, look like.
    const QString expected = out("expected.pdf");
    albumfix::writeCutParts(expected, spread, 748.35, 480,
                            {{img::Geometry(3035, 2000, 0, 0), 0, 0, 720 + 8.5, 480},
                             {img::Geometry(3035, 2000, 2964, 0), 28.35 - 8.5, 0, 720 + 8.5, 480}});
    for (int page = 1; page <= 2; ++page) {
        const QImage got = pdffix::render(file, page, 36), want = pdffix::render(expected, page, 36);
        EXPECT_LT(pdffix::meanDifference(got, want), 2.0) << "page " << page;
        // The binding margin shows the bleed: the "e" page's right of its page, the "o" page's left.
        const double fx = page == 1 ? 724.0 / 748.35 : 24.0 / 748.35;
        EXPECT_LT(qGray(pdffix::pixelAt(got, fx, 0.5)), 250) << "bleed in the binding margin, page " << page;
        const double blank = page == 1 ? 740.0 / 748.35 : 8.0 / 748.35;
        EXPECT_EQ(qGray(pdffix::pixelAt(got, blank, 0.5)), 255) << "beyond the bleed, page " << page;
    }
}

TEST_F(HorizontalWriter, SaveSplitImagesAndTheOverwriteQuestion)
{
    const QString spread = photo("spread.jpg", 600, 200, 60);
    const std::vector<Row> rows = {{photo("a.jpg", 120, 180, 30), 100, 150, 30, 1, ""},
                                   {spread, 254, 84.67, 60, 2, ""},
                                   {photo("b.jpg", 120, 180, 30), 100, 150, 30, 1, ""}};
    AlbumJob j = albumfix::job(folder, rows);
    j.m_alb_wd = "127";
    j.m_alb_ht = "150";
    j.m_save_split = true;
    j.m_extend_image = 3; // 7.09 pixels at 60 ppi
    albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_TRUE(run.questions.isEmpty()) << "no folder yet: made without a question";
    const QString split = out("Split_Jpegs");
    EXPECT_EQ(albumfix::filesIn(split), QStringList({"Page_1.jpg", "Page_2.jpg", "Page_3.jpg", "Page_4.jpg"}));
    EXPECT_EQ(QImage(split + "/Page_1.jpg").size(), QSize(120, 180));
    EXPECT_EQ(QImage(split + "/Page_2.jpg").size(), QSize(307, 200)) << "half and its bleed";
    EXPECT_EQ(QImage(split + "/Page_3.jpg").size(), QSize(307, 200));

    // Again: the folder is there. "NO" leaves the output and the folder as they are.
    imagefiles::save(split + "/keep.txt", "mine");
    const QByteArray before = imagefiles::read(out("Album_All.pdf"));
    run = albumfix::runWriter(albums::writeHorizontal, j, {{false}});
    EXPECT_EQ(run.questions, QStringList{"Over write " + QDir::toNativeSeparators(split) + " ?"});
    EXPECT_EQ(run.result.error, "Job aborted by user");
    EXPECT_EQ(imagefiles::read(out("Album_All.pdf")), before);
    EXPECT_EQ(albumfix::filesIn(split).size(), 5);
    // "OK" removes the page images only, and the job writes them anew.
    QFile::remove(split + "/Page_4.jpg");
    imagefiles::save(split + "/Page_9.jpg", "old");
    run = albumfix::runWriter(albums::writeHorizontal, j, {{true}});
    EXPECT_EQ(run.questions.size(), 1);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(albumfix::filesIn(split),
              QStringList({"Page_1.jpg", "Page_2.jpg", "Page_3.jpg", "Page_4.jpg", "keep.txt"}));
}

TEST_F(HorizontalWriter, PagesPrintedBeforeAreAskedAbout)
{
    AlbumJob j = albumfix::job(folder, photos(4));
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.pdf_pages_saved = {"1", "2"};
    albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j, {{false}});
    EXPECT_EQ(run.questions, QStringList{"1,2 already printed. Continue with the Job ?"});
    EXPECT_TRUE(run.declined);
    EXPECT_TRUE(run.result.pagesRecorded.isEmpty()) << "nothing recorded after NO";
    EXPECT_TRUE(albumfix::filesIn(folder).isEmpty());

    run = albumfix::runWriter(albums::writeHorizontal, j, {{true}});
    EXPECT_EQ(run.result.pagesRecorded, QStringList({"3", "4"}));
    EXPECT_EQ(pdffix::pageCount(out("Album_All.pdf")), 4);
    // "Others" leaves them out without a question.
    j.m_select_pages_actual = "Others";
    run = albumfix::runWriter(albums::writeHorizontal, j);
    EXPECT_TRUE(run.questions.isEmpty());
    EXPECT_EQ(run.result.pdf_pages, QStringList({"3", "4"}));
    EXPECT_EQ(pdffix::pageCount(out("Album_Others.pdf")), 2);
    // Every page recorded: nothing left, no file (an earlier one stays).
    j.pdf_pages_saved = {"1", "2", "3", "4"};
    run = albumfix::runWriter(albums::writeHorizontal, j);
    EXPECT_TRUE(run.result.files.isEmpty());
    EXPECT_EQ(pdffix::pageCount(out("Album_Others.pdf")), 2);
}

TEST_F(HorizontalWriter, FilesOfGroupsSidesAndThePrintFolder)
{
    // Not combined: a file per side, named after its first image; every file
    // copied to the print folder.
    const QString print = testenv::freshFolder("album-h-print");
    std::vector<Row> rows = photos(3);
    rows[1] = {photo("trip.jpg", 240, 180, 30), 200, 150, 30, 2, ""};
    AlbumJob j = albumfix::job(folder, rows);
    j.m_combine_jpegs = false;
    j.album = "p1";
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.m_print_folder_name = print;
    albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(albumfix::filesIn(folder), QStringList({"p1.pdf", "p3.pdf", "trip_1.pdf", "trip_2.pdf"}));
    EXPECT_EQ(albumfix::filesIn(print), albumfix::filesIn(folder));
    for (const QString& f : albumfix::filesIn(folder))
        EXPECT_TRUE(pdffix::qpdfCheck(out(f))) << f.toStdString();

    // Saved by substrate: a file per group, the later group keeps the file of the earlier.
    j = albumfix::job(folder, photos(3));
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.m_separate_substrate = true;
    j.paper = {"Gloss", "Matt", "Silk"};
    j.psel = {"1 3 ", "2 ", ""};
    run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(run.result.out_files, 2);
    EXPECT_EQ(pdffix::pageCount(out("Album_Gloss.pdf")), 2);
    EXPECT_EQ(pdffix::pageCount(out("Album_Matt.pdf")), 1);
    EXPECT_FALSE(QFile::exists(out("Album_Silk.pdf")));

    // Without an album size every page of the group is a sheet of its own size.
    j.m_alb_wd.clear();
    j.m_alb_ht.clear();
    run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(pdffix::pageCount(out("Album_Gloss.pdf")), 2) << "the group's pages only";
    EXPECT_EQ(pdffix::pageCount(out("Album_Matt.pdf")), 1);
    EXPECT_NEAR((*pdffix::pageBox(out("Album_Matt.pdf"), 1, "/MediaBox"))[2], 283.46, 0.01);

    // Repeat Pages without Combine Images: every page a side full of it.
    j = albumfix::job(folder, photos(2));
    j.m_combine_jpegs = false;
    j.m_repeat_pages = true;
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.m_columns = j.m_rows = "2";
    run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    EXPECT_EQ(pdffix::placements(out("p1.pdf"), 1).size(), 4u);
    EXPECT_EQ(pdffix::placements(out("p2.pdf"), 1).size(), 4u) << "the second page is written too";
}

TEST_F(HorizontalWriter, AnOutputThatCannotBeDeletedEndsTheJob)
{
    AlbumJob j = albumfix::job(folder, photos(1));
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    QDir(folder).mkpath("Album_All.pdf/inside"); // a folder in the way
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    EXPECT_TRUE(run.result.error.startsWith("Unable to delete existing Album_All.pdf\rI/O Error Code : "))
        << run.result.error.toStdString();
    EXPECT_TRUE(run.result.files.isEmpty());
}

TEST_F(HorizontalWriter, AnOutputThatCannotBeWrittenEndsTheJobNamingIt)
{
    AlbumJob j = albumfix::job(folder, photos(1));
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    j.m_output_folder_name = imagefiles::save(out("not-a-folder"), "a file");
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    EXPECT_TRUE(run.result.error.contains("not-a-folder/Album_All.pdf")) << run.result.error.toStdString();
    EXPECT_TRUE(run.result.files.isEmpty());
    EXPECT_EQ(run.openPagesAfter, 0);
}

TEST_F(HorizontalWriter, EveryEndSetsAStatus)
{
    // An image that cannot be read: "ERROR" naming the file.
    const QString broken = images + "/broken.jpg";
    imagefiles::save(broken, "not a picture");
    AlbumJob j = albumfix::job(folder, {{broken, 100, 150, 300, 1, ""}});
    j.m_alb_wd = "100";
    j.m_alb_ht = "150";
    ui::JobStatus status;
    status.begin();
    albums::runAlbumWriter(albums::writeHorizontal, j, status);
    ui::JobReport r = status.read();
    EXPECT_EQ(r.job_status, "ERROR");
    EXPECT_TRUE(r.m_message.contains("broken.jpg")) << r.m_message.toStdString();
    EXPECT_FALSE(QFile::exists(out("Album_All.pdf")));

    // A job without pages ends at once.
    status.begin();
    albums::runAlbumWriter(albums::writeHorizontal, AlbumJob{}, status);
    EXPECT_EQ(status.read().job_status, "END");
}

TEST_F(HorizontalWriter, SidesCarryFillsBackgroundsAndMarks)
{
    AlbumJob j = albumfix::job(folder, photos(4));
    j.m_alb_wd = "120";
    j.m_alb_ht = "170";
    j.m_sh_wd = "246";
    j.m_sh_ht = "170";
    j.m_columns = "2";
    j.m_rows = "1";
    j.m_gutter_x = 6;
    j.m_v[4][0] = "Gray 20";      // page 1: bands in 20 % black
    j.m_v[4][1] = "(0 0 1 0)";    // page 2: a custom colour
    j.m_v[4][3] = "Unknown name"; // page 4: no fill, the image at its own size
    j.m_v[5][1] = "Blue";         // the row of the second side, not of its first page
    j.m_v[5][2] = "Red";          // page 3: first on the second side
    j.m_cut_marks = true;
    j.m_sheet_outline = true;
    j.m_opa_cnc = 2;
    j.m_opa_dia = 4;
    j.m_s_margin = j.m_t_margin = 3;
    j.m_w_margin = 1;
    j.m_ex_pages = ",1,";
    const albumfix::WriterRun run = albumfix::runWriter(albums::writeHorizontal, j);
    ASSERT_TRUE(run.result.error.isEmpty()) << run.result.error.toStdString();
    const QString file = out("Album_All.pdf");
    ASSERT_EQ(pdffix::pageCount(file), 2);
    ASSERT_TRUE(pdffix::qpdfCheck(file));

    const auto rects = [&](int page, std::initializer_list<double> colour) {
        std::vector<albumfix::FilledRect> r;
        for (const albumfix::FilledRect& f : albumfix::filledRects(file, page))
            if (albumfix::same(f.fill, colour))
                r.push_back(f);
        return r;
    };
    // Page 1 in its cell: image 100 x 150 mm in an album page of 120 x 170.
    const auto grey = rects(1, {0, 0, 0, 0.2});
    ASSERT_EQ(grey.size(), 4u) << "left, right, below, above";
    EXPECT_NEAR(grey[0].w, 28.35, 0.01);
    EXPECT_NEAR(grey[0].h, 481.89, 0.01);
    EXPECT_NEAR(grey[2].w, 283.46, 0.01);
    EXPECT_NEAR(grey[2].h, 28.35, 0.01);
    EXPECT_EQ(rects(1, {0, 0, 1, 0}).size(), 4u);
    EXPECT_TRUE(rects(1, {1, 1, 0, 0}).empty()) << "no background on the first side";
    const auto red = rects(2, {0, 1, 1, 0});
    ASSERT_EQ(red.size(), 1u) << "the background of page 3's row";
    EXPECT_NEAR(red[0].w, 697.32, 0.01) << "over the whole sheet";
    EXPECT_EQ(rects(2, {0, 0, 0, 0.2}).size() + rects(2, {0, 0, 1, 0}).size(), 0u);
    // Page 4 keeps its own size without a fill: 283.46 x 425.2.
    const auto p2 = pdffix::placements(file, 2);
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_NEAR(p2[1].m[0], 283.46, 0.01);

    // Strokes: crop marks in CMYK 0 1 1 0, registration marks where a page is listed, the outline.
    const auto count = [&](int page, const std::vector<double>& colour, double width) {
        int n = 0;
        for (const pdffix::Stroke& s : pdffix::strokes(file, page))
            n += s.colour == colour && s.width == width;
        return n;
    };
    EXPECT_EQ(count(1, {0, 1, 1, 0}, 0.5), 2) << "one crop-mark stroke per cell";
    EXPECT_EQ(count(2, {0, 1, 1, 0}, 0.5), 2);
    EXPECT_EQ(count(1, {0, 0, 0, 1}, 2.83), 1) << "L-marks: page 1 is on the first side";
    EXPECT_EQ(count(2, {0, 0, 0, 1}, 2.83), 0);
    EXPECT_EQ(count(1, {0, 0, 0, 1}, 0.5), 1) << "outline";
}
