// The output name is the user's: both ways of writing a file document (the
// spooled one and the one held in memory) write through a symbolic link to
// the file it leads to, refuse a file made read-only with a message naming
// it, and remove the temporary files that killed runs left there.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class OutputPath : public ::testing::TestWithParam<bool>
{
protected:
    QString dir = testenv::freshFolder("output_path");
    const QByteArray earlier = "%PDF-1.4 an earlier output\n";

    // A one-page document written to `file`, spooled or held by the parameter.
    bool write(PdfEngine& e, const QString& file)
    {
        e.internals().spoolFiles = GetParam();
        e.CreateNewPDF(file);
        e.Append();
        e.SetPageWidth(200);
        e.SetPageHeight(100);
        e.Rectangle(10, 10, 50, 50, 3);
        e.Append(); // a page that ends before the file is closed
        return e.CloseFile();
    }
};

TEST_P(OutputPath, ALinkIsWrittenThroughAndKept)
{
    QDir(dir).mkdir("real");
    const QString target = dir + "/real/target.pdf", link = dir + "/out.pdf";
    ASSERT_TRUE(pdffix::writeBytes(target, earlier));
    ASSERT_TRUE(QFile::link(target, link));
    PdfEngine e;
    ASSERT_TRUE(write(e, link)) << e.LastError().text.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(pdffix::pageCount(target), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(target));
    EXPECT_EQ(entries(dir), QStringList{"out.pdf"});
    EXPECT_EQ(entries(dir + "/real"), QStringList{"target.pdf"});

    // A link to a file not there yet: the file is made, the link stays.
    const QString later = dir + "/real/later.pdf", second = dir + "/second.pdf";
    ASSERT_TRUE(QFile::link(later, second));
    ASSERT_TRUE(write(e, second)) << e.LastError().text.toStdString();
    EXPECT_TRUE(QFileInfo(second).isSymLink());
    EXPECT_EQ(pdffix::pageCount(later), 2);
}

TEST_P(OutputPath, AReadOnlyFileIsRefusedAndKept)
{
    const QString out = dir + "/out.pdf", link = dir + "/link.pdf";
    ASSERT_TRUE(pdffix::writeBytes(out, earlier));
    ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(out, link));
    for (const QString& name : {out, link}) {
        SCOPED_TRACE(name.toStdString());
        PdfEngine e;
        EXPECT_FALSE(write(e, name));
        EXPECT_EQ(e.LastError().text, QString("Cannot write \"%1\": it is read-only").arg(name));
        EXPECT_EQ(pdffix::readBytes(out), earlier);
        EXPECT_EQ(entries(dir), (QStringList{"link.pdf", "out.pdf"}));
    }
    ::chmod(QFile::encodeName(out).constData(), 0644);
}

TEST_P(OutputPath, TemporaryFilesOfKilledRunsAreRemoved)
{
    const QString out = dir + "/out.pdf";
    const QString killed = dir + "/.out.pdf.Ab12Cd.part", running = dir + "/.out.pdf.Xy34Zw.part";
    const QString other = dir + "/.other.pdf.Ab12Cd.part";
    for (const QString& f : {killed, running, other})
        ASSERT_TRUE(pdffix::writeBytes(f, "%PDF-1.6\n% cut short\n"));
    // A run still writing holds the lock of its file.
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    PdfEngine e;
    ASSERT_TRUE(write(e, out)) << e.LastError().text.toStdString();
    EXPECT_EQ(entries(dir), (QStringList{".other.pdf.Ab12Cd.part", ".out.pdf.Xy34Zw.part", "out.pdf"}));
    ::close(fd);
}

// CheckOutput says beforehand what CloseFile would refuse, and changes nothing.
TEST(OutputCheck, SaysWhatCloseFileWouldRefuse)
{
    const QString dir = testenv::freshFolder("output_check");
    const QString ok = dir + "/ok.pdf", ro = dir + "/ro.pdf", roLink = dir + "/ro-link.pdf";
    const QString missing = dir + "/missing.pdf", dangling = dir + "/dangling.pdf";
    ASSERT_TRUE(pdffix::writeBytes(ok, "%PDF-1.4 kept\n"));
    ASSERT_TRUE(pdffix::writeBytes(ro, "%PDF-1.4 kept\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(ro).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(ro, roLink));
    ASSERT_TRUE(QFile::link(dir + "/nowhere.pdf", dangling));
    ASSERT_TRUE(QDir(dir).mkdir("folder.pdf"));
    const QStringList before = entries(dir);
    const struct
    {
        QString file;
        int code;
        const char* why;
    } cases[] = {
        {ok, 0, ""},
        {missing, 0, ""},
        {dangling, 0, ""},
        {ro, EACCES, "it is read-only"},
        {roLink, EACCES, "it is read-only"},
        {dir + "/folder.pdf", EISDIR, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const PdfEngine::Error e = PdfEngine::CheckOutput(c.file);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.text, QString(c.why));
    }
    EXPECT_EQ(entries(dir), before) << "nothing made or left";
    EXPECT_EQ(pdffix::readBytes(ok), "%PDF-1.4 kept\n");
    if (::geteuid() != 0) { // a folder that takes no new file (the superuser writes anywhere)
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
        EXPECT_EQ(PdfEngine::CheckOutput(ok).text, "its folder takes no new file");
        ::chmod(QFile::encodeName(dir).constData(), 0755);
    }
    ::chmod(QFile::encodeName(ro).constData(), 0644);
}

INSTANTIATE_TEST_SUITE_P(Ways, OutputPath, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Spooled" : "Held"; });

} // namespace
