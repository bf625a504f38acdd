#include "FileDrag.h"
// The glue every module window takes from window_kit::ModuleWindow: the run
// button's intake (press, drag feedback, drop), the replayed step, Timer1,
// the step's two lines, the closing, and the run over Module1::files with its
// closing message and end.
#include "FileDrag.h"
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "app/Module1_yield.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "window_kit/RunButton.h"
#include "platform/ui/TextStreams.h"
#include "script/StepProtocol.h"
#include "window_kit/FormLayout.h"
#include "window_kit/ModuleWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace form_layout;
using K = Kind;

const QList<Row>& kitRows()
{
    static const QList<Row> rows = {
        {K::PushButton, "help_button", -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label, "copyright_label", -1, "", 505, 560, 341, 20, OnWindow},
        {K::TabPanel, "TabPanel1", -1, "KIT", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button", -1, "Run", 202, 322, 396, 78},
        {K::ProgressBar, "progress", -1, "", 11, 53, 374, 20, InButton},
        {K::TextField, "pdf_file", -1, "", 299, 290, 299, 22, Disabled},
        {K::PushButton, "script_button", -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
    };
    return rows;
}

// What the window did; it outlives the window, which a closing destroys.
struct Record
{
    QList<QStringList> runs; // Module1::files at each run
    QStringList applied;     // step lines applied
    bool sizes = true;       // the window's own check before taking documents
    std::function<void(window_kit::ModuleWindow&)> work; // the run's own work, if any
};

// A module window with nothing of its own but a record of its runs and steps.
class KitWindow : public window_kit::ModuleWindow
{
public:
    KitWindow(Intake intake, Record& record)
        : ModuleWindow(QStringLiteral("kit_window"), QStringLiteral("Kit")), m_record(record)
    {
        form_layout::build(this, kitRows());
        bindShared(std::move(intake));
    }
    void do_action() override
    {
        m_record.runs << Module1::files;
        if (m_record.work)
            m_record.work(*this);
    }
    QString scriptLine() const override { return QStringLiteral("a~1|b~2"); }
    void applyScriptLine(const QString& line) override { m_record.applied << line; }
    bool sizesGiven() override { return m_record.sizes; }
    using ModuleWindow::endRun;
    using ModuleWindow::openStep;
    using ModuleWindow::runDocuments;

private:
    Record& m_record;
};

class ModuleWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        dir = testenv::freshFolder("kit");
    }
    void TearDown() override
    {
        delete w.data();
        Module1::reset();
    }

    KitWindow* open(window_kit::ModuleWindow::Intake intake = {QStringLiteral("Select PDF files")})
    {
        w = new KitWindow(std::move(intake), rec);
        w->show();
        return w;
    }
    QString pdf(const QString& name)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writeBytes(path, "%PDF-1.4\n%%EOF\n"));
        return path;
    }
    QString text(const QString& name)
    {
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writeBytes(path, "notes"));
        return path;
    }
    void dragEnter(const QStringList& paths) { filedrag::enter(w->action_button, paths); }
    void drop(const QStringList& paths) { filedrag::drop(w->action_button, paths); }

    QString dir;
    Record rec;
    QPointer<KitWindow> w;
};

TEST_F(ModuleWindowTest, SharedControlsAreFoundByName)
{
    open();
    ASSERT_TRUE(w->action_button && w->script_button && w->help_button && w->progress
                && w->pdf_file && w->copyright_label);
    ASSERT_TRUE(w->Timer1);
    EXPECT_EQ(w->Timer1->objectName(), "Timer1");
    EXPECT_TRUE(w->Timer1->isSingleShot());
    EXPECT_EQ(w->Timer1->interval(), 100);
    EXPECT_TRUE(w->action_button->acceptDrops());
}

TEST_F(ModuleWindowTest, DragFeedbackAndDropOfCheckedDocuments)
{
    open();
    const QString a = pdf("a.PDF"), notes = text("notes.txt");
    dragEnter({a});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter({notes, a});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    filedrag::leave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));

    Module1::files = {"kept.pdf"};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to open notes.txt: it is not a PDF file.");
        drop({a, notes});
    }
    EXPECT_TRUE(rec.runs.isEmpty());
    EXPECT_EQ(Module1::files, QStringList{"kept.pdf"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));

    Module1::wait = true; // a drop never looks at it
    drop({a});
    EXPECT_EQ(rec.runs, QList<QStringList>{{a}});
}

TEST_F(ModuleWindowTest, ADropWaitsForTheWindowsOwnCheck)
{
    open();
    rec.sizes = false;
    drop({pdf("a.pdf")});
    EXPECT_TRUE(rec.runs.isEmpty());
    EXPECT_TRUE(Module1::files.isEmpty());
}

TEST_F(ModuleWindowTest, AnUncheckedIntakeTakesDocumentsAsTheyAre)
{
    open({QStringLiteral("Select PDF files"), true, false});
    const QString missing = QDir(dir).filePath("gone.pdf");
    drop({missing});
    EXPECT_EQ(rec.runs, QList<QStringList>{{missing}});
    drop({});
    EXPECT_EQ(rec.runs.size(), 1) << "a drop without files runs nothing";
}

TEST_F(ModuleWindowTest, PressOpensTheDialogUnlessAScriptWaits)
{
    open();
    const QString a = pdf("a.pdf");
    Module1::files = {"kept.pdf"};
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({}, "Select PDF files");
        w->action_button->click();
    }
    EXPECT_TRUE(rec.runs.isEmpty());
    EXPECT_EQ(Module1::files, QStringList{"kept.pdf"});
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({a}, "Select PDF files");
        w->action_button->click();
    }
    EXPECT_EQ(rec.runs, QList<QStringList>{{a}});
    {
        ScriptedDialogs none;
        Module1::wait = true;
        w->action_button->click();
    }
    EXPECT_EQ(rec.runs.size(), 2);
    {
        ScriptedDialogs none;
        rec.sizes = false;
        w->action_button->click();
    }
    EXPECT_EQ(rec.runs.size(), 2);
}

TEST_F(ModuleWindowTest, ARunOnlyButtonRunsAtOnceAndTakesNoDrops)
{
    open(window_kit::ModuleWindow::Intake::runOnly());
    EXPECT_FALSE(w->action_button->acceptDrops());
    ScriptedDialogs none;
    w->action_button->click();
    EXPECT_EQ(rec.runs.size(), 1);
}

TEST_F(ModuleWindowTest, TheReplayedStepRunsWaitsOrDoesNothing)
{
    open();
    Module1::run_mode = "r";
    w->script_button->click();
    EXPECT_TRUE(rec.runs.isEmpty()) << "no documents: the user chooses them";
    EXPECT_TRUE(w->isVisible());

    Module1::files = {"a.pdf"};
    Module1::wait = true;
    w->script_button->click();
    EXPECT_TRUE(rec.runs.isEmpty());
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_TRUE(w->isVisible());

    Module1::wait = false;
    w->Timer1->start(); // Timer1 presses the script button while replaying
    EXPECT_TRUE(QTest::qWaitFor([this] { return !rec.runs.isEmpty(); }, 2000));
    EXPECT_EQ(rec.runs, QList<QStringList>{{"a.pdf"}});
    EXPECT_TRUE(!w || !w->isVisible()) << "the step done, the window closes";
}

TEST_F(ModuleWindowTest, Timer1PressesNothingOutsideAReplay)
{
    open();
    Module1::files = {"a.pdf"};
    w->Timer1->start();
    QTest::qWait(250);
    EXPECT_TRUE(rec.runs.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ModuleWindowTest, TheStepIsRecordedAndReplayedAsTwoLines)
{
    const QString step = QDir(dir).filePath("step.sts");
    ASSERT_TRUE(pdffix::writeBytes(step, "x~9|y~8\r\nnext\r\n"));
    ASSERT_TRUE(Module1::script_file.open(step));
    Module1::run_mode = "r";
    open();
    w->openStep();
    EXPECT_EQ(rec.applied, QStringList{"x~9|y~8"});
    EXPECT_TRUE(w->Timer1->isActive());
    Module1::script_file.close();

    const QString out = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(out));
    Module1::run_mode = "n";
    w->write_script();
    Module1::script_file_out.close();
    EXPECT_EQ(ui::readLines(out), (QStringList{"kit_window", "a~1|b~2"}));
}

// A full disk: the step cannot be written, so the recording stops with a
// message that says why instead of leaving half a step.
TEST_F(ModuleWindowTest, AStepThatCannotBeWrittenStopsTheRecording)
{
    open();
    ASSERT_TRUE(Module1::script_file_out.create("/dev/full"));
    Module1::run_mode = "n";
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to write to the script /dev/full: No space left on device. "
                          "Recording has stopped.");
    w->write_script();
    EXPECT_TRUE(Module1::run_mode.isEmpty());
}

TEST_F(ModuleWindowTest, ClosingLetsGoOfTheWindowsName)
{
    open();
    Module1::openwindows = {"other", "KIT_WINDOW", "kit_window"};
    w->close();
    EXPECT_EQ(Module1::openwindows, (QStringList{"other", "kit_window"}));
}

// ---- The run over Module1::files

struct RunCase
{
    const char* name;
    QStringList files;          // "" an empty entry, "bad" a document that fails
    const char* runMode;
    QStringList messages;       // the closing message, if any
    QStringList filesAfter;     // Module1::files after the run
    int succeeded;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DocumentRun : public ModuleWindowTest, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(DocumentRun, OutputsMessagesAndFilesHandedOn)
{
    const RunCase& c = GetParam();
    open();
    Module1::pdfo = std::make_shared<PdfEngine>();
    Module1::files = c.files;
    Module1::run_mode = QString::fromLatin1(c.runMode);
    if (script::recording()) {
        ASSERT_TRUE(Module1::script_file_out.create(QDir(dir).filePath("rec.sts")));
    }
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document, [](const auto& out) { return "one " + out.lastOut; },
        [](const auto& out) { return QString::number(out.succeeded) + " done"; });
    ScriptedDialogs dialogs;
    for (const QString& m : c.messages)
        dialogs.expectMessage(m);
    QStringList shown;
    const window_kit::RunOutcome out = w->runDocuments(
        [] { return QStringLiteral("Run"); }, report, [&](int, const QString& in) {
            shown << w->pdf_file->text();
            // A refusal is the document's one message; a document named
            // "noted..." comes with a note of the engine's.
            const bool ok = in != QLatin1String("bad");
            const QStringList notes = in.startsWith("noted") ? QStringList{"note on " + in} : QStringList();
            return window_kit::writerOutcome(ok, in + ".out", "Unable to open " + in, notes);
        });
    Module1::script_file_out.close();
    EXPECT_EQ(out.succeeded, c.succeeded);
    EXPECT_EQ(Module1::files, c.filesAfter);
    EXPECT_EQ(shown, c.files.mid(0, c.files.indexOf(QString())))
        << "each document's name stands in the file field while it runs";
    EXPECT_EQ(w->action_button->text(), "Run");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentRun,
    ::testing::Values(
        RunCase{"OneDocument", {"a"}, "", {"one a.out"}, {"a"}, 1},
        RunCase{"TwoDocumentsOneFails", {"a", "bad"}, "", {"Unable to open bad", "1 done"}, {"a", "bad"}, 1},
        RunCase{"NoneSucceedsNoClosingMessage", {"bad"}, "", {"Unable to open bad"}, {"bad"}, 0},
        RunCase{"EmptyEntryEndsTheRunWithoutMessage", {"a", "", "b"}, "", {}, {"a", "", "b"}, 1},
        RunCase{"RecordedOutputsTakeTheirInputsPlaces", {"a", "bad"}, "n", {"Unable to open bad", "1 done"},
                {"a.out", "bad"}, 1},
        RunCase{"ReplayedRunsSayNothing", {"a", "b"}, "r", {}, {"a.out", "b.out"}, 2},
        RunCase{"NotesFollowTheirDocument", {"noted", "bad", "b"}, "",
                {"note on noted", "Unable to open bad", "2 done"}, {"noted", "bad", "b"}, 2},
        RunCase{"NotesAreShownInAReplayToo", {"noted"}, "r", {"note on noted"}, {"noted.out"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleWindowTest, OneWrittenDocumentIsNamedWhenTheRuleSaysSo)
{
    open();
    Module1::files = {"a", "bad"};
    const auto report = window_kit::closingMessage(
        window_kit::Single::Written, [](const auto& out) { return "one " + out.lastOut; },
        [](const auto& out) { return QString::number(out.succeeded) + " done"; });
    ScriptedDialogs dialogs;
    dialogs.expectMessage("one a.out");
    window_kit::RunOutcome out;
    out.succeeded = 1;
    out.lastOut = "a.out";
    report(out);
}

TEST_F(ModuleWindowTest, AResumedReplayEndsByClosingTheWindow)
{
    open();
    Module1::run_mode = "R"; // run-mode letters in either case
    Module1::wait = true;
    w->endRun(QString());
    EXPECT_FALSE(Module1::wait);
    EXPECT_TRUE(!w || !w->isVisible());
}

} // namespace

TEST_F(ModuleWindowTest, ClosingTheWindowStopsItsRunAtTheNextPage)
{
    QList<int> begun;
    rec.work = [&begun](window_kit::ModuleWindow& win) {
        for (int page = 1; page <= 10; ++page) {
            begun << page;
            if (page == 3) // the user's close reaches the window with the next events
                QTimer::singleShot(0, &win, [&win] { win.close(); });
            run_button::showProgress(win.progress, page, 10);
        }
        ui::dialogs().message("done");
    };
    open(window_kit::ModuleWindow::Intake::runOnly());
    ScriptedDialogs dialogs; // "done" would fail the test
    w->action_button->click();
    EXPECT_EQ(begun, (QList<int>{1, 2, 3}));
    EXPECT_FALSE(Module1::set_yield_check({})) << "the run's check outlived it";
    ASSERT_TRUE(w) << "the window is deleted only once the run has unwound";
    QTest::qWait(1);
    EXPECT_TRUE(w.isNull());
}

TEST_F(ModuleWindowTest, ARunLeftOpenGoesToItsEnd)
{
    int pages = 0;
    rec.work = [&pages](window_kit::ModuleWindow& win) {
        for (int page = 1; page <= 10; ++page, ++pages)
            run_button::showProgress(win.progress, page, 10);
        ui::dialogs().message("done");
    };
    open(window_kit::ModuleWindow::Intake::runOnly());
    ScriptedDialogs dialogs;
    dialogs.expectMessage("done");
    w->action_button->click();
    EXPECT_EQ(pages, 10);
    EXPECT_FALSE(Module1::set_yield_check({}));
    QTest::qWait(1);
    EXPECT_TRUE(w);
}
