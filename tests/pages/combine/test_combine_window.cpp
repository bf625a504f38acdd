// The combine window: its opening state, the file list with constant marks,
// the option boxes, the run dispatch with its messages, and the script step
// with constant files among the documents handed on.
#include "PagesFixture.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "pages/combine/CombineWindow.h"
#include "pages/combine/JoinPlaceWriter.h"
#include "platform/ui/CellList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRegularExpression>

class CombineWindowTest : public PagesTest
{
protected:
    void TearDown() override
    {
        pdf_combine::setJoinWriters({});
        PagesTest::TearDown();
    }
    CombineWindow* open()
    {
        auto* w = new CombineWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    // Rows as "name" or "*name" for a bold (constant) name.
    static QStringList rows(const CombineWindow* w)
    {
        QStringList out;
        for (int r = 0; r < w->file_list->rowCount(); ++r)
            out << (w->isConstant(r) ? "*" : "") + w->file_list->cell(r, 0);
        return out;
    }
    void fill(CombineWindow* w, const QStringList& paths)
    {
        for (const QString& p : paths)
            w->appendRow(p);
    }
    void click(CombineWindow* w, int row, int column)
    {
        w->file_list_CellClick(row, column);
    }
};

TEST_F(CombineWindowTest, OpensEmptyWithItsFieldsReady)
{
    CombineWindow* w = open();
    expectStates(w, {{"name_sort", "0"}, {"constant", "0", -1, 0}, {"add_blank", "0"},
                     {"multiples", "", 0}, {"odd_even", "0"}, {"place", "0"},
                     {"scale_factor", "100", 1}, {"plx", "", 1}, {"gx", ""}, {"after", "", 1},
                     {"replace_page", "", 1}, {"pages", ""}, {"align", "Left Bottom"},
                     {"top_bottom", "as Foreground"}, {"progress", nullptr, -1, 0},
                     {"script_button", nullptr, -1, 0}});
    EXPECT_EQ(w->file_list->rowCount(), 0);
    EXPECT_EQ(w->file_list->horizontalHeaderItem(0)->text(), "Files to combine");
    EXPECT_EQ(w->align->count(), 9);
    EXPECT_EQ(w->align->itemText(4), "Centre Centre");

    Module1::run_mode = "n";
    CombineWindow* rec = open();
    EXPECT_FALSE(rec->constant->isHidden());
    EXPECT_FALSE(rec->constant->isChecked());
}

TEST_F(CombineWindowTest, DropsDialogAndTheSmallButtons)
{
    CombineWindow* w = open();
    const QString a = numbered("a.pdf", 1), b = numbered("b.pdf", 1), c = numbered("c.pdf", 1);
    fill(w, {c});
    drop(w->file_list->viewport(), {b, QDir(dir).filePath("notes.txt")}); // PDF files only
    tick(w, "odd_even", true);
    w->file_list_DropObject({b, a, c});
    EXPECT_EQ(rows(w), (QStringList{"c.pdf", "b.pdf", "b.pdf", "a.pdf", "c.pdf"}));
    EXPECT_EQ(w->crow, 4);
    EXPECT_FALSE(w->odd_even->isChecked()); // do_clear after adding
    EXPECT_EQ(w->file_list->cell(3, 1), a);

    tick(w, "name_sort", true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({QDir(dir).filePath("B0.pdf")}, "Select PDF files to combine");
        QTest::mouseClick(w->PushButton4, Qt::LeftButton);
    }
    EXPECT_EQ(rows(w), (QStringList{"a.pdf", "b.pdf", "b.pdf", "B0.pdf", "c.pdf", "c.pdf"}));

    w->crow = 5;
    w->PushButton1_Action();
    w->PushButton1_Action(); // the last row is gone: nothing more
    EXPECT_EQ(w->file_list->rowCount(), 5);
    w->crow = 0;
    w->PushButton2_Action(); // at the top: nothing
    w->PushButton3_Action();
    EXPECT_EQ(w->crow, 1);
    EXPECT_EQ(rows(w).mid(0, 2), (QStringList{"b.pdf", "a.pdf"}));

    Module1::run_mode = "r"; // boxes ticked whatever the list holds
    tick(w, "join_hor", true);
    tick(w, "last_insert", true);
    type(w, "after", "3");
    Module1::run_mode.clear();
    w->PushButton5_Action();
    EXPECT_EQ(w->file_list->rowCount(), 0);
    expectStates(w, {{"last_insert", "0"}, {"after", "", 0}, {"join_hor", "1"}});
}

TEST_F(CombineWindowTest, AConstantMarkFollowsItsFile)
{
    Module1::run_mode = "n";
    CombineWindow* w = open();
    fill(w, {numbered("m.pdf", 1), numbered("a.pdf", 1), numbered("z.pdf", 1)});
    click(w, 0, 0); // constant not ticked: only the current row
    EXPECT_EQ(w->file_count, 0);
    tick(w, "constant", true);
    click(w, 0, 0);
    EXPECT_EQ(w->file_count, 1);
    EXPECT_EQ(rows(w), (QStringList{"*m.pdf", "a.pdf", "z.pdf"}));
    w->PushButton3_Action(); // moves m.pdf down with its mark
    EXPECT_EQ(rows(w), (QStringList{"a.pdf", "*m.pdf", "z.pdf"}));
    w->PushButton3_Action();
    w->PushButton2_Action();
    EXPECT_EQ(rows(w), (QStringList{"a.pdf", "*m.pdf", "z.pdf"}));
    // The name sort keeps the mark on its file too.
    w->file_list_DropObject({QDir(dir).filePath("b.pdf")});
    EXPECT_EQ(rows(w), (QStringList{"a.pdf", "*m.pdf", "z.pdf", "b.pdf"}));
    tick(w, "name_sort", true);
    w->file_list_DropObject({});
    EXPECT_EQ(rows(w), (QStringList{"a.pdf", "b.pdf", "*m.pdf", "z.pdf"}));

    // A click in the path column toggles that cell only.
    click(w, 0, 1);
    EXPECT_EQ(w->file_count, 2);
    EXPECT_FALSE(w->isConstant(0));
    click(w, 2, 0);
    EXPECT_EQ(w->file_count, 1);
    EXPECT_FALSE(w->isConstant(2));
}

TEST_F(CombineWindowTest, PathsThatWouldSplitTheStepAreNotKept)
{
    Module1::run_mode = "n";
    CombineWindow* w = open();
    const QString odd = QDir(dir).filePath("a@b.pdf");
    fill(w, {odd});
    tick(w, "constant", true);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("a@b.pdf cannot be kept as a constant file: its name or folder holds one "
                          "of @ ^ | ~ {");
    click(w, 0, 0);
    EXPECT_FALSE(w->isConstant(0));
    EXPECT_EQ(w->file_count, 0);
}

// Steps on a window with `rows` listed files, then the expected states and message.
struct OptionCase
{
    const char* name;
    int rows;
    QStringList steps;
    QList<Want> wants;
    const char* message = nullptr;
};

class CombineOptions : public CombineWindowTest, public ::testing::WithParamInterface<OptionCase>
{};

TEST_P(CombineOptions, BoxesExcludeEachOtherAndCheckTheList)
{
    const OptionCase& c = GetParam();
    CombineWindow* w = open();
    for (int i = 0; i < c.rows; ++i)
        w->file_list->addRow({QString("f%1.pdf").arg(i), QString("/x/f%1.pdf").arg(i)});
    ScriptedDialogs dialogs;
    if (c.message)
        dialogs.expectMessage(c.message);
    act(w, c.steps);
    expectStates(w, c.wants, c.name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CombineOptions, ::testing::Values(
    OptionCase{"InsertWithTwo", 2, {"+place", "+last_insert"},
               {{"last_insert", "1"}, {"place", "0"}, {"plx", "", 0}, {"after", "", 1}}},
    OptionCase{"InsertWithThree", 3, {"+place", "plx=5", "+last_insert"},
               {{"last_insert", "0"}, {"after", "", 0}, {"place", "1"}, {"plx", "5"}},
               "Two files should be selected."},
    OptionCase{"InsertWaivedByLastPdf", 3, {"+last_pdf", "+last_insert"},
               {{"last_insert", "1"}, {"last_pdf", "0"}}},
    OptionCase{"InterleaveWithOne", 1, {"+odd_even"}, {{"odd_even", "1"}}},
    OptionCase{"SideWithNone", 0, {"+left_side"}, {{"left_side", "0"}},
               "Atleast two files should be selected."},
    OptionCase{"PlaceWithOne", 1, {"+place"}, {{"place", "0"}}, "At least two files should be selected."},
    OptionCase{"LastPdfWithOne", 1, {"+last_pdf"}, {{"last_pdf", "0"}}, "Atlease two files should be selected."},
    OptionCase{"BlanksWithOne", 1, {"+add_blank"}, {{"add_blank", "1"}, {"multiples", "2", 1}}},
    OptionCase{"BlanksWithNone", 0, {"+add_blank"}, {{"add_blank", "0"}, {"multiples", "", 0}},
               "Atleast one file should be selected."},
    OptionCase{"PlaceResetsItsFields", 2, {"+place", "plx=7", "scale_factor=50", "-place", "+place"},
               {{"plx", "0", 1}, {"ply", "0", 1}, {"scale_factor", "100", 1}}},
    OptionCase{"PlaceClearedEmpties", 2, {"+place", "-place"},
               {{"plx", "", 0}, {"ply", "", 0}, {"scale_factor", "", 0}}},
    OptionCase{"JoinClearsSide", 2, {"+left_side", "+join_hor"}, {{"left_side", "0"}, {"join_hor", "1"}}},
    OptionCase{"ReplaceClearsInsert", 2, {"+last_insert", "after=4", "+last_replace"},
               {{"last_insert", "0"}, {"after", "", 0}, {"replace_page", "", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CombineWindowTest, ReplayedBoxesCheckNothing)
{
    Module1::run_mode = "r";
    CombineWindow* w = open();
    tick(w, "place", true);
    tick(w, "odd_even", true); // no message, nothing cleared
    expectStates(w, {{"place", "1"}, {"odd_even", "1"}, {"plx", ""}});
}

struct DispatchCase
{
    const char* name;
    QStringList steps; // on a list of a (3 pages), b (2 pages), c (1 page)
    int rows;
    QStringList messages;
    const char* output; // handed on; nullptr: none
};

class CombineDispatch : public CombineWindowTest, public ::testing::WithParamInterface<DispatchCase>
{};

TEST_P(CombineDispatch, TheTickedOptionChoosesTheWriterAndItsMessage)
{
    const DispatchCase& c = GetParam();
    CombineWindow* w = open();
    const QStringList docs = {numbered("a.pdf", 3), numbered("b.pdf", 2), numbered("c.pdf", 1)};
    fill(w, docs.mid(0, c.rows));
    Module1::run_mode = "r"; // the boxes take what they are given
    act(w, c.steps);
    Module1::run_mode.clear();
    const bool asks = c.steps.contains("+odd_even") && !c.steps.contains("+last_pdf") && c.rows > 1;
    ScriptedDialogs dialogs;
    if (asks)
        dialogs.expectConfirm(true, "Uneven page count. Repeat pages ?");
    for (const QString& m : c.messages)
        dialogs.expectMessage(m);
    w->do_action();
    EXPECT_EQ(Module1::files, c.output ? QStringList{QDir(dir).filePath(c.output)} : QStringList{});
    // The window is ready for the next run.
    EXPECT_EQ(w->file_list->rowCount(), 0);
    expectStates(w, {{"odd_even", "0"}, {"last_pdf", "0"}, {"last_insert", "0"}, {"last_replace", "0"},
                     {"after", ""}, {"replace_page", ""}, {"action_button", "Combine PDF"}});
    EXPECT_TRUE(w->progress->isHidden());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CombineDispatch, ::testing::Values(
    DispatchCase{"Combine", {}, 3, {"3 PDFs combined in a_Combined.pdf"}, "a_Combined.pdf"},
    DispatchCase{"BlanksStillCombine", {"+add_blank", "multiples=2"}, 2, {"2 PDFs combined in a_Combined.pdf"}, "a_Combined.pdf"},
    DispatchCase{"Interleave", {"+odd_even"}, 2, {"Interleaved PDF named a_Combined.pdf created."}, "a_Combined.pdf"},
    DispatchCase{"LastPdf", {"+last_pdf"}, 3, {"2 combined PDFs created."}, "b_Combined.pdf"},
    DispatchCase{"LastPdfWinsOverInterleave", {"+odd_even", "+last_pdf"}, 3, {"2 combined PDFs created."}, "b_Combined.pdf"},
    DispatchCase{"Insert", {"+last_insert", "after=1"}, 2, {"Inserted PDF named a_Inserted.pdf created."}, "a_Inserted.pdf"},
    DispatchCase{"ReplaceWinsOverInsert", {"+last_insert", "+last_replace", "replace_page=2"}, 2,
                 {"Replaced PDF named a_Replaced.pdf created."}, "a_Replaced.pdf"},
    DispatchCase{"ReplaceRefused", {"+last_replace", "replace_page=15-10"}, 2,
                 {"Please give the pages to replace as a page or a range such as 5 or 10-15, within the 3 pages of a.pdf.\n"
                  "Unable to replace pages in PDF"}, nullptr},
    DispatchCase{"InsertWithOneFile", {"+last_insert", "after=1"}, 1,
                 {"Two files should be selected.\nUnable to insert pages PDF"}, nullptr},
    DispatchCase{"LastPdfWithOneFile", {"+last_pdf"}, 1,
                 {"Atleast two files should be selected.\nUnable to interleave last PDF"}, nullptr},
    DispatchCase{"EmptyList", {}, 0, {"Unable to combine PDFs"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CombineWindowTest, JoinAndPlaceWaitForTheirWriters)
{
    CombineWindow* w = open();
    const QString a = numbered("a.pdf", 1), b = numbered("b.pdf", 1);
    fill(w, {a, b});
    Module1::run_mode = "r";
    act(w, {"+odd_even", "+place"});
    Module1::run_mode.clear();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Placing PDFs is not available yet.");
        w->do_action();
    }
    EXPECT_EQ(w->file_list->rowCount(), 2); // kept for another choice
    EXPECT_TRUE(w->place->isChecked());

    // After a run that wrote a file, a writer that says it wrote but names
    // no file is no success: the earlier output is not named again.
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 PDFs combined in a_Combined.pdf");
        tick(w, "place", false);
        tick(w, "odd_even", false);
        w->do_action();
    }
    fill(w, {a, b});
    Module1::run_mode = "r";
    tick(w, "place", true);
    Module1::run_mode.clear();
    int calls = 0;
    pdf_combine::setJoinWriters({{}, {}, [&](CombineWindow&) {
                                     ++calls;
                                     pdf_combine::CombineResult r;
                                     r.ok = true;
                                     return r;
                                 }});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to place PDFs");
        w->do_action();
    }
    EXPECT_TRUE(w->pdf_out.isEmpty());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Module1::files.isEmpty());

    fill(w, {a, b});
    pdf_combine::setJoinWriters({{}, {}, [&](CombineWindow&) {
                                     pdf_combine::CombineResult r;
                                     r.ok = true;
                                     r.pdf_out = b;
                                     return r;
                                 }});
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Placed PDF named b.pdf created.");
    w->do_action();
    EXPECT_EQ(Module1::files, QStringList{b});
}

TEST_F(CombineWindowTest, RecordedStepKeepsConstantFilesAmongHandedOnOnes)
{
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    CombineWindow* w = open();
    const QString cover = numbered("cover.pdf", 1), back = numbered("back.pdf", 1),
                  x = numbered("x.pdf", 1), y = numbered("y.pdf", 1);
    fill(w, {cover, x, back, y});
    tick(w, "constant", true);
    click(w, 0, 0);
    click(w, 2, 0);
    type(w, "pages", "1,5-7");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("4 PDFs combined in cover_Combined.pdf");
        w->do_action();
    }
    Module1::script_file_out.close();
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "combine");
    const QString value = cover.section('/', -1) + "^" + cover + "@^^@back.pdf^" + back + "@^^";
    EXPECT_TRUE(lines[1].startsWith("name_sort~0|file_list~" + value + "|add_blank~0|"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("|top_bottom~0|align~0|scale_factor~100|pages~1,5-7"));

    // Replayed with three documents handed on.
    Module1::script_file_out.close();
    Module1::run_mode = "r";
    const QString f1 = numbered("f1.pdf", 1), f2 = numbered("f2.pdf", 1), f3 = numbered("f3.pdf", 1);
    Module1::files = {f1, f2, f3};
    replayLine(lines[1]);
    CombineWindow* r = open();
    EXPECT_EQ(rows(r), (QStringList{"cover.pdf", "f1.pdf", "back.pdf", "f2.pdf", "f3.pdf"}));
    EXPECT_EQ(r->paths().value(2), back);
    expectStates(r, {{"pages", "1,5-7"}, {"scale_factor", "100"}, {"constant", nullptr, -1, 0}});
    {
        ScriptedDialogs dialogs; // a replayed success shows nothing
        r->script_button_Action();
    }
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("cover_Combined.pdf")});
    EXPECT_EQ(pdffix::pageCount(Module1::files[0]), 5);
    EXPECT_TRUE(r->isHidden());
}

TEST_F(CombineWindowTest, ReplayedItemsAndAMissingConstantFile)
{
    Module1::run_mode = "r";
    const QString f1 = numbered("f1.pdf", 1), f2 = numbered("f2.pdf", 1);
    Module1::files = {f2, f1};
    Module1::script_key = {"s"};
    Module1::script_var = {"75"};
    replayLine("name_sort~1|align~4.9|top_bottom~x|last_pdf~2|place~1|scale_factor~{s}|odd|file_list~^^@^^@^^");
    CombineWindow* w = open();
    // Slots without a document stay empty; the name sort takes every row.
    EXPECT_EQ(rows(w), (QStringList{"f1.pdf", "f2.pdf"}));
    expectStates(w, {{"align", "Centre Centre"}, {"top_bottom", "as Foreground"}, {"last_pdf", "0"},
                     {"place", "1"}, {"scale_factor", "75"}});

    Module1::files = {f1};
    const QString gone = QDir(dir).filePath("gone.pdf");
    replayLine("file_list~gone.pdf^" + gone + "@^^");
    CombineWindow* m;
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The constant file " + gone + " cannot be found.");
        m = open();
    }
    m->script_button_Action();
    EXPECT_TRUE(m->isHidden());
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("gone_Combined.pdf")));
}

TEST_F(CombineWindowTest, WaitingReplayResumes)
{
    Module1::run_mode = "r";
    Module1::wait = true;
    Module1::files = {numbered("a.pdf", 1), numbered("b.pdf", 2)};
    replayLine("odd_even~0");
    CombineWindow* w = open();
    w->script_button_Action();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    ScriptedDialogs dialogs;
    QTest::mouseClick(w->action_button, Qt::LeftButton);
    EXPECT_FALSE(Module1::wait);
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(pdffix::pageCount(Module1::files.value(0)), 3);
}

TEST_F(CombineWindowTest, JoinAndPlaceRunsThroughTheWindow)
{
    pdf_combine::installJoinWriters();
    CombineWindow* w = open();
    const QString a = write("a.pdf", {sized(400, 200)}), two = write("two.pdf", {sized(100, 100), sized(100, 100)}),
                  one = write("one.pdf", {sized(200, 300)});
    fill(w, {a, two});
    tick(w, "left_side", true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Last PDF should have only one page.\nUnable to join PDFs");
        w->do_action();
    }
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_EQ(w->action_button->text(), "Combine PDF");

    fill(w, {a, one});
    tick(w, "bottom_side", true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Joined PDF named a_Join_bottom.pdf created.");
        w->do_action();
    }
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("a_Join_bottom.pdf")});
    EXPECT_EQ(pdffix::pageBox(Module1::files[0], 1, "/MediaBox")->at(3), 500);
    EXPECT_FALSE(w->bottom_side->isChecked());

    fill(w, {a, one});
    tick(w, "join_ver", true);
    w->gx->setText("10");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Joined PDF named a_Join_Ver.pdf created.");
        w->do_action();
    }
    // 10 mm gutter between 200 and 300 points high pages.
    EXPECT_NEAR(pdffix::pageBox(Module1::files[0], 1, "/MediaBox")->at(3), 528.35, 0.01);

    fill(w, {a, one});
    tick(w, "place", true);
    w->scale_factor->setText("");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please give a scale above 0 %.\nUnable to place PDFs");
        w->do_action();
    }
    EXPECT_TRUE(Module1::files.isEmpty());
}
