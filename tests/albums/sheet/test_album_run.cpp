// The run both album writers share, through each writer: earlier files of
// an output's name.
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
        const ui::JobReport r = report(j);
        EXPECT_EQ(r.job_status, "ERROR");
        EXPECT_EQ(r.m_message, QString("Unable to delete existing Album_Hard.pdf\rI/O Error Code : %1").arg(c.code));
        EXPECT_EQ(pdffix::pageCount(out("Album_Soft.pdf")), 2) << "the group before it was written";
        if (QFileInfo(hard).isFile())
            EXPECT_EQ(imagefiles::read(hard), "kept");
        else
            EXPECT_TRUE(QFileInfo::exists(hard + "/inside"));
        if (QFileInfo(hard).isFile())
            QFile::setPermissions(hard, QFile::ReadOwner | QFile::WriteOwner);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWriters, AlbumRun,
                         ::testing::Values(Writer{"Horizontal", albums::writeHorizontal, "Hor"},
                                           Writer{"Vertical", albums::writeVertical, "Ver"}),
                         [](const ::testing::TestParamInfo<Writer>& i) { return std::string(i.param.name); });
