// The rotate window: its two modes, the page choice, the run's messages, the
// rotate step both ways and its replay through the window registry.
#include "PagesFixture.h"
#include "controls/page_list.h"
#include "pages/PagesWindows.h"
#include "pages/rotate_flip/RotateWindow.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>

class RotateWindowTest : public PagesTest
{
protected:
    RotateWindow* open()
    {
        auto* w = new RotateWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
};

TEST_F(RotateWindowTest, OpensInRotateMode)
{
    RotateWindow* w = open();
    EXPECT_TRUE(w->rotate_flip(0)->isChecked());
    EXPECT_TRUE(w->sides(2)->isChecked());
    EXPECT_TRUE(w->hor_ver(0)->isChecked());
    EXPECT_EQ(w->sindex, 0);
    expectStates(w, {{"rot", "90", -1, 1}, {"ex_pages", "", 1}, {"Placard2", nullptr, -1, 0},
                     {"progress", nullptr, -1, 0}, {"pdf_file", "", 0}, {"action_button", "Rotate Pages"}});
}

TEST_F(RotateWindowTest, FlipModeAndBack)
{
    RotateWindow* w = open();
    ui::setChecked(w->sides(5), true); // "Portrait"
    ui::setChecked(w->rotate_flip(1), true);
    ui::setChecked(w->hor_ver(1), true);
    EXPECT_TRUE(w->sides(5)->isHidden());
    EXPECT_TRUE(w->sides(5)->isChecked());
    expectStates(w, {{"rot", nullptr, -1, 0}, {"Placard2", nullptr, -1, 1}, {"ex_pages", "All", 0},
                     {"action_button", "Flip Pages"}});
    ui::setChecked(w->rotate_flip(0), true);
    ui::setChecked(w->rotate_flip(1), true);
    EXPECT_TRUE(w->hor_ver(0)->isChecked()); // every switch to flip chooses "Horizontal"
    ui::setChecked(w->rotate_flip(0), true);
    expectStates(w, {{"rot", "270", -1, 1}, {"action_button", "Rotate Pages"}});
    EXPECT_FALSE(w->sides(5)->isHidden());
}

TEST_F(RotateWindowTest, PageChoiceFillsTheField)
{
    RotateWindow* w = open();
    ui::setChecked(w->sides(4), true);
    expectStates(w, {{"rot", "270"}, {"ex_pages", "All", 0}});
    EXPECT_EQ(w->sindex, 4);
    ui::setChecked(w->sides(3), true);
    expectStates(w, {{"ex_pages", "1", 1}});
    ui::setText(w->ex_pages, "2-3");
    ui::setChecked(w->sides(3), true); // chosen already: nothing runs
    expectStates(w, {{"ex_pages", "2-3", 1}});
    ui::setChecked(w->sides(0), true);
    expectStates(w, {{"ex_pages", "Odd", 0}});
}

TEST_F(RotateWindowTest, RunMessages)
{
    RotateWindow* w = open();
    const QString a = numbered("plan.pdf", 2), b = numbered("b.pdf", 1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Rotated plan_rotated.pdf file created.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(pdffix::pageRotate(QDir(dir).filePath("plan_rotated.pdf"), 2), 90);
    EXPECT_EQ(w->action_button->text(), "Rotate Pages");
    EXPECT_TRUE(w->progress->isHidden());
    ui::setChecked(w->rotate_flip(1), true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 Flipped files created.");
        drop(w->action_button, {a, b});
    }
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("b_flipped.pdf")), 1);
    EXPECT_EQ(Module1::files, (QStringList{a, b}));
}

TEST_F(RotateWindowTest, StepWrittenAndReplayed)
{
    RotateWindow* w = open();
    ui::setChecked(w->rotate_flip(1), true);
    ui::setChecked(w->hor_ver(1), true);
    ui::setChecked(w->sides(3), true);
    ui::setText(w->ex_pages, "2-3");
    EXPECT_EQ(w->scriptLine(), "rotate_flip~0,1|hor_ver~0,1|rot~0|sides~0,0,0,1,0,0|ex_pages~2-3");

    Module1::run_mode = "r";
    replayLine(w->scriptLine());
    RotateWindow* r = open();
    EXPECT_TRUE(r->rotate_flip(1)->isChecked());
    EXPECT_TRUE(r->hor_ver(1)->isChecked());
    EXPECT_TRUE(r->sides(3)->isChecked());
    expectStates(r, {{"ex_pages", "2-3", 1}, {"action_button", "Flip Pages"}});

    // "Landscape" sets the angle to 270 after the recorded row 0.
    replayLine("rotate_flip~1,0|hor_ver~1,0|rot~0|sides~0,0,0,0,1,0,1,1|ex_pages~All|colour~1");
    RotateWindow* l = open();
    expectStates(l, {{"rot", "270"}, {"ex_pages", "All", 0}});
    EXPECT_TRUE(l->sides(4)->isChecked());
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// With viewing on, only the last document's output is opened, once.
TEST_F(RotateWindowTest, OnlyTheLastOutputIsOpened)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    Module1::view_imposed = true;
    RotateWindow* w = open();
    const QString a = numbered("a.pdf", 1), b = numbered("b.pdf", 1), c = numbered("c.pdf", 1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("3 Rotated files created.");
        drop(w->action_button, {a, b, c});
    }
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QDir(dir).filePath("c_rotated.pdf"))});
}

#include "test_rotate_window.moc"
