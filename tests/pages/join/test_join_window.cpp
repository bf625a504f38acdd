// The join window: its opening state, the options that exclude one another,
// the run's messages and hand-over, the script step both ways, and the
// window as the main window and a replayed script reach it.
#include "../support/PagesFixture.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "pages/PagesWindows.h"
#include "pages/join/JoinWindow.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

class JoinWindowTest : public PagesTest
{
protected:
    JoinWindow* open()
    {
        auto* w = new JoinWindow;
        m_windows << w;
        w->show();
        w->Event_Open();
        return w;
    }
    static QString scriptOf(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(JoinWindowTest, OpensWithItsDefaults)
{
    Module1::pref_unit = "in";
    JoinWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Join Pages");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_TRUE(w->hor_ver(0)->isChecked());
    EXPECT_EQ(w->sindex, 0);
    EXPECT_TRUE(w->hor_ver(2)->isHidden());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->unit_label(i)->text(), "in");
    expectStates(w, {{"jpages", "", 1, 1},
                     {"g_x", "0"}, {"g_y", "0"}, {"bleed", "0"}, {"bleed_len", "0"},
                     {"stroke_col", "None", -1, 0},
                     {"fill_col", "None", -1, 0},
                     {"stroke_color_picker", "None"},
                     {"left_right", "0", -1, 1},
                     {"right_left", "0", -1, 1},
                     {"constant_start", "0", -1, 0},
                     {"template_oe", "0", -1, 0},
                     {"mpages", "", -1, 0},
                     {"Label24", nullptr, -1, 0},
                     {"progress", nullptr, -1, 0},
                     {"action_button", "Join Pages"},
                     {"Label21", nullptr, -1, 1}});
}

TEST_F(JoinWindowTest, CaptionsFitTheirBoxes)
{
    JoinWindow* w = open();
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        const int indicator = qobject_cast<QPushButton*>(b) ? 8 : 24;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text().replace("&&", "&")) + indicator, b->width())
            << b->objectName().toStdString();
    }
    for (auto* l : w->findChildren<QLabel*>()) {
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000),
                                                         l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
        EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString();
    }
}

TEST_F(JoinWindowTest, PairBoxesFollowTheGroupText)
{
    JoinWindow* w = open();
    ui::setText(w->jpages, "2");
    EXPECT_TRUE(w->left_right->isEnabled());
    ui::setChecked(w->left_right, true);
    ui::setChecked(w->right_left, true);
    EXPECT_FALSE(w->left_right->isChecked());
    ui::setText(w->jpages, "23");
    ui::setText(w->jpages, "2");
    EXPECT_FALSE(w->right_left->isChecked());
    EXPECT_TRUE(w->right_left->isEnabled());
    for (const char* t : {" 2", "2 ", "02"}) {
        ui::setText(w->jpages, t);
        EXPECT_FALSE(w->left_right->isEnabled()) << t;
    }
    ui::setChecked(w->hor_ver(1), true);
    EXPECT_EQ(w->sindex, 1);
    EXPECT_EQ(w->left_right->text(), "Top && Bottom");
    EXPECT_EQ(w->right_left->text(), "Bottom && Top");
}

TEST_F(JoinWindowTest, GroupingOptionsExcludeOneAnother)
{
    JoinWindow* w = open();
    ui::setChecked(w->hor_ver(1), true);
    ui::setText(w->jpages, "3");
    ui::setChecked(w->facing, true);
    expectStates(w, {{"jpages", "", 0}, {"cover", "0", 1}});
    EXPECT_TRUE(w->hor_ver(0)->isChecked());
    EXPECT_EQ(w->left_right->text(), "Left && Right");
    ui::setChecked(w->hor_ver(1), true); // Vertical may follow; facing stays
    EXPECT_TRUE(w->facing->isChecked());
    ui::setChecked(w->cover, true);
    ui::setChecked(w->facing, false);
    expectStates(w, {{"jpages", "", 1}, {"cover", "0", 0}});

    // Merge options from code, as a replayed step sets them.
    ui::setChecked(w->template_oe, true);
    ui::setChecked(w->template_, true);
    EXPECT_FALSE(w->template_oe->isChecked());
    EXPECT_TRUE(w->hor_ver(2)->isChecked());
    EXPECT_EQ(w->sindex, 2);
    EXPECT_EQ(w->left_right->text(), "Back && Front");
    expectStates(w, {{"jpages", "1"}, {"mpages", "", -1, 1}, {"Label26", nullptr, -1, 1}});
    ui::setText(w->mpages, "2-4");
    ui::setChecked(w->template_f, true); // the cleared box empties mpages first
    expectStates(w, {{"template", "0"}, {"mpages", "", -1, 1}});
    ui::setChecked(w->template_f, false);
    EXPECT_EQ(w->sindex, 0);
    expectStates(w, {{"jpages", "1"}, {"mpages", "", -1, 0}});

    ui::setChecked(w->facing, true);
    ui::setChecked(w->constant_start, true);
    expectStates(w, {{"jpages", "", 1}, {"facing", "0"}, {"cover", "0", 0}});
    ui::setChecked(w->constant_end, true);
    expectStates(w, {{"constant_start", "0"}, {"jpages", "", 0}});
}

TEST_F(JoinWindowTest, ColourPopupsFillTheHiddenTexts)
{
    JoinWindow* w = open();
    ui::setIndex(w->stroke_color_picker, 1);
    EXPECT_EQ(w->stroke_col->text(), "0 0 0 1");
    w->fill_color_picker->set_color("Random");
    EXPECT_EQ(w->fill_col->text(), "Random");
}

TEST_F(JoinWindowTest, RunMessagesCountOnlyJoinedFiles)
{
    JoinWindow* w = open();
    const QString a = numbered("a.pdf", 2), b = numbered("b.pdf", 2), c = numbered("c.pdf", 2);
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4 rubbish");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Joined file a_joined.pdf created.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("a_joined.pdf")), 1);
    EXPECT_EQ(Module1::files, QStringList{a});
    expectStates(w, {{"pdf_file", ""}, {"action_button", "Join Pages"}, {"progress", nullptr, -1, 0}});

    struct Case
    {
        QStringList in;
        QStringList messages;
    };
    const Case cases[] = {
        {{a, b, c}, {"3 files joined"}},
        {{a, bad, c}, {"Unable to open bad.pdf: it is damaged, empty or not a PDF file.", "2 files joined"}},
        {{a, b, bad}, {"Unable to open bad.pdf: it is damaged, empty or not a PDF file."}},
    };
    for (const Case& k : cases) {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        drop(w->action_button, k.in);
        EXPECT_EQ(dialogs.messages(), k.messages);
    }
}

TEST_F(JoinWindowTest, RecordingHandsOnWrittenOutputsAndWritesTheStep)
{
    JoinWindow* w = open();
    const QString a = numbered("a.pdf", 4), bad = makeFile(dir, "bad.pdf", "%PDF-1.4 x");
    ui::setText(w->jpages, "2");
    ui::setChecked(w->left_right, true);
    ui::setIndex(w->stroke_color_picker, 1);
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.").expectMessage("1 files joined");
        Module1::files = {bad, a};
        w->do_action();
    }
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{bad, QDir(dir).filePath("a_joined.pdf")}));
    EXPECT_EQ(pdffix::pageCount(Module1::files[1]), 2);
    EXPECT_EQ(scriptOf(script).split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts),
              (QStringList{"join",
                           "jpages~2|left_right~1|right_left~0|facing~0|cover~0|constant_start~0|"
                           "constant_end~0|template_oe~0|template_oe_f~0|template~0|template_f~0|"
                           "mpages~|hor_ver~1,0,0|g_x~0|g_y~0|bleed~0|cut_marks~0|"
                           "stroke_color_picker~1|stroke_col~0 0 0 1"}));
}

TEST_F(JoinWindowTest, StepRoundTrip)
{
    JoinWindow* w = open();
    ui::setText(w->jpages, "1,2;3R90");
    ui::setChecked(w->hor_ver(1), true);
    ui::setText(w->g_x, "5");
    ui::setText(w->g_y, "6");
    ui::setText(w->bleed, "3");
    ui::setText(w->bleed_len, "10");
    w->stroke_color_picker->set_color("Random");
    ui::setText(w->stroke_col, "0.1 0.2 0.3 0.4"); // custom values win over the row
    const QString line = w->scriptLine();
    EXPECT_EQ(line.count('|'), 18);

    JoinWindow* r = open();
    r->applyScriptLine(line);
    EXPECT_EQ(r->scriptLine(), line);
    EXPECT_EQ(r->sindex, 1);
    EXPECT_EQ(r->stroke_col->text(), "0.1 0.2 0.3 0.4");

    // A merge box replays with the group text "1"; only "1" ticks a box.
    JoinWindow* m = open();
    m->applyScriptLine("jpages~2|LEFT_RIGHT~1|template~1|facing~true|hor_ver~0,0,1,1");
    expectStates(m, {{"jpages", "1"}, {"left_right", "0"}, {"template", "1"}, {"facing", "0"}});
    EXPECT_EQ(m->sindex, 2);

    Module1::script_key = {"groups"};
    Module1::script_var = {"4"};
    JoinWindow* v = open();
    v->applyScriptLine("jpages~{groups}{none}|g_x~1~2|stroke_color_picker~99");
    expectStates(v, {{"jpages", "4"}, {"g_x", "1"}, {"stroke_color_picker", "None"}});

    // Separators typed into a field do not break the line.
    ui::setText(v->jpages, "1|2~3");
    EXPECT_TRUE(v->scriptLine().startsWith("jpages~1 2 3|left_right~"));
}

TEST_F(JoinWindowTest, ReachedByNameAndReplayed)
{
    registerPagesWindows();
    Module1::run_mode = "r";
    replayLine("jpages~2|left_right~1|hor_ver~1,0,0");
    const QString a = numbered("a.pdf", 4);
    Module1::files = {a};
    JoinWindow* w = join();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(join(), w);
    EXPECT_TRUE(w->left_right->isChecked());
    ScriptedDialogs dialogs; // a replay shows no success message
    QTest::qWait(250);       // Timer1 presses the script button: run and close
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("a_joined.pdf")});
    EXPECT_EQ(pdffix::pageCount(Module1::files.first()), 2);
    EXPECT_EQ(ui::existingWindow("join"), nullptr);
}

} // namespace
