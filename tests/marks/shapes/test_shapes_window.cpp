// The shapes window offscreen: opening state and unit, the shape-type table,
// repeat, page and dash fields, colour and opacity coupling, gradient stops,
// the run's messages and the script step.
#include "ShapesFixture.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "marks/MarksWindows.h"
#include "marks/shared/GradientStopEditor.h"
#include "platform/ui/CellList.h"

#include <QProgressBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSlider>

class ShapesWindowTest : public ShapesTest
{
protected:
    void SetUp() override
    {
        ShapesTest::SetUp();
        Module1::pref_unit = "in";
        registerMarksWindows();
    }
    ShapesWindow* open()
    {
        auto* w = ui::window<ShapesWindow>("shapes");
        m_windows << w;
        return w;
    }
    static void shape(ShapesWindow* w, int n) { ui::setChecked(w->line_box(n), true); }
};

TEST_F(ShapesWindowTest, OpensOnALineInMillimetresAndGivesTheUnitBack)
{
    ShapesWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Add Shapes");
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_EQ(w->lbc, 0);
    EXPECT_EQ(w->ali, "LB");
    EXPECT_TRUE(w->odd_even(2)->isChecked());
    EXPECT_EQ(w->pg_no->text(), "");
    EXPECT_FALSE(w->linear->isEnabled());
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_FALSE(w->anchor->isEnabled());
    EXPECT_EQ(w->anchor->count(), 9);
    EXPECT_EQ(w->anchor->currentText(), "LB");
    EXPECT_EQ(w->fill_col->text(), "None");
    EXPECT_EQ(w->stroke_col->text(), "0 0 0 1");
    EXPECT_FALSE(w->fill_opacity->isEnabled());
    EXPECT_EQ(w->p_t->text(), "0.25");
    w->close();
    QTest::qWait(5);
    EXPECT_EQ(Module1::pref_unit, "in");
}

TEST_F(ShapesWindowTest, TheUnitComesBackWhenTheWindowIsDeletedUnclosed)
{
    ShapesWindow* w = open();
    delete w;
    EXPECT_EQ(Module1::pref_unit, "in");
}

struct TypeCase
{
    int n;
    const char* origin;
    const char* second;
    const char* third;
    bool height;
    int rows;
    const char* firstRow;
    const char* ali;
    bool anchorOn;
};

class ShapesTypeTable : public ShapesWindowTest, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(ShapesTypeTable, CaptionsAnchorRowsAndCode)
{
    const TypeCase& c = GetParam();
    ShapesWindow* w = open();
    shape(w, 1);
    ui::setText(w->p_r, "5");
    ui::setIndex(w->anchor, 8); // "RT" left over from the box
    shape(w, c.n);
    EXPECT_EQ(w->lbc, c.n);
    EXPECT_EQ(w->Label18->text(), c.origin);
    EXPECT_EQ(w->type_def1->text(), c.second);
    EXPECT_EQ(w->type_def2->text(), c.third);
    EXPECT_EQ(w->p_y2->isVisibleTo(w), c.height);
    EXPECT_EQ(w->p_r->isVisibleTo(w), c.n == 1);
    EXPECT_EQ(w->p_r->text(), "0");
    EXPECT_EQ(w->anchor->count(), c.rows);
    EXPECT_EQ(w->anchor->itemText(0), c.firstRow);
    EXPECT_EQ(w->ali, c.ali);
    EXPECT_EQ(w->anchor->isEnabled(), c.anchorOn);
    EXPECT_EQ(w->fill_color_picker->currentText(), "None");
    EXPECT_EQ(w->stroke_color_picker->currentText(), "Black");
    EXPECT_NE(w->scriptLine().section('|', 1, 1), "anchor~-1");
}

INSTANTIATE_TEST_SUITE_P(
    Types, ShapesTypeTable,
    ::testing::Values(TypeCase{0, "Origin X", "End Point X", "Y", true, 3, "Left", "LB", false},
                      TypeCase{2, "Circle Centre X", "Circle Radius", "mm", false, 9, "Left Bottom", "CC", true},
                      TypeCase{3, "Oval Centre X", "Oval Wd.", "Ht.", true, 9, "LB", "CC", true},
                      TypeCase{4, "Triangle Centre X", "Triangle Base", "Ht.", true, 9, "LB", "CC", true}));

TEST_F(ShapesWindowTest, BoxSelectsLeftBottomAndAnAngleLineFreesTheAnchor)
{
    ShapesWindow* w = open();
    shape(w, 1);
    EXPECT_EQ(w->ali, "LB");
    EXPECT_TRUE(w->p_r->isVisibleTo(w));
    ui::setIndex(w->anchor, 4);
    EXPECT_EQ(w->ali, "CC");
    shape(w, 0);
    ui::setText(w->p_a, "30");
    EXPECT_TRUE(w->anchor->isEnabled());
    EXPECT_EQ(w->type_def1->text(), "Length");
    EXPECT_FALSE(w->p_y2->isEnabled());
    ui::setIndex(w->anchor, 2);
    EXPECT_EQ(w->ali, "RB");
    ui::setText(w->p_a, "");
    EXPECT_EQ(w->ali, "LB");
    EXPECT_FALSE(w->anchor->isEnabled());
    EXPECT_EQ(w->type_def1->text(), "End Point X");
}

TEST_F(ShapesWindowTest, RepeatPageAndDashFields)
{
    ShapesWindow* w = open();
    ui::setText(w->p_x2, "40");
    ui::setText(w->r_n, "2");
    EXPECT_EQ(w->r_x->text(), "40");
    EXPECT_EQ(w->r_y->text(), "0");
    EXPECT_TRUE(w->r_x->isVisibleTo(w));
    ui::setText(w->r_n, "0");
    EXPECT_FALSE(w->r_x->isVisibleTo(w));
    EXPECT_EQ(w->r_x->text(), "0");
    ui::setText(w->p_x2, "");
    ui::setText(w->r_n, "1");
    EXPECT_EQ(w->r_x->text(), "5");

    ui::setChecked(w->odd_even(3), true);
    EXPECT_EQ(w->pg_no->text(), "");
    EXPECT_TRUE(w->pg_no->isEnabled());
    ui::setChecked(w->odd_even(0), true);
    EXPECT_EQ(w->pg_no->text(), "Odd");
    EXPECT_FALSE(w->pg_no->isEnabled());

    ui::setChecked(w->dash, true);
    EXPECT_EQ(w->dash_string->text(), "1 1,0");
    ui::setChecked(w->dash, false);
    EXPECT_EQ(w->dash_string->text(), "0");
    EXPECT_FALSE(w->dash_string->isEnabled());
}

TEST_F(ShapesWindowTest, ColourAndOpacityCoupling)
{
    ShapesWindow* w = open();
    w->fill_color_picker->set_color("Red");
    EXPECT_EQ(w->fill_col->text(), "0 1 1 0");
    EXPECT_EQ(w->fill_opacity->text(), "100");
    EXPECT_TRUE(w->fill_opacity_slider->isEnabled());
    w->fill_color_picker->set_color("None");
    EXPECT_EQ(w->fill_opacity->text(), "0");
    EXPECT_FALSE(w->fill_opacity->isEnabled());

    shape(w, 1);
    w->stroke_color_picker->set_color("None");
    EXPECT_EQ(w->p_t->text(), "0");
    shape(w, 0);
    w->stroke_color_picker->set_color("None");
    EXPECT_EQ(w->p_t->text(), ".25");
    ui::setText(w->p_t, "3");
    w->stroke_color_picker->set_color("Blue");
    EXPECT_EQ(w->p_t->text(), "0.25");

    for (const char* typed : {"4", "45", "45.", "45.7"})
        ui::setText(w->stroke_opacity, typed);
    EXPECT_EQ(w->stroke_opacity_slider->value(), 45);
    EXPECT_EQ(w->stroke_opacity->text(), "45.7");
    ui::setValue(w->stroke_opacity_slider, 30);
    EXPECT_EQ(w->stroke_opacity->text(), "30");
}

TEST_F(ShapesWindowTest, GradientStopsSpreadAndKindBoxesExcludeEachOther)
{
    ShapesWindow* w = open();
    w->fill_color_picker->set_color("Black");
    w->PushButton1->click();
    EXPECT_EQ(w->gradient_box->cell(0, 0), "0 0 0 1");
    EXPECT_EQ(w->gradient_box->cell(0, 1), "");
    EXPECT_FALSE(w->linear->isEnabled());
    w->fill_color_picker->set_color("Cyan");
    w->PushButton1->click();
    w->PushButton1->click();
    EXPECT_EQ(w->gradient_box->cell(0, 1), "0.00");
    EXPECT_EQ(w->gradient_box->cell(1, 1), "0.50");
    EXPECT_EQ(w->gradient_box->cell(2, 1), "1");
    EXPECT_TRUE(w->linear->isChecked());
    EXPECT_TRUE(w->ang_menu->isVisibleTo(w));

    ui::setChecked(w->Radial, true);
    EXPECT_FALSE(w->linear->isChecked());
    EXPECT_EQ(w->ang_rad->text(), "1.02");
    EXPECT_EQ(w->ang_rad_label->text(), "Radius");
    EXPECT_FALSE(w->ang_menu->isVisibleTo(w));
    ui::setChecked(w->linear, true);
    EXPECT_FALSE(w->Radial->isChecked());
    EXPECT_EQ(w->ang_rad->text(), "0"); // the angle shown, not the old radius
    ui::setIndex(w->ang_menu, 1);
    EXPECT_EQ(w->ang_rad->text(), "90");

    w->gradient_box->selectRow(1);
    w->PushButton2->click();
    EXPECT_EQ(w->gradient_box->cell(0, 1), "0.00");
    EXPECT_EQ(w->gradient_box->cell(1, 1), "1.00");
    EXPECT_EQ(w->gradient_box->selectedRow(), 1);
    EXPECT_FALSE(w->gradientEditor->cellClick(0, 0));
    w->PushButton3->click();
    EXPECT_EQ(w->gradient_box->rowCount(), 0);
    EXPECT_TRUE(w->linear->isChecked());

    w->fill_color_picker->set_color("Gradient");
    EXPECT_TRUE(w->collectOptions().gradient.startsWith("linear@1%radial@0%ang_menu@1%ang_rad@90%"));
}

TEST_F(ShapesWindowTest, TheStepLineOfTheExampleAndItsReplay)
{
    ShapesWindow* w = open();
    shape(w, 1);
    ui::setIndex(w->anchor, 4);
    ui::setText(w->p_x1, "10.00");
    ui::setText(w->p_y1, "20.00");
    ui::setText(w->p_x2, "50.00");
    ui::setText(w->p_y2, "30.00");
    ui::setText(w->p_r, "0");
    ui::setText(w->dash_string, "");
    const QString line =
        "line_box~0,1,0,0,0|anchor~4|p_x1~10.00|p_y1~20.00|p_x2~50.00|p_y2~30.00|p_a~|p_r~0|"
        "r_n~0|r_x~0|r_y~0|stroke_color_picker~1|stroke_opacity~100|fill_color_picker~0|"
        "fill_opacity~0|stroke_col~0 0 0 1|fill_col~None|p_t~0.25|dash~0|dash_string~|linear~0|"
        "radial~0|ang_menu~0|ang_rad~0|gradient_box~|odd_even~0,0,1,0";
    EXPECT_EQ(w->scriptLine(), line);
    w->close();
    QTest::qWait(5);

    Module1::run_mode = "r";
    replayLine(line);
    ShapesWindow* again = open();
    EXPECT_EQ(again->lbc, 1);
    EXPECT_EQ(again->ali, "CC");
    EXPECT_EQ(again->p_y2->text(), "30.00");
    EXPECT_EQ(again->scriptLine(), line);
}

TEST_F(ShapesWindowTest, SelectedPagesAndStopsTravelWithTheStep)
{
    ShapesWindow* w = open();
    w->fill_color_picker->set_color("Black");
    w->PushButton1->click();
    w->fill_color_picker->set_color("Red");
    w->PushButton1->click();
    ui::setChecked(w->Radial, true);
    w->fill_color_picker->set_color("Gradient");
    ui::setChecked(w->odd_even(3), true);
    ui::setText(w->pg_no, "2,4");
    ui::setText(w->p_t, "2");
    const QString line = w->scriptLine();
    EXPECT_TRUE(line.contains("|gradient_box~0 0 0 1^0.00$0 1 1 0^1|"));
    EXPECT_TRUE(line.endsWith("|odd_even~0,0,0,1|pg_no~2,4"));
    w->close();
    QTest::qWait(5);

    Module1::run_mode = "r";
    replayLine(line);
    ShapesWindow* again = open();
    EXPECT_EQ(again->pg_no->text(), "2,4");
    EXPECT_EQ(again->gradient_box->rowCount(), 2);
    EXPECT_TRUE(again->Radial->isChecked());
    EXPECT_EQ(again->p_t->text(), "2");
    EXPECT_EQ(again->fill_col->text(), "Gradient");
    EXPECT_EQ(again->scriptLine(), line);
}

TEST_F(ShapesWindowTest, RunMessagesCountDocumentsWritten)
{
    ShapesWindow* w = open();
    const QString a = write("Report.pdf", {blankPage(200, 200)});
    const QString bad = makeFile(dir, "broken.pdf", "%PDF-1.4\nnothing\n");
    {
        ScriptedDialogs d;
        d.expectMessage("Report_shapes.pdf file created.");
        Module1::files = {a};
        w->do_action();
    }
    EXPECT_TRUE(QFile::exists(dir + "/Report_shapes.pdf"));
    {
        ScriptedDialogs d;
        d.expectMessage().expectMessage("Shapes added to 2 files.");
        const QString b = write("b.pdf", {blankPage(200, 200)});
        Module1::files = {a, bad, b};
        w->do_action();
        EXPECT_TRUE(d.messages()[0].startsWith("Unable to open broken.pdf: "));
    }
    {
        ScriptedDialogs d;
        d.expectMessage().expectMessage("Report_shapes.pdf file created.");
        Module1::files = {a, bad}; // the last one fails: the message still comes
        w->do_action();
    }
}

TEST_F(ShapesWindowTest, AColourThatIsNoColourStopsTheRun)
{
    ShapesWindow* w = open();
    w->fill_color_picker->set_color("Random");
    const QString a = write("a.pdf", {blankPage(200, 200)});
    ScriptedDialogs d;
    d.expectMessage();
    Module1::files = {a};
    w->do_action();
    EXPECT_TRUE(d.messages().value(0).startsWith("Fill Colour: \"Random\""));
    EXPECT_FALSE(QFile::exists(dir + "/a_shapes.pdf"));
}

TEST_F(ShapesWindowTest, ScriptModesHandOnOnlyOutputsWritten)
{
    Module1::run_mode = "n";
    const QString out = testenv::freshFolder("rec") + "/rec.sts";
    ASSERT_TRUE(Module1::script_file_out.create(out));
    ShapesWindow* w = open();
    const QString a = write("a.pdf", {blankPage(200, 200)});
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nnothing\n");
    makeFile(dir, "bad_shapes.pdf", "stale");
    ScriptedDialogs d;
    d.allowAnyMessages();
    Module1::files = {a, bad};
    w->do_action();
    EXPECT_EQ(Module1::files, (QStringList{dir + "/a_shapes.pdf", bad}));
    Module1::script_file_out.close();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"));
    EXPECT_EQ(lines.value(0), "shapes");
    EXPECT_TRUE(lines.value(1).startsWith("line_box~1,0,0,0,0|anchor~0|"));
}

TEST_F(ShapesWindowTest, ValuesThatWouldSplitTheStepAreRefusedWhenRecording)
{
    Module1::run_mode = "n";
    ShapesWindow* w = open();
    ui::setText(w->dash_string, "1|2");
    const QString a = write("a.pdf", {blankPage(200, 200)});
    ScriptedDialogs d;
    d.expectMessage();
    Module1::files = {a};
    w->do_action();
    EXPECT_TRUE(d.messages().value(0).contains("dash_string"));
    EXPECT_FALSE(QFile::exists(dir + "/a_shapes.pdf"));
}

// Built offscreen, every caption of every shape type fits its box.
TEST_F(ShapesWindowTest, CaptionsFitTheirBoxes)
{
    Module1::copyright = "Copyright 2026 Torvane. All rights reserved.";
    ShapesWindow* w = open();
    for (int n : {0, 1, 2, 3, 4, 0}) {
        shape(w, n);
        ui::setText(w->p_a, n == 0 ? "30" : "");
        for (auto* b : w->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty())
                continue;
            const int indicator = qobject_cast<QPushButton*>(b) ? 8 : 24;
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + indicator, b->width())
                << b->objectName().toStdString();
        }
        for (auto* l : w->findChildren<QLabel*>()) {
            const QRect need =
                l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), 0, l->text());
            EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
            EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString();
        }
    }
}

TEST_F(ShapesWindowTest, AReplayedStepRunsByItselfHandsOnAndCloses)
{
    const QString a = write("a.pdf", {blankPage(200, 200)});
    const QString b = write("b.pdf", {blankPage(200, 200)});
    Module1::run_mode = "r";
    Module1::files = {a, b};
    replayLine("line_box~0,1,0,0,0|anchor~4|p_x2~20|p_y2~20|fill_color_picker~1");
    ScriptedDialogs d; // no message while replaying
    QPointer<ShapesWindow> w = open();
    EXPECT_EQ(w->fill_col->text(), "0 0 0 1");
    QTest::qWait(300);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(Module1::files, (QStringList{dir + "/a_shapes.pdf", dir + "/b_shapes.pdf"}));
    EXPECT_LT(grey(pdffix::render(dir + "/b_shapes.pdf", 1, 72), 200, 100, 100), 40);
}

TEST_F(ShapesWindowTest, AWaitingReplayResumesFromTheRunButton)
{
    const QString a = write("a.pdf", {blankPage(200, 200)});
    Module1::run_mode = "r";
    Module1::wait = true;
    Module1::files = {a};
    replayLine("line_box~0,1,0,0,0");
    ScriptedDialogs d;
    QPointer<ShapesWindow> w = open();
    w->show();
    QTest::qWait(300);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->action_button->text(), "RESUME");
    w->action_button->click();
    EXPECT_FALSE(Module1::wait);
    EXPECT_EQ(Module1::files, (QStringList{dir + "/a_shapes.pdf"}));
    QTest::qWait(10);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(ShapesWindowTest, DroppedFilesRunAtOnceAndCancelledDialogsRunNothing)
{
    ShapesWindow* w = open();
    const QString a = write("a.pdf", {blankPage(200, 200)});
    {
        ScriptedDialogs d;
        d.expectOpenFiles({});
        Module1::files = {"keep.pdf"};
        w->action_button->click();
        EXPECT_EQ(Module1::files, QStringList{"keep.pdf"});
    }
    dragEnter(w->action_button, {a});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
    ScriptedDialogs d;
    d.expectMessage("a_shapes.pdf file created.");
    drop(w->action_button, {a});
    EXPECT_EQ(Module1::files, QStringList{a});
    EXPECT_TRUE(QFile::exists(dir + "/a_shapes.pdf"));
}
