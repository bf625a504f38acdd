// The gang run: its checks and messages, the files it hands on, the step it
// records, and the window driving it.
#include "FormTest.h"
#include "PdfFixtures.h"

#include "impose/gang/GangRun.h"
#include "impose/gang/GangWindow.h"
#include "platform/pdf/PdfEngine.h"

#include <QProgressBar>

using namespace impose;

namespace {

class GangRunTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        engine = std::make_shared<PdfEngine>();
        Module1::pdfo = engine;
        opt.pref_unit = "mm";
        opt.sh_wd = opt.prt_wd = "320";
        opt.sh_ht = opt.prt_ht = "450";
    }
    GangWindow* open()
    {
        auto* w = new GangWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString pdf(const QString& name, int pages)
    {
        const QString path = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, std::vector<pdffix::PageSpec>(size_t(pages))));
        return path;
    }
    // run_gang with its messages collected.
    GangRunOutcome run(QStringList& files, const QString& mode = {})
    {
        UpsRunHooks hooks;
        hooks.message = [this](const QString& m) { messages << m; };
        return run_gang(opt, *engine, files, mode, hooks);
    }

    QString dir;
    std::shared_ptr<PdfEngine> engine;
    GangOptions opt;
    QStringList messages;
};

TEST_F(GangRunTest, ReportsOnceAfterTheLastFile)
{
    opt.duplex = true;
    struct Case
    {
        const char* what;
        std::vector<int> pages; // odd counts are refused in duplex
        QStringList messages;
    };
    const Case cases[] = {
        {"all imposed", {2, 4, 2}, {"3 files imposed for gang printing."}},
        {"second refused", {2, 3, 2}, {"Page count is not even.", "2 files imposed for gang printing."}},
        {"only the third", {1, 3, 2}, {"Page count is not even.", "Page count is not even.",
                                       "Imposed PDF c_gang_ht.pdf created."}},
        {"third refused", {2, 2, 1}, {"Page count is not even."}},
        {"one file", {2}, {"Imposed PDF a_gang_ht.pdf created."}},
    };
    for (const Case& c : cases) {
        messages.clear();
        QStringList files;
        for (size_t i = 0; i < c.pages.size(); ++i)
            files << pdf(QString(QChar('a' + int(i))) + ".pdf", c.pages[i]);
        const QStringList inputs = files;
        const GangRunOutcome out = run(files);
        EXPECT_EQ(messages, c.messages) << c.what;
        EXPECT_TRUE(out.completed);
        EXPECT_EQ(files, inputs) << c.what; // interactive: the list stays
    }
}

TEST_F(GangRunTest, ScriptsGetTheOutputsWrittenAndAReplayNoReport)
{
    opt.duplex = true;
    QStringList files = {pdf("a.pdf", 2), pdf("b.pdf", 3), pdf("c.pdf", 4)};
    const QStringList inputs = files;
    GangRunOutcome out = run(files, "n");
    EXPECT_EQ(out.written, 2);
    EXPECT_EQ(files, (QStringList{dir + "/a_gang_ht.pdf", inputs[1], dir + "/c_gang_ht.pdf"}));
    EXPECT_EQ(messages.last(), "2 files imposed for gang printing.");

    messages.clear();
    files = inputs;
    out = run(files, "r");
    EXPECT_EQ(messages, QStringList{"Page count is not even."});
    EXPECT_EQ(files[2], dir + "/c_gang_ht.pdf");

    // An empty entry ends the run at once.
    files = {inputs[0], QString(), inputs[2]};
    out = run(files);
    EXPECT_FALSE(out.completed);
    EXPECT_EQ(out.written, 1);
}

TEST_F(GangRunTest, OnlyTheLastFilesOutputIsOpenedAndOnlyWhenWritten)
{
    opt.duplex = true;
    Module1::view_imposed = true;
    QStringList opened;
    UpsRunWindow w;
    w.openOutput = [&](const QString& f) { opened << f; };
    const QString a = pdf("a.pdf", 2), b = pdf("b.pdf", 4), odd = pdf("odd.pdf", 3);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("2 files imposed for gang printing.");
    Module1::files = {a, b};
    do_gang_run(opt, *engine, w);
    EXPECT_EQ(opened, QStringList{dir + "/b_gang_ht.pdf"});

    // The last file refused: no report, and no earlier output shown in its place.
    opened.clear();
    dialogs.expectMessage("Page count is not even.");
    Module1::files = {a, odd};
    do_gang_run(opt, *engine, w);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(GangRunTest, TheFormIsCheckedBeforeAnyFile)
{
    struct Case
    {
        QStringList steps;
        const char* message;
    };
    const Case cases[] = {
        {{"prt_ht="}, "Please specify Sheet size and Print area"},
        {{"prt_wd=330", "prt_ht=450"}, "Improper Print area"},
        {{"rows=3", "columns=2", "+auto", "columns=x"},
         "Auto Page Size requires both rows and columns to be specified."},
    };
    const QString in = pdf("a.pdf", 1);
    for (const Case& c : cases) {
        GangWindow* w = open();
        act(w, {"sh_wd=320", "sh_ht=475", "prt_wd=320", "prt_ht=475"});
        act(w, c.steps);
        Module1::files = {in};
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message);
        w->do_action();
        EXPECT_TRUE(dialogs.allAnswered()) << c.message;
        EXPECT_EQ(Module1::files, QStringList{in});
        EXPECT_FALSE(QFileInfo::exists(dir + "/a_gang_ht.pdf"));
    }
}

TEST_F(GangRunTest, TheWindowImposesItsFilesAndComesBackToRest)
{
    GangWindow* w = open();
    act(w, {"sh_wd=320", "sh_ht=475", "prt_wd=300", "prt_ht=450", "-duplex", "+opa", "+width_wise"});
    const GangOptions o = w->collectOptions();
    EXPECT_TRUE(o.circle);
    EXPECT_TRUE(o.width_wise);
    EXPECT_FALSE(o.height_wise);
    EXPECT_EQ(o.prt_wd, "300");

    Module1::files = {pdf("report.pdf", 3)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Imposed PDF report_gang_wd.pdf created.");
    w->do_action();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(pdffix::pageCount(dir + "/report_gang_wd.pdf"), 1);
    EXPECT_EQ(w->pdf_out, dir + "/report_gang_wd.pdf");
    expectStates(w, {{"action_button", "Impose Gang Printing"}, {"pdf_file", ""}});
    EXPECT_TRUE(w->progress->isHidden());
}

TEST_F(GangRunTest, RecordingWritesTheStepOnceAndItReplaysAsRecorded)
{
    const QString script = dir + "/rec.sts";
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::script_file_out.setLineEnd("\n");
    Module1::run_mode = "n";
    GangWindow* w = open();
    act(w, {"sh_wd=320", "sh_ht=475", "prt_wd=300", "prt_ht=450", "-duplex", "+reverse",
            "+cut_marks", "job_desc=Job {v} [page]", "job_desc_size=12", "xg=4", "+lmark"});
    Module1::files = {pdf("a.pdf", 1), pdf("b.pdf", 2)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("2 files imposed for gang printing.");
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{dir + "/a_gang_ht_rev.pdf", dir + "/b_gang_ht_rev.pdf"}));
    const QStringList lines = ui::readLines(script);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "gang");
    EXPECT_EQ(lines[1].count('|'), 54);
    EXPECT_TRUE(lines[1].contains("|job_desc~Job {v} [page]|job_desc_size~12|"));

    // Replayed into a fresh window: the same form, the script's variable filled in.
    Module1::run_mode = "r";
    Module1::script_key = {"v"};
    Module1::script_var = {"7"};
    replayLine(lines[1]);
    GangWindow* again = open();
    Module1::run_mode.clear();
    for (const char* key : GangWindow::stepKeys()) {
        if (QString(key) != "job_desc") {
            EXPECT_EQ(stateOf(again, key), stateOf(w, key)) << key;
        }
    }
    EXPECT_EQ(stateOf(again, "job_desc"), "Job 7 [page]");
}

} // namespace
