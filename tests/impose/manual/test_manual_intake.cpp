// The manual window's run button: documents dropped or chosen, the page list
// read from the first of them (sizes as displayed, oversize marks and their
// message), the refusals, and a fresh engine for every run.
#include "ManualFixture.h"

#include "impose/manual/ManualIntake.h"

namespace {

class ManualIntake : public ManualTest
{
protected:
    void SetUp() override
    {
        ManualTest::SetUp();
        m_dir = testenv::freshFolder("manual_intake");
    }
    QString pdf(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString p = QDir(m_dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(p, pages));
        return p;
    }
    // A page of w x h millimetres.
    static pdffix::PageSpec page(double w, double h, int rotate = 0)
    {
        pdffix::PageSpec s;
        s.w = mm(w);
        s.h = mm(h);
        s.rotate = rotate;
        return s;
    }
    QString m_dir;
};

const QString kOversize = " exceed the print size. You can ignore them or scale them.\r";

} // namespace

TEST_F(ManualIntake, PagesBecomeRowsMarkedAgainstThePrintArea)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Pages 3,4" + kOversize);
    ManualWindow* w = open();
    const QString in =
        pdf("job.pdf", {page(210, 297), page(420, 297), page(500, 320), page(460, 460)});
    drop(w->action_button, {in});
    ASSERT_EQ(w->page_details->rowCount(), 4);
    EXPECT_EQ(w->pageTable().rows(),
              QList<QStringList>({{"1", "210", "297", "", "", "", "", "1"},
                                  {"2", "420", "297", "", "90", "", "", "1"},
                                  {"3", "500", "320", "", "X", "", "", "1"},
                                  {"4", "460", "460", "", "X", "", "", "1"}}));
    EXPECT_EQ(ui::caption(w->action_button), "Create PDF");
    EXPECT_EQ(w->pdf_in, in);
    EXPECT_EQ(w->pdf_out, QDir(m_dir).filePath("job_manual.pdf"));
    EXPECT_EQ(stateOf(w, "pdf_file"), ""); // nothing shows the input's name
}

TEST_F(ManualIntake, SizesAreTheDisplayedBoxes)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Page 2 exceeds the print size. You can ignore them or scale them.\r");
    pdffix::PageSpec narrowCrop = page(100, 200);
    narrowCrop.crop = pdffix::Box{10, 10, 10.5, 300}; // under 1 pt wide: the media box
    pdffix::PageSpec cropped = page(500, 500);
    cropped.crop = pdffix::Box{0, 0, mm(100), mm(150)};
    const QString in = pdf("boxes.pdf", {narrowCrop, page(600, 200), cropped, page(297, 210, 90),
                                         page(297, 210, -270), page(297, 210, 180)});
    ManualWindow* w = open();
    drop(w->action_button, {in});
    QStringList sizes;
    for (int r = 0; r < w->page_details->rowCount(); ++r)
        sizes << w->page_details->cell(r, 1) + "x" + w->page_details->cell(r, 2);
    EXPECT_EQ(sizes, QStringList({"100x200", "600x200", "100x150", "210x297", "210x297", "297x210"}));
}

TEST_F(ManualIntake, AFileThatCannotBeReadLeavesTheListAsItWas)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open notes.pdf: it is not a PDF file.")
        .expectMessage("Unable to open broken.pdf: it is damaged, empty or not a PDF file.")
        .expectMessage("Unable to open empty.pdf: it has no pages.")
        .expectMessage("Unable to open gone.pdf: it cannot be read.");
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "1", "", "5", "6", "1"}});
    const QString notes = makeFile(m_dir, "notes.pdf", "plain text, no header\n");
    const QString broken = makeFile(m_dir, "broken.pdf", "%PDF-1.4\nnothing else\n");
    const QString empty = pdf("empty.pdf", {});
    for (const QString& f : {notes, broken, empty, QDir(m_dir).filePath("gone.pdf")}) {
        drop(w->action_button, {f});
        EXPECT_EQ(w->page_details->rowCount(), 1) << f.toStdString();
        EXPECT_EQ(ui::caption(w->action_button), "Impose Pages");
        EXPECT_TRUE(w->pdf_in.isEmpty());
    }
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualIntake, AnEarlierOutputStaysUntilANewOneReplacesIt)
{
    ScriptedDialogs dialogs;
    const QString out = makeFile(m_dir, "job_manual.pdf", "earlier output");
    ManualWindow* w = open();
    drop(w->action_button, {pdf("job.pdf", {page(210, 297)})});
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier output");
}

TEST_F(ManualIntake, EveryRunPutsAFreshEngineInPlace)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("job_manual.pdf Created.");
    ManualWindow* w = open();
    Module1::pdfo = std::make_shared<PdfEngine>();
    std::weak_ptr<PdfEngine> first = Module1::pdfo;
    drop(w->action_button, {pdf("job.pdf", {page(210, 297)})});
    ASSERT_TRUE(Module1::pdfo);
    EXPECT_TRUE(first.expired());
    std::weak_ptr<PdfEngine> second = Module1::pdfo;
    w->action_button->click(); // "Create PDF": no dialog, the writer runs
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(Module1::pdfo);
    EXPECT_EQ(ui::caption(w->action_button), "Create PDF");
}

TEST_F(ManualIntake, OnlyTheFirstDocumentIsRead)
{
    ScriptedDialogs dialogs;
    const QString a = pdf("a.pdf", {page(210, 297)});
    const QString b = pdf("b.pdf", {page(100, 100), page(100, 100)});
    dialogs.expectOpenFiles({}, "Select PDF file to impose")
        .expectOpenFiles({b, a}, "Select PDF file to impose");
    ManualWindow* w = open();
    w->action_button->click(); // cancelled: nothing changes
    EXPECT_EQ(ui::caption(w->action_button), "Impose Pages");
    EXPECT_TRUE(Module1::files.isEmpty());
    w->action_button->click();
    EXPECT_EQ(w->page_details->rowCount(), 2);
    EXPECT_EQ(Module1::files, QStringList({b, a}));

    // While "Create PDF", dropped documents only replace the list of files.
    ManualWindow* v = open();
    ui::setCaption(v->action_button, "Impose Pages");
    const QString c = pdf("c.pdf", {page(100, 100), page(100, 100), page(100, 100)});
    drop(v->action_button, {a, b, c});
    EXPECT_EQ(v->page_details->rowCount(), 1);
    EXPECT_EQ(Module1::files, QStringList({a, b, c}));
}

TEST_F(ManualIntake, BackSideReadsTheDocumentWithoutTouchingTheList)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "1", "", "5", "6", "1"}});
    tick(w, "back_side", true);
    drop(w->action_button, {pdf("back.pdf", {page(900, 900)})});
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "150", "1", "", "5", "6", "1"}));
    EXPECT_EQ(ui::caption(w->action_button), "Create PDF");
    EXPECT_EQ(w->pdf_out, QDir(m_dir).filePath("back_manual_back.pdf"));
}

TEST_F(ManualIntake, DragColoursFollowTheExtension)
{
    ManualWindow* w = open();
    const QList<std::pair<QString, QColor>> cases = {{"/Users/me/job.pdf", QColor(0, 255, 0)},
                                                     {"/Users/me/old.jobs/job.PDF", QColor(0, 255, 0)},
                                                     {"/Users/me/job.pdf.txt", QColor(255, 0, 0)}};
    for (const auto& [path, colour] : cases) {
        dragEnter(w->action_button, {path});
        EXPECT_EQ(ui::captionColor(w->action_button), colour) << path.toStdString();
        dragLeave(w->action_button);
        EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
    }
}

TEST_F(ManualIntake, TheWindowRecordsNoScriptStep)
{
    ScriptedDialogs dialogs;
    const QString script = QDir(m_dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::run_mode = "n";
    ManualWindow* w = open();
    drop(w->action_button, {pdf("job.pdf", {page(210, 297)})});
    EXPECT_EQ(w->page_details->rowCount(), 1);
    Module1::script_file_out.close();
    EXPECT_EQ(QFileInfo(script).size(), 0);
}

TEST(ManualOutputName, BesideTheInputUpToItsFirstPdf)
{
    using impose::manual::outputFile;
    EXPECT_EQ(outputFile("/jobs/job.pdf", false), "/jobs/job_manual.pdf");
    EXPECT_EQ(outputFile("/jobs/job.PDF", true), "/jobs/job_manual_back.pdf");
    EXPECT_EQ(outputFile("/jobs/a.pdf.pdf", false), "/jobs/a_manual.pdf");
    EXPECT_EQ(outputFile("/jobs/scan.final.pdf", false), "/jobs/scan.final_manual.pdf");
    EXPECT_EQ(outputFile("/jobs/plan.pdf.pdf", true), "/jobs/plan_manual_back.pdf");
    EXPECT_EQ(outputFile("/jobs/plain", false), "/jobs/plain_manual.pdf");
}

namespace {
struct LoadCheck
{
    const char* prt_wd;
    const char* prt_ht;
    const char* marks; // "R" of 210x297, 400x300, 400x330, 320x320
    const char* message;
};
class ManualLoadCheck : public ManualIntake, public ::testing::WithParamInterface<LoadCheck>
{
};
} // namespace

TEST_P(ManualLoadCheck, MarksEveryPageAgainstThePrintSize)
{
    const LoadCheck& c = GetParam();
    ScriptedDialogs dialogs;
    if (*c.message)
        dialogs.expectMessage(c.message);
    ManualWindow* w = open();
    act(w, {QString("prt_wd=") + c.prt_wd, QString("prt_ht=") + c.prt_ht});
    drop(w->action_button,
         {pdf("check.pdf", {page(210, 297), page(400, 300), page(400, 330), page(320, 320)})});
    EXPECT_EQ(column(w, 4).join(','), c.marks);
    EXPECT_EQ(column(w, 7).join(','), "1,1,1,1");
    EXPECT_TRUE(dialogs.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    PrintSizes, ManualLoadCheck,
    ::testing::Values(
        LoadCheck{"317.00", "450.00", ",90,90,X",
                  "Page 4 exceeds the print size. You can ignore them or scale them.\r"},
        LoadCheck{"", "450.00", "90,90,90,X",
                  "Page 4 exceeds the print size. You can ignore them or scale them.\r"},
        LoadCheck{"", "", "X,X,X,X",
                  "Pages 1,2,3,4 exceed the print size. You can ignore them or scale them.\r"},
        LoadCheck{"500", "500", ",,,", ""}));
