// Page images: names, folders of each option, colour spaces read back from
// the JPEG files, refused resolutions, the script step.
#include "PdfViewTest.h"
#include "controls/page_list.h"
#include "viewer/page_images/PageImageWriter.h"
#include "viewer/page_images/PdfJpegWindow.h"
#include "platform/pdf/PdfEngine.h"

#include <QProgressBar>
#include <QRegularExpression>

namespace {

// Number of colour components in a JPEG's frame header; 0 when none is found.
int jpegComponents(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.readAll();
    for (qsizetype i = 2; i + 9 < b.size();) {
        if (uchar(b[i]) != 0xFF)
            return 0;
        const uchar marker = uchar(b[i + 1]);
        const int length = (uchar(b[i + 2]) << 8) | uchar(b[i + 3]);
        if (marker >= 0xC0 && marker <= 0xC2)
            return uchar(b[i + 9]);
        i += 2 + length;
    }
    return 0;
}

} // namespace

struct NameCase
{
    const char* pdf;
    int page, count;
    const char* image;
};

class ImageNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ImageNames, PadToTheDigitsOfThePageCount)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(page_images::imageName(c.pdf, c.page, c.count), c.image);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageNames,
                         ::testing::Values(NameCase{"report.pdf", 7, 9, "report_7.jpg"},
                                           NameCase{"report.pdf", 7, 12, "report_07.jpg"},
                                           NameCase{"report.pdf", 7, 120, "report_007.jpg"},
                                           NameCase{"report.final.pdf", 10, 10, "report.final_10.jpg"},
                                           NameCase{"Scan.PDF", 1, 1, "Scan_1.jpg"},
                                           NameCase{"noext", 2, 3, "noext_2.jpg"}));

TEST(PageImageFolders, DefaultFolderAndPixelFormats)
{
    EXPECT_EQ(page_images::defaultFolder("/a/b/report.final.pdf"), "/a/b/JPEGS from report.final");
    EXPECT_EQ(page_images::pixelFormat(0), 2);
    EXPECT_EQ(page_images::pixelFormat(1), 9);
    EXPECT_EQ(page_images::pixelFormat(2), 1);
    EXPECT_EQ(page_images::pixelFormat(3), 0);
}

class PdfJpegTest : public ViewerTest
{
protected:
    PdfJpegWindow* open() { return openWindow<PdfJpegWindow>(); }
    QString pages(const QString& name, int n)
    {
        return write(name, std::vector<pdffix::PageSpec>(size_t(n), sized(72, 144)));
    }
};

TEST_F(PdfJpegTest, OpensWithItsDefaults)
{
    PdfJpegWindow* w = open();
    expectStates(w, {{"pg_no", ""}, {"jpeg_res", "200"}, {"cspace", "RGB"}, {"pdf_file", "", 0},
                     {"action_button", "Convert Pages to JPEG"}, {"progress", nullptr, -1, 0},
                     {"script_button", nullptr, -1, 0}});
    EXPECT_TRUE(w->folder_choice(1)->isChecked());
    EXPECT_EQ(w->fc, 1);
    EXPECT_EQ(w->scriptLine(), "pg_no~|jpeg_res~200|cspace~0|folder_choice~1|");
}

TEST_F(PdfJpegTest, WritesChosenPagesInEachColourSpace)
{
    PdfJpegWindow* w = open();
    const QString pdf = pages("report.pdf", 12);
    ui::setText(w->pg_no, "7");
    ui::setText(w->jpeg_res, "72");
    ScriptedDialogs d;
    d.expectMessage("PDF converted to JPEGS");
    drop(w->action_button, {pdf});
    EXPECT_TRUE(d.allAnswered());
    const QString folder = QDir(dir).filePath("JPEGS from report");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"report_07.jpg"});
    const QImage img(QDir(folder).filePath("report_07.jpg"));
    EXPECT_EQ(img.size(), QSize(72, 144));
    EXPECT_EQ(jpegComponents(QDir(folder).filePath("report_07.jpg")), 3);

    // Current folder, CMYK and grey; the existing image is replaced.
    ui::setChecked(w->folder_choice(0), true);
    ui::setText(w->pg_no, "");
    const QString one = pages("one.pdf", 1);
    for (const auto& [row, components] : {std::pair{1, 4}, std::pair{2, 1}}) {
        ui::setIndex(w->cspace, row);
        d.expectMessage("PDF converted to JPEGS");
        drop(w->action_button, {one});
        EXPECT_EQ(jpegComponents(QDir(dir).filePath("one_1.jpg")), components) << row;
    }
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(PdfJpegTest, AnExistingDefaultFolderIsReplacedOnlyWhenAsked)
{
    PdfJpegWindow* w = open();
    const QString pdf = pages("r.pdf", 2);
    const QString folder = QDir(dir).filePath("JPEGS from r");
    QDir().mkpath(folder);
    makeFile(folder, "keep.txt", "x");
    ui::setText(w->jpeg_res, "10");
    ScriptedDialogs d;
    d.expectConfirm(false, "Over write " + QDir::toNativeSeparators(folder) + " ?");
    drop(w->action_button, {pdf});
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("keep.txt")));
    d.expectConfirm(true).expectMessage("PDF converted to JPEGS");
    drop(w->action_button, {pdf});
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"r_1.jpg", "r_2.jpg"}));

    // A link standing for the folder is removed as a link: its target stays.
    const QString target = testenv::freshFolder("jpeg_target");
    makeFile(target, "precious.txt", "x");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(target, folder));
    d.expectConfirm(true).expectMessage("PDF converted to JPEGS");
    drop(w->action_button, {pdf});
    EXPECT_TRUE(QFile::exists(QDir(target).filePath("precious.txt")));
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
}

TEST_F(PdfJpegTest, RefusesResolutionsAndReportsFilesWithoutPages)
{
    PdfJpegWindow* w = open();
    const QString pdf = pages("p.pdf", 1);
    ScriptedDialogs d;
    for (const char* res : {"0", "-5", "abc", "20001"}) {
        ui::setText(w->jpeg_res, res);
        d.expectMessage();
        drop(w->action_button, {pdf});
    }
    EXPECT_TRUE(d.allAnswered());
    EXPECT_FALSE(QDir(dir).exists("JPEGS from p"));

    ui::setText(w->jpeg_res, "20");
    ui::setChecked(w->folder_choice(2), true);
    const QString junk = makeFile(dir, "junk.pdf", "not a pdf");
    const QString chosen = testenv::freshFolder("jpeg_chosen");
    d.expectChooseFolder(chosen, "Destination Folder Selection").expectMessage("Unable to open junk.pdf: it is damaged, empty or not a PDF file.");
    Module1::files = {junk};
    w->do_action();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_TRUE(QDir(chosen).entryList(QDir::Files).isEmpty());
}

TEST_F(PdfJpegTest, APageThatCannotBeWrittenIsReportedAndTheOthersGoOn)
{
    PdfJpegWindow* w = open();
    const QString pdf = pages("e.pdf", 2);
    ui::setText(w->jpeg_res, "20");
    ui::setChecked(w->folder_choice(2), true);
    const QString gone = QDir(dir).filePath("no/such/folder");
    ScriptedDialogs d;
    d.expectChooseFolder(gone).expectMessage("Page 1 Error").expectMessage("Page 2 Error");
    drop(w->action_button, {pdf});
    EXPECT_TRUE(d.allAnswered()); // no "PDF converted to JPEGS": nothing was written
    EXPECT_EQ(w->action_button->text(), "Convert Pages to JPEG");
    EXPECT_TRUE(w->progress->isHidden());
}

// The pages are rendered from a scratch file that does not stay; without a
// usable temporary folder they are rendered from memory all the same.
TEST_F(PdfJpegTest, PagesGoThroughAScratchFileThatDoesNotStay)
{
    const QString pdf = pages("s.pdf", 3);
    const QByteArray earlier = qgetenv("TMPDIR");
    const QString scratch = QDir(dir).filePath("scratch");
    for (const QString& tmp : {scratch, QDir(dir).filePath("no/such/tmp")}) {
        QDir().mkpath(scratch);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString out = QDir(dir).filePath("out-" + QFileInfo(tmp).fileName());
        QDir().mkpath(out);
        page_images::Options opt;
        opt.folder = out;
        opt.dpi = 36;
        opt.pixFmt = 2;
        opt.pages = [](int) { return QStringLiteral(",1,2,3,"); };
        bool scratchUsed = false;
        page_images::Hooks hooks;
        hooks.progress = [&](int, int) { scratchUsed = scratchUsed || !QDir(scratch).isEmpty(); };
        PdfEngine e;
        const page_images::Result r = page_images::write_pdf(e, pdf, opt, hooks);
        EXPECT_EQ(r.written, 3) << tmp.toStdString();
        EXPECT_EQ(scratchUsed, tmp == scratch);
        EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 3) << tmp.toStdString();
        EXPECT_TRUE(QDir(scratch).isEmpty()) << tmp.toStdString();
    }
    qputenv("TMPDIR", earlier);
    if (earlier.isNull())
        qunsetenv("TMPDIR");
}

TEST_F(PdfJpegTest, RecordsAndReplaysItsStep)
{
    PdfJpegWindow* w = open();
    const QString pdf = pages("s.pdf", 3);
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    ui::setText(w->pg_no, "Odd");
    ui::setText(w->jpeg_res, "20");
    ui::setIndex(w->cspace, 2);
    ui::setChecked(w->folder_choice(0), true);
    ScriptedDialogs d;
    d.allowAnyMessages();
    Module1::files = {pdf};
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("s_3.jpg")});
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
              (QStringList{"pdf_jpeg", "pg_no~Odd|jpeg_res~20|cspace~2|folder_choice~0|"}));

    // A value that would split the line is refused before the run.
    ui::setText(w->pg_no, "1|2");
    d.expectMessage("A page range or resolution holding \"|\" or \"~\" cannot be recorded in a script.");
    Module1::files = {pdf};
    w->do_action();
    EXPECT_EQ(Module1::files, QStringList{pdf});
    Module1::run_mode.clear();

    // Replay: variables put in, out-of-range choices ignored.
    Module1::run_mode = "r";
    Module1::script_key = {"res"};
    Module1::script_var = {"30"};
    replayLine("pg_no~2|jpeg_res~{res}|cspace~7|folder_choice~-1|");
    PdfJpegWindow* r = open();
    EXPECT_EQ(r->pg_no->text(), "2");
    EXPECT_EQ(r->jpeg_res->text(), "30");
    EXPECT_EQ(r->cspace->currentIndex(), 0);
    EXPECT_EQ(r->fc, 1);
    replayLine("cspace~1|folder_choice~0|");
    r->load_script();
    EXPECT_EQ(r->cspace->currentText(), "CMYK");
    EXPECT_EQ(r->fc, 0);
}
