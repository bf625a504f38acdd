// The single-copy run from its window: set-up checks, one closing message,
// outputs handed on in Module1::files, and a recorded step that replays to the
// same form and the same output.
#include "ImposeKit.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "impose/single_copy/SingleCopyRun.h"
#include "impose/single_copy/SingleCopyWindow.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using impose::RunSummary;

struct SetupCase
{
    bool autoSheet;
    const char *sw, *sh, *pw, *ph, *rows, *columns;
    const char* message;
};

TEST(SingleCopySetup, ChecksTheSheetBeforeAnyFile)
{
    const SetupCase cases[] = {
        {false, "320", "475", "320", "475", "", "", ""},
        {false, "320", "475", "321", "475", "", "", "Improper Print area"},
        {false, "320", "475", "300", "476", "", "", "Improper Print area"},
        {false, "320", "475", "300", "", "", "", "Please specify Sheet size and Print area"},
        {false, "Auto", "475", "300", "400", "", "", "Please specify Sheet size and Print area"},
        {true, "", "", "", "", "2", "3", ""},
        {true, "", "", "", "", "2", "", "Auto Page Size requires both rows and columns to be specified."},
        {true, "", "", "", "", "0", "3", "Auto Page Size requires both rows and columns to be specified."},
    };
    for (const SetupCase& c : cases) {
        SingleCopyOptions o;
        o.auto_sheet = c.autoSheet;
        o.sh_wd = c.sw, o.sh_ht = c.sh, o.prt_wd = c.pw, o.prt_ht = c.ph;
        o.rows = c.rows, o.columns = c.columns;
        EXPECT_EQ(impose::single_copy_setup_problem(o).toStdString(), c.message)
            << c.sw << " " << c.pw << " " << c.ph;
    }
}

TEST(SingleCopyClosing, NamesTheFolderTheFileOrTheCount)
{
    struct Case
    {
        RunSummary s;
        const char* message;
    };
    const Case cases[] = {
        {{"2", "/x/Variable Pages from book", 4, 1, 1, "/x/Variable Pages from book/book_4.pdf"},
         "Folder Variable Pages from book created with 4 PDFs."},
        {{"2", "/x/Variable Pages from a.pdf", 2, 3, 3, "/x/Variable Pages from a.pdf/a_2.pdf"},
         "Folder Variable Pages from a created with 2 PDFs."},
        {{"", "", 1, 1, 1, "/x/brochure_single.pdf"}, "Imposed PDF brochure_single.pdf created."},
        {{"", "", 1, 3, 1, "/x/c_single.pdf"}, "Imposed PDF c_single.pdf created."},
        {{"", "", 1, 3, 3, "/x/c_single.pdf"}, "3 files imposed for single copy."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(impose::single_copy_closing_message(c.s).toStdString(), c.message);
}

class SingleCopyRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        Module1::pdfo = std::make_shared<PdfEngine>();
        help::registerHelpWindows();
        dir = testenv::freshFolder(
            QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    void TearDown() override
    {
        windows.clear();
        Module1::script_file.close();
        Module1::script_file_out.close();
        Module1::reset();
    }

    // An opened window set to a 400 x 200 pt sheet without duplex.
    SingleCopyWindow* window()
    {
        windows.push_back(std::make_unique<SingleCopyWindow>());
        SingleCopyWindow* w = windows.back().get();
        w->Event_Open();
        ui::setChecked(w->duplex, false);
        ui::setChecked(w->cut_marks, false);
        for (const char* name : {"sh_wd", "prt_wd"})
            type(w, name, "400");
        for (const char* name : {"sh_ht", "prt_ht"})
            type(w, name, "200");
        return w;
    }

    QString doc(const QString& name, int pages, double w = 200)
    {
        auto spec = kit::samePages(pages, w, 100);
        const QString path = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, spec));
        return path;
    }

    static void type(QWidget* w, const char* name, const QString& text)
    {
        ui::setText(ui::control<QLineEdit>(w, name), text);
    }

    QString out(const QString& name) { return dir + "/" + name; }

    QString dir;
    std::vector<std::unique_ptr<SingleCopyWindow>> windows;
};

TEST_F(SingleCopyRun, OneClosingMessageAfterTheLastDocument)
{
    SingleCopyWindow* w = window();
    const QStringList docs{doc("a.pdf", 4), doc("b.pdf", 4), doc("c.pdf", 4)};
    Module1::files = docs;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("3 files imposed for single copy.");
    w->do_action();
    EXPECT_EQ(Module1::files, docs); // by hand the list stays as it was
    for (const char* name : {"a_single.pdf", "b_single.pdf", "c_single.pdf"})
        EXPECT_EQ(pdffix::pageCount(out(name)), 1) << name;
    EXPECT_EQ(w->action_button->text(), "Impose Single Copy");
    EXPECT_TRUE(w->pdf_file->text().isEmpty());
}

TEST_F(SingleCopyRun, AFailedLastDocumentShowsOnlyItsOwnMessage)
{
    SingleCopyWindow* w = window();
    auto mixed = kit::samePages(2, 200, 100);
    mixed[1].w = 250;
    ASSERT_TRUE(pdffix::writePdf(out("c.pdf"), mixed));
    Module1::files = {doc("a.pdf", 4), doc("b.pdf", 4), out("c.pdf")};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Cannot impose pages with different page sizes. Please use Scale of Resize "
                          "module to set it right.");
    w->do_action();
    EXPECT_TRUE(QFileInfo::exists(out("b_single.pdf")));
    EXPECT_FALSE(QFileInfo::exists(out("c_single.pdf")));
}

TEST_F(SingleCopyRun, CountsOnlyDocumentsActuallyWritten)
{
    SingleCopyWindow* w = window();
    QFile junk(out("junk.pdf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf");
    junk.close();
    Module1::files = {out("junk.pdf"), out("gone.pdf"), doc("c.pdf", 4)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open junk.pdf: it is damaged, empty or not a PDF file.")
        .expectMessage("Unable to open gone.pdf: it cannot be read.")
        .expectMessage("Imposed PDF c_single.pdf created.");
    w->do_action();
}

TEST_F(SingleCopyRun, SetUpProblemStopsBeforeAnyFile)
{
    SingleCopyWindow* w = window();
    type(w, "prt_wd", "401");
    Module1::files = {doc("a.pdf", 4)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Improper Print area");
    w->do_action();
    EXPECT_FALSE(QFileInfo::exists(out("a_single.pdf")));
}

TEST_F(SingleCopyRun, CutAndStackReportsTheFolder)
{
    SingleCopyWindow* w = window();
    ui::setChecked(w->cut_stack, true);
    type(w, "pages_per_stack", "1");
    Module1::files = {doc("book.pdf", 16)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Folder Variable Pages from book created with 4 PDFs.");
    w->do_action();
    EXPECT_EQ(w->file_count, 4);
    EXPECT_EQ(pdffix::pageCount(out("Variable Pages from book/book_4.pdf")), 1);
}

TEST_F(SingleCopyRun, FitIntoSheetsLeavesItsScaleInTheForm)
{
    SingleCopyWindow* w = window();
    ui::setChecked(w->fit_page, true);
    type(w, "no_pg", "1");
    Module1::files = {doc("fit.pdf", 8)};
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Add 1 pages at end and proceed ?")
        .expectMessage("Imposed PDF fit_single.pdf created.");
    w->do_action();
    EXPECT_TRUE(w->percent->isChecked());
    EXPECT_EQ(w->scale_x->text(), "66"); // 3 x 3 cells of 132 x 66 on 400 x 200
    EXPECT_EQ(pdffix::pageCount(out("fit_single.pdf")), 1);
}

// A recorded run shows its message, hands on its outputs and writes its step;
// the step replayed in a new window gives the same form and the same sheets.
TEST_F(SingleCopyRun, RecordedStepReplaysToTheSameFormAndOutput)
{
    const QString script = dir + "/steps.sts";
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::run_mode = "n";
    SingleCopyWindow* w = window();
    type(w, "xg", "10");
    type(w, "left_margin", "5");
    ui::setChecked(w->top_down, true);
    type(w, "sh_wd", "420");
    type(w, "prt_wd", "420");
    const QString in = doc("rec.pdf", 4);
    Module1::files = {in};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Imposed PDF rec_single.pdf created.");
        w->do_action();
    }
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, QStringList{out("rec_single.pdf")});
    const auto recorded = kit::placedPages(out("rec_single.pdf"), 1);
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].rect.left(), 5);

    // Replay: the runner has read the name line; the window reads its items.
    QFile::remove(out("rec_single.pdf"));
    ASSERT_TRUE(Module1::script_file.open(script));
    EXPECT_EQ(Module1::script_file.readLine(), "single_copy");
    Module1::run_mode = "r";
    Module1::files = {in};
    windows.push_back(std::make_unique<SingleCopyWindow>());
    SingleCopyWindow* replay = windows.back().get();
    replay->Event_Open();
    for (const char* name : {"xg", "left_margin", "sh_wd", "prt_wd", "sh_ht", "prt_ht", "columns", "rows"})
        EXPECT_EQ(ui::control<QLineEdit>(replay, name)->text(), ui::control<QLineEdit>(w, name)->text())
            << name;
    for (const char* name : {"top_down", "duplex", "auto_rotate", "cut_marks", "place_template"})
        EXPECT_EQ(ui::control<QCheckBox>(replay, name)->isChecked(),
                  ui::control<QCheckBox>(w, name)->isChecked())
            << name;
    {
        ScriptedDialogs dialogs; // a replay shows no closing message
        replay->do_action();
    }
    EXPECT_EQ(Module1::files, QStringList{out("rec_single.pdf")});
    const auto replayed = kit::placedPages(out("rec_single.pdf"), 1);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        EXPECT_TRUE(kit::sameRect(replayed[i].rect, recorded[i].rect));
}

} // namespace
