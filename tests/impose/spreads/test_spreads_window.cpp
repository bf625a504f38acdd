// The spreads-to-pages window: its choices, the run over dropped or chosen
// files with its closing report, and its script step recorded and replayed.
#include "FormTest.h"
#include "ImposeKit.h"
#include "PdfFixtures.h"

#include "impose/ImposeWindows.h"
#include "impose/spreads/SpreadsWindow.h"
#include "platform/ui/DialogService.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace {

class SpreadsWindowTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    SpreadsWindow* open()
    {
        auto* w = new SpreadsWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    // A book of n spreads of 400 x 300.
    QString book(const QString& name, int n, double width = 400)
    {
        std::vector<pdffix::PageSpec> pages(static_cast<size_t>(n));
        for (auto& p : pages) {
            p.w = width;
            p.h = 300;
        }
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    QString readAll(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }

    QString dir;
};

bool selected(const ui::ControlSet<QRadioButton>& set, int i) { return set(i)->isChecked(); }

} // namespace

TEST_F(SpreadsWindowTest, OpensWithSaddleStitchAndHorizontal)
{
    SpreadsWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Saddle Stitch to Perfect");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_TRUE(selected(w->ss_or_perfect, 0));
    EXPECT_TRUE(selected(w->hor_ver, 0));
    EXPECT_EQ(w->action_button->text(), "Saddle Stitch to Perfect");
    expectStates(w, {{"ex_pages", "", -1, 0},
                     {"Label13", "", -1, 0},
                     {"Label14", nullptr, -1, 0},
                     {"last_rotate", "0", -1, 0},
                     {"pdf_file", "", 0, 1},
                     {"script_button", nullptr, -1, 0},
                     {"copyright_label", "Notice line", -1, 1}});
    EXPECT_TRUE(w->progress->isHidden());
}

TEST_F(SpreadsWindowTest, ChoicesShowTheirControlsAndKeepTheSetsApart)
{
    SpreadsWindow* w = open();
    w->show();
    ui::setChecked(w->ss_or_perfect(1), true);
    EXPECT_EQ(w->action_button->text(), "Section Sewed Perfect to Perfect");
    expectStates(w, {{"ex_pages", "", -1, 1}, {"Label13", "e.g. 8x16,1x8+4,1x8", -1, 1},
                     {"Label14", "Section Breakup", -1, 1}});
    EXPECT_EQ(w->focusWidget(), w->ex_pages);
    // The orientation set is a group of its own.
    EXPECT_TRUE(selected(w->hor_ver, 0));
    ui::setChecked(w->hor_ver(1), true);
    EXPECT_TRUE(selected(w->ss_or_perfect, 1));
    expectStates(w, {{"last_rotate", "1", -1, 1}});

    // A typed breakup goes with each change of the kind of spreads.
    type(w, "ex_pages", "2x8");
    ui::setChecked(w->ss_or_perfect(0), true);
    ui::setChecked(w->ss_or_perfect(1), true);
    expectStates(w, {{"ex_pages", ""}});

    // "Last Page Rotate" keeps its tick while hidden and is ticked again.
    tick(w, "last_rotate", false);
    ui::setChecked(w->hor_ver(0), true);
    expectStates(w, {{"last_rotate", "0", -1, 0}});
    ui::setChecked(w->hor_ver(1), true);
    expectStates(w, {{"last_rotate", "1", -1, 1}});
}

TEST_F(SpreadsWindowTest, RunReportsTheOutputAndRestoresTheCaption)
{
    SpreadsWindow* w = open();
    const QString in = book("book.pdf", 2);
    ScriptedDialogs dialogs;
    dialogs.expectOpenFiles({in}).expectMessage(
        "book_perfect.pdf file created with pages in Perfect Order.");
    w->action_button->click();
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("book_perfect.pdf")), 4);
    EXPECT_EQ(w->action_button->text(), "Saddle Stitch to Perfect");
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_EQ(Module1::files, QStringList{in});

    // A cancelled dialog runs nothing and keeps the files.
    dialogs.expectOpenFiles({});
    w->action_button->click();
    EXPECT_EQ(Module1::files, QStringList{in});
}

TEST_F(SpreadsWindowTest, ClosingReportCountsTheOutputsWritten)
{
    SpreadsWindow* w = open();
    const QString good1 = book("a.pdf", 1), good2 = book("b.pdf", 1);
    pdffix::PageSpec p1, p2;
    p2.w = 300;
    const QString bad = QDir(dir).filePath("mixed.pdf");
    ASSERT_TRUE(pdffix::writePdf(bad, {p1, p2}));
    const QString sizes =
        "Cannot impose files with different page sizes. Use Resize module to make all pages the "
        "same size.";
    struct Case
    {
        QStringList files;
        QStringList messages;
    };
    const Case cases[] = {
        {{bad, good1, good2}, {sizes, "2 files created in Perect Order."}},
        {{good1, good2, bad}, {sizes, "2 files created in Perect Order."}},
        {{good1, bad}, {sizes, "a_perfect.pdf file created with pages in Perfect Order."}},
        {{bad}, {sizes}},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        drop(w->action_button, c.files);
        EXPECT_EQ(dialogs.messages(), c.messages) << c.files.join(",").toStdString();
        EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));
    }
}

TEST_F(SpreadsWindowTest, DragFeedbackFollowsTheFirstFile)
{
    SpreadsWindow* w = open();
    dragEnter(w->action_button, {"/x/BOOK.PDF", "/x/a.txt"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter(w->action_button, {"/x/a.txt", "/x/b.pdf"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
}

TEST_F(SpreadsWindowTest, RecordingWritesTheFourItemStepAndHandsOnOutputsWritten)
{
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::script_file_out.setLineEnd("\n");
    Module1::run_mode = "n";
    SpreadsWindow* w = open();
    ui::setChecked(w->ss_or_perfect(1), true);
    type(w, "ex_pages", "1x4|x~y");
    ui::setChecked(w->hor_ver(1), true);
    tick(w, "last_rotate", false);
    const QString good = book("good.pdf", 2), other = book("other.pdf", 1);
    Module1::files = {good, other};
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(readAll(script),
              "ss_perfect\nss_or_perfect~0,1|ex_pages~1x4 x y|hor_ver~0,1|last_rotate~0\n");
    // The file the breakup does not fit stays for the next step.
    EXPECT_EQ(Module1::files, QStringList({QDir(dir).filePath("good_perfect.pdf"), other}));
}

TEST_F(SpreadsWindowTest, ReplayAppliesTheStepInItsOrder)
{
    Module1::script_key = {"n"};
    Module1::script_var = {"2"};
    struct Case
    {
        QString line;
        bool saddle, sewn, horizontal, vertical;
        const char* breakup;
        const char* rotate;
        const char* caption;
    };
    const Case cases[] = {
        {"ss_or_perfect~0,1|ex_pages~{n}x8|hor_ver~0,1|last_rotate~0", false, true, false, true,
         "2x8", "0", "Section Sewed Perfect to Perfect"},
        {"SS_OR_PERFECT~1,0|ex_pages~|hor_ver~1,0|last_rotate~1|other~5", true, false, true,
         false, "", "1", "Saddle Stitch to Perfect"},
        {"ss_or_perfect~0,0|hor_ver~0,0", false, false, false, false, "", "0",
         "Saddle Stitch to Perfect"},
    };
    for (const Case& c : cases) {
        replayLine(c.line);
        Module1::run_mode = "r";
        SpreadsWindow* w = open();
        Module1::run_mode.clear();
        EXPECT_EQ(selected(w->ss_or_perfect, 0), c.saddle) << c.line.toStdString();
        EXPECT_EQ(selected(w->ss_or_perfect, 1), c.sewn) << c.line.toStdString();
        EXPECT_EQ(selected(w->hor_ver, 0), c.horizontal) << c.line.toStdString();
        EXPECT_EQ(selected(w->hor_ver, 1), c.vertical) << c.line.toStdString();
        expectStates(w, {{"ex_pages", c.breakup}, {"last_rotate", c.rotate}},
                     c.line.toUtf8().constData());
        EXPECT_EQ(w->action_button->text(), c.caption);
        Module1::script_file.close();
    }
}

TEST_F(SpreadsWindowTest, ReplayedStepRunsAndCloses)
{
    // Both orientation flags cleared: the vertical writer cuts the spreads.
    replayLine("ss_or_perfect~1,0|ex_pages~|hor_ver~0,0|last_rotate~0");
    Module1::run_mode = "r";
    const QString in = book("book.pdf", 1);
    Module1::files = {in};
    ScriptedDialogs dialogs; // no closing message while replaying
    SpreadsWindow* w = open();
    QPointer<SpreadsWindow> alive(w);
    w->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || alive->isHidden(); }, 10000));
    const QString out = QDir(dir).filePath("book_perfect.pdf");
    EXPECT_EQ(Module1::files, QStringList{out});
    EXPECT_EQ(kit::pageSize(out, 1), QSizeF(400, 150));
}

TEST_F(SpreadsWindowTest, WaitingReplayResumesOnAClickAndCloses)
{
    replayLine("ss_or_perfect~1,0|ex_pages~|hor_ver~1,0|last_rotate~0");
    Module1::run_mode = "r";
    Module1::wait = true;
    Module1::files = {book("book.pdf", 1)};
    SpreadsWindow* w = open();
    QPointer<SpreadsWindow> alive(w);
    w->script_button_Action();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    ScriptedDialogs dialogs;
    w->action_button->click();
    EXPECT_FALSE(Module1::wait);
    EXPECT_TRUE(!alive || alive->isHidden());
}

TEST_F(SpreadsWindowTest, RegisteredUnderItsNameAndClosesItsHelp)
{
    registerImposeWindows();
    Module1::openwindows = {"ss_perfect"};
    SpreadsWindow* w = ss_perfect();
    ASSERT_TRUE(w);
    m_windows << w;
    QStringList shown;
    ui::setModalRunner([&shown](QWidget* win) {
        shown << win->objectName();
        return 0;
    });
    w->help_button->click();
    EXPECT_EQ(shown, QStringList{"help_ss_perfect"});
    w->close();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_FALSE(ui::existingWindow(QStringLiteral("help_ss_perfect"))
                 && ui::existingWindow(QStringLiteral("help_ss_perfect"))->isVisible());
}

TEST_F(SpreadsWindowTest, CaptionsFitTheirControls)
{
    SpreadsWindow* w = open();
    ui::setChecked(w->ss_or_perfect(1), true);
    ui::setChecked(w->hor_ver(1), true);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c);
        if (!captioned || ui::caption(c).isEmpty() || c->objectName() == "copyright_label")
            continue;
        // Push buttons ask for a minimum width of their own; their text must fit.
        const int needed = qobject_cast<QPushButton*>(c)
                               ? c->fontMetrics().horizontalAdvance(ui::caption(c)) + 6
                               : c->sizeHint().width();
        EXPECT_LE(needed, c->width()) << c->objectName().toStdString() << " "
                                      << ui::caption(c).toStdString();
    }
}
