// The run both album writers share, through each writer: earlier files of
// an output's name, failed files, the cut of a spread's parts and the side
// whose first cell is blank.
#include "WriterFixture.h"
#include "albums/run/AlbumRunner.h"
#include "platform/ui/JobStatus.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>

using albums::AlbumJob;
using albumfix::Row;

namespace {

struct Writer
{
    const char* name;
    albums::AlbumWriter write;
    const char* horVer;
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

class AlbumRun : public albumfix::WriterTest, public ::testing::WithParamInterface<Writer>
{
protected:
    bool across() const { return QLatin1String(GetParam().horVer) == QLatin1String("Hor"); }
    QString photo(const QString& name, int w = 120, int h = 180, int res = 30)
    {
        return albumfix::gradientJpeg(images + "/" + name, w, h, res);
    }
    // A job of `rows` for this writer, album pages of 100 x 150 mm.
    AlbumJob job(const std::vector<Row>& rows, bool duplex = false, bool evenStart = false)
    {
        AlbumJob j = albumfix::job(folder, rows, duplex, evenStart);
        j.m_hor_ver = GetParam().horVer;
        j.m_alb_wd = "100";
        j.m_alb_ht = "150";
        return j;
    }
    std::vector<Row> photos(int n)
    {
        std::vector<Row> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({photo(QString("p%1.jpg").arg(i)), 100, 150, 30, 1, ""});
        return rows;
    }
    albumfix::WriterRun run(const AlbumJob& j, albumfix::Answers a = {})
    {
        return albumfix::runWriter(GetParam().write, j, a);
    }
    // How the job ends on the window's side: status and message.
    ui::JobReport report(const AlbumJob& j)
    {
        ui::JobStatus status;
        status.begin();
        albums::runAlbumWriter(GetParam().write, j, status);
        return status.read();
    }
};

} // namespace

TEST_P(AlbumRun, CancelKeepsFinishedFilesAndTheEarlierRunsFile)
{
    AlbumJob j = job(photos(4));
    j.m_separate_lamination = true;
    j.lamination = {"Soft", "Hard"};
    j.psel = {"1 2 ", "3 4 "};
    const QByteArray earlier = imagefiles::read(imagefiles::save(out("Album_Hard.pdf"), "an earlier run's file"));
    albumfix::WriterRun r = run(j, {{}, 3});
    EXPECT_EQ(r.openPagesAfter, 0) << "no document left open";
    EXPECT_EQ(pdffix::pageCount(out("Album_Soft.pdf")), 2) << "the finished group stays";
    EXPECT_EQ(imagefiles::read(out("Album_Hard.pdf")), earlier) << "the earlier run's file stays as it was";
    EXPECT_EQ(r.result.files, QStringList{out("Album_Soft.pdf")});
    EXPECT_EQ(albumfix::filesIn(folder), QStringList({"Album_Hard.pdf", "Album_Soft.pdf"})) << "no temporary file left";

    // A side file of an earlier run, under way when CANCEL comes, stays too.
    j = job(photos(2));
    j.m_combine_jpegs = false;
    j.album = "p1";
    const QByteArray side = imagefiles::read(imagefiles::save(out("p2.pdf"), "an earlier side"));
    r = run(j, {{}, 2});
    EXPECT_EQ(r.result.files, QStringList{out("p1.pdf")});
    EXPECT_EQ(imagefiles::read(out("p2.pdf")), side);

    // Run to its end, the job replaces the earlier file with the whole new one.
    j = job(photos(4));
    j.m_separate_lamination = true;
    j.lamination = {"Soft", "Hard"};
    j.psel = {"1 2 ", "3 4 "};
    r = run(j);
    ASSERT_TRUE(r.result.error.isEmpty()) << r.result.error.toStdString();
    EXPECT_EQ(pdffix::pageCount(out("Album_Hard.pdf")), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(out("Album_Hard.pdf")));
}

TEST_P(AlbumRun, AnEarlierFileThatCannotBeReplacedEndsTheJobBeforeItsGroup)
{
    // The first group writes; the second finds its name taken by a file it
    // could not replace and ends the job before writing, changing nothing.
    AlbumJob j = job(photos(4));
    j.m_separate_lamination = true;
    j.lamination = {"Soft", "Hard"};
    j.psel = {"1 2 ", "3 4 "};
    const struct
    {
        const char* what;
        std::function<void(const QString&)> make;
        int code;
    } cases[] = {
        {"a folder in the way", [](const QString& p) { QDir().mkpath(p + "/inside"); }, EISDIR},
        {"a read-only file",
         [](const QString& p) {
             imagefiles::save(p, "kept");
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString hard = out("Album_Hard.pdf");
        c.make(hard);
        const albumfix::WriterRun r = run(j);
        EXPECT_EQ(r.result.error, QString("Unable to delete existing Album_Hard.pdf\rI/O Error Code : %1").arg(c.code));
        EXPECT_EQ(pdffix::pageCount(out("Album_Soft.pdf")), 2) << "the group before it was written";
        EXPECT_EQ(r.openPagesAfter, 0);
        if (QFileInfo(hard).isFile())
            EXPECT_EQ(imagefiles::read(hard), "kept");
        else
            EXPECT_TRUE(QFileInfo::exists(hard + "/inside"));
        if (QFileInfo(hard).isFile())
            QFile::setPermissions(hard, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Found before anything else of the group: no question, the page images
    // of an earlier run stay; the job ends with ERROR and the message.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "/Split_Jpegs");
    imagefiles::save(out("Split_Jpegs/Page_1.jpg"), "an earlier page");
    QDir().mkpath(out("Album_All.pdf/inside"));
    j = job(photos(1));
    j.m_save_split = true;
    const albumfix::WriterRun r = run(j);
    EXPECT_TRUE(r.questions.isEmpty());
    EXPECT_EQ(imagefiles::read(out("Split_Jpegs/Page_1.jpg")), "an earlier page");
    QDir(out("Split_Jpegs")).removeRecursively(); // no question for the status record to wait on
    const ui::JobReport end = report(j);
    EXPECT_EQ(end.job_status, "ERROR");
    EXPECT_EQ(end.m_message, QString("Unable to delete existing Album_All.pdf\rI/O Error Code : %1").arg(EISDIR));
}

TEST_P(AlbumRun, FailedCreateAndCopyEndWithError)
{
    // "Split_Jpegs" cannot be made where a file of that name lies ("OK" to
    // the overwrite question).
    AlbumJob j = job(photos(1));
    j.m_save_split = true;
    imagefiles::save(out("Split_Jpegs"), "a file");
    const albumfix::WriterRun split = run(j);
    EXPECT_EQ(split.result.error, "Unable to create " + QDir::toNativeSeparators(out("Split_Jpegs")));
    EXPECT_EQ(split.openPagesAfter, 0);
    EXPECT_FALSE(QFile::exists(out("Album_All.pdf")));

    // The print folder is a file: the copy fails, naming the file and the folder.
    j = job(photos(1));
    const QString print = imagefiles::save(out("print"), "not a folder");
    j.m_print_folder_name = print;
    const ui::JobReport r = report(j);
    EXPECT_EQ(r.job_status, "ERROR");
    EXPECT_EQ(r.m_message, "Unable to copy " + QDir::toNativeSeparators(out("Album_All.pdf")) + " to "
                               + QDir::toNativeSeparators(print));
    EXPECT_EQ(imagefiles::read(print), "not a folder");
}

TEST_P(AlbumRun, SpreadPartsAreCutAtTheSeam)
{
    // One spread over `parts` album pages of 127 x 84.67 mm (360 x 240 pt),
    // stacked for the vertical writer; one page a sheet, so every part is
    // placed at the same spot. The split images are the crops; the image's
    // matrix shows its scale along the spread and where each part starts.
    const struct
    {
        const char* what;
        QString unit;
        int parts;
        int res;         // ppi
        double ext;      // Extend Image, in `unit`
        int cropAlong;   // pixels of each part's crop along the spread
        double drawn;    // the whole spread along its axis, in points
    } cases[] = {
        // A part of three pages has no bleed and is not stretched: 300 px over 360 pt.
        {"three parts", "mm", 3, 60, 3, 300, 1080},
        // "pt": 9 pt at 144 ppi are 18 px, drawn 9 pt past the seam.
        {"unit pt", "pt", 2, 144, 9, 318, 300 * 2 * (150.0 + 9) / 318},
        // 200 mm at 60 ppi would be 472 px: limited to half a part, 150 px (180 pt).
        {"bleed limited", "mm", 2, 60, 200, 450, 720},
        // Exactly half a part stays as it is.
        {"bleed of half a part", "mm", 2, 60, 63.5, 450, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const int along = 300 * c.parts, other = 200;
        const bool pt = c.unit == "pt";
        // Album page: 127 x 84.67 mm, or 150 x 100 pt.
        const double pageAlong = pt ? 150 : 127, pageOther = pt ? 100 : 84.67;
        const QString spread = albumfix::gradientJpeg(images + "/spread.jpg", across() ? along : other,
                                                      across() ? other : along, c.res);
        Row row{spread, across() ? pageAlong * c.parts : pageOther, across() ? pageOther : pageAlong * c.parts,
                c.res, c.parts, ""};
        AlbumJob j = job({row});
        j.pref_unit = c.unit;
        j.m_alb_wd = QString::number(across() ? pageAlong : pageOther);
        j.m_alb_ht = QString::number(across() ? pageOther : pageAlong);
        j.m_extend_image = c.ext;
        j.m_save_split = true;
        const albumfix::WriterRun r = run(j);
        ASSERT_TRUE(r.result.error.isEmpty()) << r.result.error.toStdString();
        const QString file = out("Album_All.pdf");
        ASSERT_EQ(pdffix::pageCount(file), c.parts);
        EXPECT_TRUE(pdffix::qpdfCheck(file));
        for (int p = 1; p <= c.parts; ++p) {
            const QSize crop = QImage(out(QString("Split_Jpegs/Page_%1.jpg").arg(p))).size();
            EXPECT_EQ(across() ? crop.width() : crop.height(), c.cropAlong) << "page " << p;
            EXPECT_EQ(across() ? crop.height() : crop.width(), other) << "page " << p;
        }
        std::vector<pdffix::Placement> at;
        for (int p = 1; p <= c.parts; ++p) {
            const auto placed = pdffix::placements(file, p);
            ASSERT_EQ(placed.size(), 1u);
            at.push_back(placed[0]);
        }
        const double unit = pt ? 1 : 72 / 25.4;
        for (size_t p = 0; p < at.size(); ++p)
            EXPECT_NEAR(across() ? at[p].m[0] : at[p].m[3], c.drawn, 0.05) << "page " << p + 1;
        if (c.parts >= 3) {
            // Each part shows the spread one album page further on.
            for (size_t p = 1; p < at.size(); ++p) {
                const double step = across() ? at[p - 1].m[4] - at[p].m[4] : at[p].m[5] - at[p - 1].m[5];
                EXPECT_NEAR(step, pageAlong * unit, 0.05) << "page " << p + 1;
            }
        }
    }
}

TEST_P(AlbumRun, ASideWhoseFirstCellIsBlankTakesItsFileFromItsFirstImage)
{
    // A blank album page first, then two photos; two cells a side, not combined.
    std::vector<Row> rows = photos(3);
    rows[0] = {"", 100, 150, 30, 1, ""};
    AlbumJob j = job(rows);
    j.m_combine_jpegs = false;
    j.album = "p2";
    j.m_columns = across() ? "2" : "1";
    j.m_rows = across() ? "1" : "2";
    j.m_v[5][0] = "Red"; // the background of the side's first page, the blank one
    albumfix::WriterRun r = run(j);
    ASSERT_TRUE(r.result.error.isEmpty()) << r.result.error.toStdString();
    EXPECT_EQ(albumfix::filesIn(folder), QStringList({"p2.pdf", "p3.pdf"}));
    EXPECT_EQ(pdffix::placements(out("p2.pdf"), 1).size(), 1u);
    int red = 0;
    for (const albumfix::FilledRect& f : albumfix::filledRects(out("p2.pdf"), 1))
        red += albumfix::same(f.fill, {0, 1, 1, 0});
    EXPECT_EQ(red, 1) << "the sheet background of the blank first page's row";

    // A duplex back whose first cell is empty: 3 pages on 1 x 2 give the back
    // [0 2]; it is named after page 2.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    j = job(photos(3), true);
    j.m_combine_jpegs = false;
    j.album = "p1";
    j.m_columns = across() ? "2" : "1";
    j.m_rows = across() ? "1" : "2";
    r = run(j);
    ASSERT_TRUE(r.result.error.isEmpty()) << r.result.error.toStdString();
    EXPECT_EQ(albumfix::filesIn(folder), QStringList({"p1.pdf", "p2.pdf"}));
    EXPECT_EQ(pdffix::placements(out("p2.pdf"), 1).size(), 1u);
    EXPECT_EQ(pdffix::placements(out("p1.pdf"), 1).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothWriters, AlbumRun,
                         ::testing::Values(Writer{"Horizontal", albums::writeHorizontal, "Hor"},
                                           Writer{"Vertical", albums::writeVertical, "Ver"}),
                         [](const ::testing::TestParamInfo<Writer>& i) { return std::string(i.param.name); });
