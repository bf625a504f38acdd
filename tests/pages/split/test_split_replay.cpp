// The page modules as the program and a replayed script reach them: single
// instances by name, the replayed run that closes its window, "RESUME", the
// drag feedback, the closing that frees the name.
#include "PagesFixture.h"
#include "pages/PagesWindows.h"
#include "pages/page_order/PageWindow.h"
#include "pages/split/SplitWindow.h"

class PagesReplay : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        registerPagesWindows();
    }
};

TEST_F(PagesReplay, WindowsAreSingleInstancesByName)
{
    SplitWindow* s = split();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(split(), s);
    PageWindow* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ui::existingWindow("page"), p);
    Module1::openwindows = {"split", "page", "split"};
    s->close();
    QTest::qWait(10);
    EXPECT_EQ(Module1::openwindows, (QStringList{"page", "split"}));
    EXPECT_EQ(ui::existingWindow("split"), nullptr);
    p->close();
    QTest::qWait(10);
}

TEST_F(PagesReplay, AReplayedSplitHandsOnItsOutputsAndCloses)
{
    Module1::run_mode = "r";
    replayLine("parts~1,1,1");
    Module1::files = {numbered("a.pdf", 2)};
    Module1::wait = true;
    SplitWindow* w = split();
    QTest::qWait(200); // Timer1 presses the script button: the run waits for RESUME
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_EQ(ui::existingWindow("split"), w);

    w->action_button->click(); // no dialog while waiting
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("a_split.pdf")});
    EXPECT_EQ(pdffix::pageCount(Module1::files.first()), 6);
    EXPECT_FALSE(Module1::wait);
    QTest::qWait(10);
    EXPECT_EQ(ui::existingWindow("split"), nullptr);
}

TEST_F(PagesReplay, AReplayWithoutDocumentsLeavesTheWindowOpen)
{
    Module1::run_mode = "r";
    replayLine("");
    PageWindow* w = page();
    QTest::qWait(200);
    EXPECT_EQ(ui::existingWindow("page"), w);
    w->close();
    QTest::qWait(10);
}

TEST_F(PagesReplay, DragFeedbackColoursTheRunButton)
{
    SplitWindow* w = split();
    dragEnter(w->action_button, {QDir(dir).filePath("A.PDF")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter(w->action_button, {QDir(dir).filePath("a.txt")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
    w->close();
    QTest::qWait(10);
}
