// The text-stamping window offscreen: its controls and their order, the
// opening state, the option-field handlers, the data file, the gradient stop
// table, the run's messages and the script step.
#include "AddTextFixture.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "marks/MarksWindows.h"
#include "platform/ui/CellList.h"
#include "script/StepProtocol.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

class AddTextWindowTest : public AddTextTest
{
protected:
    void SetUp() override
    {
        AddTextTest::SetUp();
        Module1::fonts = {"Helvetica", "Times", "Courier"};
        Module1::default_font = "Times";
        Module1::font_types = {"Normal", "Bold", "Italic", "BoldItalic"};
        registerMarksWindows();
    }
    AddTextWindow* open()
    {
        auto* w = ui::window<AddTextWindow>("add_text");
        m_windows << w;
        return w;
    }
    QString dataFile(const QByteArray& bytes)
    {
        const QString path = QDir(dir).filePath("data.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QString line(const AddTextWindow* w) { return script::joinParamLine(w->stepItems()); }
};

TEST_F(AddTextWindowTest, BuildsItsControlsInOrderAndBatches)
{
    AddTextWindow w;
    QList<QObject*> made;
    for (QObject* c : w.findChildren<QObject*>())
        if (c->property("tvCreated").isValid())
            made << c;
    ASSERT_EQ(made.size(), 87);
    std::sort(made.begin(), made.end(), [](QObject* a, QObject* b) {
        return a->property("tvCreated").toInt() < b->property("tvCreated").toInt();
    });
    auto at = [&made](int n) { return made[n - 1]->objectName(); };
    EXPECT_EQ(at(1), "help_button");
    EXPECT_EQ(at(30), "field_label");
    EXPECT_EQ(at(31), "data_file");
    EXPECT_EQ(at(35), "Label24"); // after odd_even 0, 1, 2
    EXPECT_EQ(at(60), "of_pages");
    EXPECT_EQ(at(61), "odd_even"); // member 3 right after of_pages
    EXPECT_EQ(made[60]->property("tvIndex").toInt(), 3);
    EXPECT_EQ(at(86), "script_button");
    EXPECT_EQ(at(87), "Timer1");
    // Four distinct members, only "All Pages" on.
    QSet<QRadioButton*> members;
    for (int i = 0; i < 4; ++i) {
        members << w.odd_even(i);
        EXPECT_EQ(w.odd_even(i)->isChecked(), i == 2);
    }
    EXPECT_EQ(members.size(), 4);
    EXPECT_EQ(w.Timer1->objectName(), "Timer1");
    EXPECT_FALSE(w.pdf_file->isEnabled());
    EXPECT_FALSE(w.gradient_box->isVisibleTo(&w));
    EXPECT_EQ(w.Label21->text(), "mm");
    EXPECT_TRUE(w.filedata.isEmpty());
    EXPECT_TRUE(w.filepage.isEmpty());
    EXPECT_EQ(w.page_no, 0);
}

TEST_F(AddTextWindowTest, OpensWithItsStartValues)
{
    Module1::pref_unit = "in";
    AddTextWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Add Text");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->font_name->count(), 3);
    EXPECT_EQ(w->font_name->currentText(), "Times");
    EXPECT_EQ(w->font_type->currentText(), "Normal");
    EXPECT_EQ(w->text_color_picker->currentText(), "Black");
    EXPECT_EQ(w->text_col->text(), "0 0 0 1");
    EXPECT_EQ(w->stroke_col->text(), "None");
    EXPECT_EQ(w->stroke_width->text(), "0");
    EXPECT_FALSE(w->stroke_width->isEnabled());
    EXPECT_EQ(w->pg_no->text(), "All");
    EXPECT_FALSE(w->pg_no->isEnabled());
    for (QLabel* l : {w->Label21, w->Label26, w->Label34})
        EXPECT_EQ(l->text(), "in");
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_FALSE(w->field_label->isEnabled());
    EXPECT_EQ(line(w),
              "field~|d_page~|num_start~1|of_pages~0|digits~1|only_selected~0|prefix_text~Page |"
              "suffix_text~|p_x~|p_y~|text_align~0|rot~|p_lead~|p_kern~|kern_align~0|font_name~1|"
              "text_size~10|increase_by~0|text_color_picker~1|text_col~0 0 0 1|fill_opacity~100|"
              "stroke_color_picker~0|stroke_col~None|stroke_opacity~0|stroke_width~0|linear~0|"
              "radial~0|ang_menu~0|ang_rad~0|gradient_box~|odd_even~0,0,1,0|first_page~0|pg_no~All|"
              "pg_qty~");
}

TEST_F(AddTextWindowTest, ColoursOpacitiesAndWidthFollowThePickers)
{
    AddTextWindow* w = open();
    w->text_color_picker->set_color("None");
    EXPECT_EQ(w->fill_opacity->text(), "0");
    EXPECT_FALSE(w->fill_opacity_slider->isEnabled());
    w->text_color_picker->set_color("Red");
    EXPECT_EQ(w->fill_opacity->text(), "100");
    EXPECT_TRUE(w->fill_opacity->isEnabled());
    ui::setText(w->fill_opacity, "40");
    w->text_color_picker->set_color("Gray 50");
    EXPECT_EQ(w->fill_opacity->text(), "40");
    EXPECT_EQ(w->text_col->text(), "0 0 0 .5");
    ui::setText(w->fill_opacity, "55.9");
    EXPECT_EQ(w->fill_opacity_slider->value(), 55);
    w->fill_opacity_slider->setValue(30);
    EXPECT_EQ(w->fill_opacity->text(), "30");

    w->stroke_color_picker->set_color("Blue");
    ui::setText(w->stroke_width, "1");
    w->stroke_color_picker->set_color("Cyan");
    EXPECT_EQ(w->stroke_width->text(), "0.25");
    EXPECT_EQ(w->stroke_opacity->text(), "100");
    w->stroke_color_picker->set_color("None");
    EXPECT_EQ(w->stroke_opacity->text(), "0");
    EXPECT_EQ(w->stroke_width->text(), "0");
    EXPECT_FALSE(w->stroke_opacity_slider->isEnabled());
}

TEST_F(AddTextWindowTest, LengthsDigitsAndPageFields)
{
    Module1::pref_unit = "in";
    AddTextWindow* w = open();
    ui::setText(w->p_x, "12mm");
    EXPECT_EQ(w->p_x->text(), "0.47");
    ui::setText(w->p_y, "2 CM");
    EXPECT_EQ(w->p_y->text(), "0.79");
    ui::setText(w->p_kern, "3pt");
    EXPECT_EQ(w->p_kern->text(), "3pt");
    ui::setText(w->p_lead, "12");
    EXPECT_EQ(w->p_lead->text(), "12");

    ui::setText(w->num_start, "100");
    EXPECT_EQ(w->digits->text(), "3");
    ui::setText(w->digits, "5");
    ui::setText(w->num_start, "1000");
    EXPECT_EQ(w->digits->text(), "5");
    ui::setText(w->num_start, "");
    EXPECT_EQ(w->digits->text(), "");
    ui::setText(w->digits, "9");
    ui::setText(w->num_start, "Data");
    EXPECT_EQ(w->digits->text(), "9");

    ui::setChecked(w->odd_even(3), true);
    EXPECT_EQ(w->pg_no->text(), "1");
    EXPECT_TRUE(w->pg_no->isEnabled());
    EXPECT_TRUE(w->pg_qty->isEnabled());
    ui::setText(w->pg_no, "r");
    EXPECT_EQ(w->pg_no->text(), "Right,Left");
    EXPECT_FALSE(w->pg_qty->isEnabled());
    ui::setText(w->pg_no, "T");
    EXPECT_EQ(w->pg_no->text(), "Bottom,Top");
    ui::setText(w->pg_no, "7");
    EXPECT_TRUE(w->pg_qty->isEnabled());
    ui::setText(w->pg_no, "2-4");
    ui::setChecked(w->odd_even(0), true);
    EXPECT_EQ(w->pg_no->text(), "Odd");
    ui::setChecked(w->odd_even(3), true);
    EXPECT_EQ(w->pg_no->text(), "1");
    ui::setText(w->pg_no, "2-4");
    ui::setChecked(w->odd_even(1), true);
    EXPECT_EQ(w->pg_no->text(), "Even");
    EXPECT_FALSE(w->first_page->isChecked());
}

TEST_F(AddTextWindowTest, DataFileImportsAndClears)
{
    AddTextWindow* w = open();
    ScriptedDialogs dialogs;
    // Page-keyed: field 2 holds the page.
    ui::setText(w->d_page, "2");
    dialogs.expectOpenFiles({dataFile("a\t3\r\nb\t5\nc\tx")});
    w->data_file_Action();
    EXPECT_EQ(w->filedata.size(), 3);
    EXPECT_EQ(w->filepage, (QList<long long>{3, 5, 0}));
    EXPECT_EQ(w->pg_no->text(), "3,5,x");
    EXPECT_FALSE(w->pg_no->isEnabled());
    EXPECT_TRUE(w->odd_even(3)->isChecked());
    EXPECT_EQ(w->field->text(), "1");
    EXPECT_EQ(w->pg_qty->text(), "");
    EXPECT_TRUE(w->pg_qty->isEnabled());

    // A cancelled dialog keeps the earlier import and its fields.
    dialogs.expectOpenFiles({});
    w->data_file_Action();
    EXPECT_EQ(w->filedata.size(), 3);
    EXPECT_EQ(w->pg_no->text(), "3,5,x");

    // An unreadable file: a message, the import kept.
    dialogs.expectOpenFiles({QDir(dir).filePath("missing.txt")}).expectMessage();
    w->data_file_Action();
    EXPECT_EQ(w->filedata.size(), 3);

    w->PushButton4_Action();
    EXPECT_TRUE(w->filedata.isEmpty());
    EXPECT_TRUE(w->filepage.isEmpty());
    EXPECT_EQ(w->pg_no->text(), "All");
    EXPECT_EQ(w->d_page->text(), "");
    EXPECT_TRUE(w->odd_even(2)->isChecked());

    // Sequential into a fresh page choice: page 1 on as many pages as lines.
    dialogs.expectOpenFiles({dataFile("one\ttwo\tthree\nx\n")});
    ui::setText(w->d_page, "1");
    w->data_file_Action();
    EXPECT_EQ(w->field->text(), "3");
    ui::setText(w->d_page, "");
    dialogs.expectOpenFiles({dataFile("l1\nl2\n")});
    w->data_file_Action();
    EXPECT_EQ(w->pg_qty->text(), "2");
    EXPECT_TRUE(w->filepage.isEmpty());
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(AddTextWindowTest, GradientStopsSpreadAndKindsExclude)
{
    AddTextWindow* w = open();
    w->gr_add->click();
    EXPECT_EQ(w->gradient_box->cell(0, 1), "");
    EXPECT_FALSE(w->linear->isEnabled());
    w->gr_add->click();
    EXPECT_EQ(w->gradient_box->cell(0, 1), "0.00");
    EXPECT_EQ(w->gradient_box->cell(1, 1), "1");
    EXPECT_TRUE(w->linear->isChecked());
    EXPECT_EQ(w->ang_rad->text(), "0");
    w->gr_add->click();
    w->gr_add->click();
    QStringList locs;
    for (int i = 0; i < 4; ++i)
        locs << w->gradient_box->cell(i, 1);
    EXPECT_EQ(locs, (QStringList{"0.00", "0.33", "0.67", "1"}));
    w->gradient_box->selectRow(1);
    w->gr_del->click();
    EXPECT_EQ(w->gradient_box->cell(2, 1), "1.00");
    ui::setIndex(w->ang_menu, 3);
    EXPECT_EQ(w->ang_rad->text(), "270");
    ui::setChecked(w->Radial, true);
    EXPECT_FALSE(w->linear->isChecked());
    EXPECT_EQ(w->ang_rad->text(), "1");
    EXPECT_EQ(w->ang_rad_label->text(), "Radius");
    ui::setChecked(w->Radial, false);
    EXPECT_EQ(w->ang_rad->text(), "");
}

TEST_F(AddTextWindowTest, RunsNameTheirOutputsAndCountWhatWasWritten)
{
    AddTextWindow* w = open();
    const QString a = write("a.pdf", {blankPage(300, 300)});
    const QString b = write("b.pdf", {blankPage(300, 300)});
    const QString bad = QDir(dir).filePath("c.pdf");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("broken");
    f.close();
    ScriptedDialogs dialogs;
    Module1::files = {a};
    dialogs.expectMessage("a_text.pdf file created.");
    w->do_action();
    EXPECT_TRUE(QFile::exists(QDir(dir).filePath("a_text.pdf")));

    // The last input fails: its message, and the closing count of the two written.
    Module1::files = {a, b, bad};
    dialogs.expectMessage().expectMessage("Text added to 2 files.");
    w->do_action();
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(dialogs.messages()[1].contains("c.pdf"));

    // A colour that cannot paint stops the run.
    ui::setText(w->text_col, "Gradient");
    Module1::files = {b};
    dialogs.expectMessage();
    w->do_action();
    EXPECT_TRUE(dialogs.messages().back().contains("Gradient"));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(AddTextWindowTest, StepReplaysWhatWasRecorded)
{
    AddTextWindow* w = open();
    ui::setText(w->prefix_text, "No|te~ ");
    ui::setText(w->suffix_text, "x");
    w->text_color_picker->set_color("Red");
    ui::setText(w->fill_opacity, "40");
    w->stroke_color_picker->set_color("Blue");
    ui::setText(w->stroke_width, "2");
    w->gr_add->click();
    w->text_color_picker->set_color("Cyan");
    w->gr_add->click();
    ui::setChecked(w->Radial, true);
    ui::setChecked(w->odd_even(3), true);
    ui::setText(w->pg_no, "4");
    ui::setText(w->pg_qty, "6");
    const QString recorded = line(w);
    EXPECT_TRUE(recorded.contains("prefix_text~No te  |"));
    EXPECT_TRUE(recorded.contains("gradient_box~0 1 1 0,0.00^1 0 0 0,1|"));
    EXPECT_TRUE(recorded.contains("odd_even~0,0,0,1|"));
    EXPECT_TRUE(recorded.endsWith("pg_no~4|pg_qty~6"));

    w->close();
    QTest::qWait(5);
    auto* r = new AddTextWindow;
    m_windows << r;
    r->Event_Open();
    r->applyScriptLine(recorded);
    EXPECT_EQ(line(r), recorded);
    EXPECT_EQ(r->fill_opacity->text(), "40");
    EXPECT_EQ(r->stroke_width->text(), "2");
    EXPECT_TRUE(r->Radial->isChecked());
    EXPECT_EQ(r->gradient_box->rowCount(), 2);

    // What the replay cannot apply is reported, not guessed.
    Module1::run_mode = "r";
    auto* s = new AddTextWindow;
    m_windows << s;
    s->applyScriptLine("font_name~9|odd_even~0,0,1,0,1|field~2");
    const QStringList notes = script::takeReplayProblems();
    Module1::run_mode = "";
    EXPECT_EQ(notes.size(), 3) << notes.join("\n").toStdString();
    EXPECT_TRUE(s->odd_even(2)->isChecked());
}

TEST_F(AddTextWindowTest, FocusMovesInTheWindowsOrder)
{
    AddTextWindow w;
    // The next control of the window that takes the focus by Tab.
    auto next = [](QWidget* c) {
        for (QWidget* n = c->nextInFocusChain(); n != c; n = n->nextInFocusChain())
            if (n->property("tvCreated").isValid() && (n->focusPolicy() & Qt::TabFocus))
                return n;
        return c;
    };
    EXPECT_EQ(next(w.text_color_picker), w.text_size);
    EXPECT_EQ(next(w.num_start), w.field);
    EXPECT_EQ(next(w.of_pages), w.odd_even(3));
    EXPECT_EQ(next(w.font_type), w.gr_del);
}

TEST_F(AddTextWindowTest, AReplayedStepRunsOnTheFilesAndCloses)
{
    AddTextWindow* w = open();
    ui::setText(w->prefix_text, "Copy ");
    ui::setText(w->digits, "3");
    const QString recorded = line(w);
    w->close();
    QTest::qWait(5);

    const QString in = write("a.pdf", {blankPage(300, 300), blankPage(300, 300)});
    Module1::files = {in};
    Module1::run_mode = "r";
    replayLine(recorded);
    ScriptedDialogs dialogs; // no message is expected while replaying
    QPointer<AddTextWindow> again = open();
    EXPECT_EQ(again->prefix_text->text(), "Copy ");
    EXPECT_EQ(again->digits->text(), "3");
    QTest::qWait(300);
    Module1::run_mode = "";
    EXPECT_TRUE(again.isNull() || !again->isVisible());
    ASSERT_EQ(Module1::files.size(), 1);
    EXPECT_EQ(QFileInfo(Module1::files[0]).fileName(), "a_text.pdf");
    EXPECT_EQ(pdffix::pageCount(Module1::files[0]), 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
