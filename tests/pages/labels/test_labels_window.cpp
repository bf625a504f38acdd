// The label window: opening and presets, the file list with its sizes,
// rotations, repeats and moves, Total Width and its warning, the mark sizes,
// Max, and the run's messages.
#include "PagesFixture.h"
#include "pages/PagesWindows.h"
#include "pages/labels/LabelMath.h"
#include "pages/labels/LabelWriter.h"
#include "pages/labels/LabelsWindow.h"
#include "platform/ui/CellList.h"

#include <QComboBox>
#include <QLabel>

class LabelsWindowTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "mm";
        Module1::default_group_name.clear();
        Module1::default_group_val.clear();
    }
    void TearDown() override
    {
        pdf_labels::setLabelWriters({pdf_labels::impose_labels, pdf_labels::impose_labels_random});
        PagesTest::TearDown();
    }
    LabelsWindow* open()
    {
        auto* w = new LabelsWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    // A one-page label file of w x h millimetres.
    QString label(const QString& name, double wmm, double hmm, int rotate = 0)
    {
        pdffix::PageSpec p = sized(wmm / 25.4 * 72, hmm / 25.4 * 72);
        p.rotate = rotate;
        return write(name, {p});
    }
    static QStringList row(const LabelsWindow* w, int r)
    {
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << w->file_list->cell(r, c);
        return out;
    }
};

TEST_F(LabelsWindowTest, OpensWithCustomOrTheFirstPreset)
{
    LabelsWindow* w = open();
    EXPECT_EQ(w->set_names->count(), 1);
    expectStates(w, {{"set_names", "Custom"}, {"sh_wd", "320.00"}, {"sh_ht", "475.00"},
                     {"bleed", "0.00"}, {"xg", ""}, {"row_align", "Top"}, {"reg_mark", "None"},
                     {"rm_align", "Die Top"}, {"total_width", ""}, {"max_button", nullptr, 0},
                     {"progress", nullptr, -1, 0}, {"script_button", nullptr, -1, 0}});
    EXPECT_EQ(w->windowTitle(), "Impose Labels");
    EXPECT_EQ(w->file_list->columnCount(), 6);

    Module1::pref_unit = "pt";
    Module1::default_group_name = {"Inch", "Late"};
    Module1::default_group_val = {"Inch:pref_unit:in\rInch:sh_wd:12.6\rInch:prt_wd:1",
                                  "Late:sh_wd:300\rLate:pref_unit:in\rLate:sh_ht:10"};
    LabelsWindow* p = open();
    EXPECT_EQ(p->set_names->count(), 3);
    // The first preset: its width, the design height kept.
    expectStates(p, {{"set_names", "Inch"}, {"sh_wd", "907.20"}, {"sh_ht", "475.00"}});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->unit_label.at(i)->text(), "pt");
    ui::setText(p->xg, "3");
    p->set_names->setCurrentIndex(2);
    expectStates(p, {{"sh_wd", "300.00"}, {"sh_ht", "720.00"}, {"xg", "3"}});
    p->BevelButton1->click();
    expectStates(p, {{"sh_wd", "720.00"}, {"sh_ht", "300.00"}});
}

TEST_F(LabelsWindowTest, ListMeasuresRotatesMovesAndWarns)
{
    LabelsWindow* w = open();
    const QString a = label("a.pdf", 40, 20), b = label("b.pdf", 30, 60, 90);
    w->file_list_DropObject({a, b});
    EXPECT_EQ(row(w, 0), (QStringList{"a.pdf", "1", "40.00", "20.00", ""}));
    // Turned a quarter: shown 60 x 30.
    EXPECT_EQ(row(w, 1), (QStringList{"b.pdf", "1", "60.00", "30.00", ""}));
    EXPECT_EQ(w->crow, 1);
    EXPECT_EQ(w->total_width->text(), "100.00");

    // Repeat 2 and 3 with gutter 5: 5 x 4 + 80 + 180.
    w->file_list->setCell(0, 1, "2");
    w->file_list_CellTextChange(0, 1);
    w->file_list->setCell(1, 1, "3");
    w->file_list_CellTextChange(1, 1);
    EXPECT_EQ(w->total_width->text(), "260.00");
    ui::setText(w->xg, "5");
    EXPECT_EQ(w->total_width->text(), "280.00");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Warning : Total width exceeds sheet width.");
        ui::setText(w->sh_wd, "279.99");
        w->xg->setCursorPosition(0);
    }
    ui::setText(w->sh_wd, "320");

    // Rotate steps and exchanges the cells; no gutters in that total.
    w->file_list_CellClick(0, 4);
    EXPECT_EQ(row(w, 0), (QStringList{"a.pdf", "2", "20.00", "40.00", "90"}));
    EXPECT_EQ(w->total_width->text(), "220.00");
    for (const char* next : {"180", "270", ""}) {
        w->file_list_CellClick(0, 4);
        EXPECT_EQ(w->file_list->cell(0, 4), next);
    }

    // Moving a row carries its file and measured size.
    w->crow = 1;
    w->PushButton2_Action();
    EXPECT_EQ(w->crow, 0);
    EXPECT_EQ(w->file_list->cell(0, 0), "b.pdf");
    EXPECT_EQ(w->file.at(0), b);
    EXPECT_NEAR(w->w.at(0), 60 / 25.4 * 72, 0.01);
    w->PushButton2_Action(); // the first row stays
    EXPECT_EQ(w->file_list->cell(0, 0), "b.pdf");

    // The preview renders the moved row's own file.
    w->file_list_CellClick(0, 0);
    EXPECT_FALSE(w->pdf_page.isNull());
    EXPECT_EQ(w->pdf_canvas->width(), 100);
    EXPECT_EQ(w->pdf_canvas->height(), 50);

    // "-" removes the current row and measures again.
    w->PushButton1_Action();
    EXPECT_EQ(w->file_list->rowCount(), 1);
    EXPECT_EQ(w->file.size(), 1);
    EXPECT_EQ(w->total_width->text(), "80.00");
    w->file_list->selectRow(0);
    w->file_list_Change();
    EXPECT_TRUE(w->max_button->isEnabled());
}

TEST_F(LabelsWindowTest, UnreadableFilesAreNamedAndNotListed)
{
    LabelsWindow* w = open();
    const QString broken = QDir(dir).filePath("broken.pdf");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no pdf");
    f.close();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open broken.pdf: it is damaged, empty or not a PDF file.");
    w->file_list_DropObject({label("a.pdf", 40, 20), broken});
    EXPECT_EQ(w->file_list->rowCount(), 1);
    EXPECT_EQ(w->total_width->text(), "40.00");
}

struct MarkCase
{
    const char* unit;
    int row;
    const char *wd, *ht, *off;
};

class LabelMarkTest : public LabelsWindowTest, public ::testing::WithParamInterface<MarkCase>
{};

TEST_P(LabelMarkTest, DefaultMarkSizes)
{
    const MarkCase& c = GetParam();
    Module1::pref_unit = c.unit;
    LabelsWindow* w = open();
    w->reg_mark->setCurrentIndex(c.row == 0 ? 3 : 0);
    w->reg_mark->setCurrentIndex(c.row);
    expectStates(w, {{"rm_width", c.wd}, {"rm_height", c.ht}, {"rm_offset", c.off}});
}

INSTANTIATE_TEST_SUITE_P(Kinds, LabelMarkTest,
                         ::testing::Values(MarkCase{"mm", 1, "2.00", "2.00", "1.00"},
                                           MarkCase{"in", 1, "0.08", "0.08", "0.04"},
                                           MarkCase{"in", 3, "0.16", "0.16", "0.08"},
                                           MarkCase{"pt", 4, "11.34", "11.34", "5.67"},
                                           MarkCase{"cm", 2, "0.40", "0.40", "0.20"},
                                           MarkCase{"mm", 0, "", "", ""}));

TEST_F(LabelsWindowTest, RandomAlignmentTakesCutMarks)
{
    LabelsWindow* w = open();
    w->row_align->setCurrentIndex(3);
    expectStates(w, {{"reg_mark", "Cut Marks"}, {"rm_width", "2.00"}, {"rm_offset", "1.00"}});
    w->row_align->setCurrentIndex(0);
    expectStates(w, {{"reg_mark", "Cut Marks"}, {"rm_width", "2.00"}});
}

TEST_F(LabelsWindowTest, MaxFitsOneLabel)
{
    LabelsWindow* w = open();
    w->file_list_DropObject({label("a.pdf", 50, 30)});
    ui::setText(w->xg, "3");
    ui::setText(w->yg, "2");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("84 Ups\r14 rows x 6 columns");
        w->max_button_Action();
    }
    EXPECT_EQ(w->file_list->cell(0, 1), "6");
    EXPECT_EQ(w->total_width->text(), "315.00");

    // A zero-sized label with no gutter has no largest count: said, not looped.
    w->file_list->setCell(0, 2, "");
    ui::setText(w->xg, "");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please give the label's size and gutters: no largest number of labels fits.");
        w->max_button_Action();
    }
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Warning : Total width exceeds sheet width."); // 6 x 50 + 50
    w->file_list_DropObject({label("b.pdf", 50, 30)});
    dialogs.expectMessage("Not applicable for more than one PDF");
    w->max_button_Action();
}

TEST_F(LabelsWindowTest, FitCounts)
{
    EXPECT_EQ(pdf_labels::fitCount(320, 100, 10), 3); // an exact fit counts
    EXPECT_EQ(pdf_labels::fitCount(320, 50, 3), 6);
    EXPECT_EQ(pdf_labels::fitCount(475, 30, 2), 14);
    EXPECT_EQ(pdf_labels::fitCount(320, 330, 0), 0);
    EXPECT_EQ(pdf_labels::fitCount(320, 0, 0), -1);
    EXPECT_EQ(pdf_labels::fitCount(320, 10, -10), -1);
    EXPECT_EQ(pdf_labels::labelCount({{10, 2.5}, {10, 2.5}}), 4);
    EXPECT_DOUBLE_EQ(pdf_labels::labelWidths({{40, 2}, {30, 3}}), 170);
}

TEST_F(LabelsWindowTest, RunWaitsForTheWritersAndReportsThem)
{
    pdf_labels::setLabelWriters({});
    LabelsWindow* w = open();
    const QString a = label("a.pdf", 40, 20), b = label("b.pdf", 40, 20), c = label("c.pdf", 40, 20);
    w->file_list_DropObject({a, b, c});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Imposing labels is not available yet.");
        w->action_button->click();
    }
    EXPECT_EQ(w->file_list->rowCount(), 3);

    bool succeed = false;
    pdf_labels::setLabelWriters({[&](LabelsWindow& win) {
                                     if (!succeed)
                                         return false;
                                     win.pdf_out = QDir(dir).filePath("a_labels.pdf");
                                     return QFile::copy(a, win.pdf_out);
                                 },
                                 {}});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to impose PDFs");
        w->action_button->click();
    }
    EXPECT_EQ(w->file_list->rowCount(), 3);
    EXPECT_TRUE(Module1::files.isEmpty());

    succeed = true;
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("3 PDFs imposed in a_labels.pdf");
        w->action_button->click();
    }
    EXPECT_EQ(w->file_list->rowCount(), 0);
    EXPECT_EQ(w->total_width->text(), "");
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("a_labels.pdf")});

    // "Random" asks the other writer, which is not there.
    w->file_list_DropObject({a});
    w->row_align->setCurrentIndex(3);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Imposing labels is not available yet.");
    w->action_button->click();
}
