// The folded-signature window's run over its documents, the "Last" run, the
// recorded step and its replay.
#include "FormTest.h"
#include "ImposeKit.h"

#include "app/FileTypes1.h"
#include "impose/signature/SignatureWindow.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/TextStreams.h"

#include <QProgressBar>
#include <QTextEdit>

namespace {

class SignatureRunTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        FileTypes1::_Initialize();
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder("signature_run");
    }
    SignatureWindow* open()
    {
        auto* w = new SignatureWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString doc(const QString& name, int pages = 8)
    {
        const QString p = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(p, kit::samePages(pages, 200, 100)));
        return p;
    }
    // Starts recording into a file; the recorded text comes from recorded().
    void record()
    {
        Module1::run_mode = "n";
        scriptPath = dir + "/script.txt";
        ASSERT_TRUE(Module1::script_file_out.create(scriptPath));
        Module1::script_file_out.setLineEnd("\n");
    }
    QString recorded()
    {
        Module1::script_file_out.close();
        QFile f(scriptPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString out(const QString& in) { return QString(in).replace(".pdf", "_signature.pdf"); }
    QString dir, scriptPath;
};

TEST_F(SignatureRunTest, OneDocumentIsReportedAndTheButtonRests)
{
    SignatureWindow* w = open();
    const QString in = doc("book.pdf");
    Module1::files = {in};
    ScriptedDialogs d;
    d.expectMessage("Imposed file book_signature.pdf created.");
    w->do_action();
    EXPECT_EQ(pdffix::pageCount(out(in)), 2);
    EXPECT_EQ(w->action_button->text(), "Impose Folded Signatures");
    EXPECT_FALSE(w->progress->isVisible());
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_EQ(Module1::files, QStringList{in});
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0) << "the import is closed";
}

TEST_F(SignatureRunTest, AFailingDocumentStopsTheRunWithItsImportClosed)
{
    SignatureWindow* w = open();
    const QStringList docs = {doc("a.pdf"), dir + "/missing.pdf", doc("c.pdf")};
    record();
    Module1::files = docs;
    {
        ScriptedDialogs d;
        d.expectMessage("Unable to open missing.pdf: it cannot be read.");
        w->do_action();
    }
    EXPECT_TRUE(QFile::exists(out(docs[0])));
    EXPECT_FALSE(QFile::exists(out(docs[2])));
    EXPECT_EQ(Module1::files, QStringList({out(docs[0]), docs[1], docs[2]}));
    EXPECT_EQ(w->action_button->text(), "Impose Folded Signatures");
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0);
    EXPECT_EQ(recorded(), "") << "no step for a run that stopped";
}

TEST_F(SignatureRunTest, RecordedRunHandsOnTheOutputsAndWritesOneStep)
{
    SignatureWindow* w = open();
    const QStringList docs = {doc("a.pdf"), doc("b.pdf"), doc("c.pdf")};
    w->copy_to_custom->click();
    ui::setText(w->custom, "1 2 3 4\r\n5 6 7 8\r");
    ui::setText(w->job_desc, "Job [page]");
    record();
    Module1::files = docs;
    {
        ScriptedDialogs d;
        d.expectMessage("3 files imposed.");
        w->do_action();
    }
    EXPECT_EQ(Module1::files, QStringList({out(docs[0]), out(docs[1]), out(docs[2])}));
    const QString step = recorded();
    EXPECT_EQ(step,
              "signature\n"
              "plate_names~0|set_names~1|sh_wd~|sh_ht~|prt_wd~315.00|prt_ht~450.00|bleed~0.00|"
              "bleed_length~1.00|bleed_offset~1.00|cut_color_picker~0|cut_mark_color~None|"
              "sec_color_picker~0|sec_color~None|draw_sheet~0|signature_type~0|sides~2|rows~2|"
              "columns~2|sec_pages~8|last_section~0|odd_section~|custom~1 2 3 4^5 6 7 8^|h_gap~0|"
              "v_gap~0|align_gripper~0|r_mark~0|r_offset~3.00|top_strip~0|job_desc~Job [page]|"
              "job_desc_size~6|plate_desc~|plate_desc_size~36|cut_marks~1|inner~1|pageno~0|"
              "sec_width~3.00,12.00,F|side_lay~0|add_blanks~0|\n");
    EXPECT_EQ(step.section('\n', 1, 1).count('|'), 38);

    // Replayed into a fresh window, the step gives every control back.
    Module1::run_mode = "r";
    Module1::files.clear();
    replayLine(step.section('\n', 1, 1));
    SignatureWindow* again = open();
    for (const char* key : {"plate_names", "set_names", "sh_wd", "prt_wd", "bleed_length",
                            "cut_color_picker", "cut_mark_color", "signature_type", "sides",
                            "rows", "columns", "sec_pages", "h_gap", "r_offset", "job_desc",
                            "job_desc_size", "plate_desc_size", "cut_marks", "inner",
                            "sec_width", "add_blanks"})
        EXPECT_EQ(stateOf(again, key), stateOf(w, key)) << key;
    EXPECT_EQ(again->custom->toPlainText(), "1 2 3 4\n5 6 7 8\n");
}

TEST_F(SignatureRunTest, ReplayedRunShowsNoMessageAndHandsOnTheOutputs)
{
    SignatureWindow* w = open();
    const QStringList docs = {doc("a.pdf"), doc("b.pdf")};
    Module1::run_mode = "r";
    Module1::files = docs;
    ScriptedDialogs d;
    w->do_action();
    EXPECT_EQ(Module1::files, QStringList({out(docs[0]), out(docs[1])}));
}

TEST_F(SignatureRunTest, TheLastSectionNeedsAFullRunOfTheSameDocument)
{
    SignatureWindow* w = open();
    const QString book = doc("book.pdf", 10), other = doc("other.pdf", 10);
    ui::setText(w->odd_section, "M");
    Module1::files = {book};
    ui::setChecked(w->last_section, true);
    {
        ScriptedDialogs d;
        d.expectMessage("No odd section of book.pdf has been left out yet. Impose the whole "
                        "file first, then its last section.");
        w->do_action();
    }
    EXPECT_FALSE(QFile::exists(dir + "/book_last_signature.pdf"));
    ui::setChecked(w->last_section, false);
    {
        ScriptedDialogs d;
        d.expectMessage("Warning : 2 pages in Section number 1");
        d.expectMessage("Imposed file book_signature.pdf created.");
        w->do_action();
    }
    EXPECT_EQ(w->last_sec_start, 0);
    ui::setChecked(w->last_section, true);
    {
        ScriptedDialogs d;
        d.expectMessage("Imposed file book_last_signature.pdf created.");
        w->do_action();
    }
    // "8 Portrait": the first side holds pages 1, 4, 8 and 5 of the section.
    EXPECT_EQ(kit::sourcePages(dir + "/book_last_signature.pdf", 1), (std::vector<int>{1}));
    EXPECT_EQ(kit::sourcePages(dir + "/book_last_signature.pdf", 2), (std::vector<int>{2}));
    Module1::files = {other};
    ScriptedDialogs d;
    d.expectMessage("No odd section of other.pdf has been left out yet. Impose the whole file "
                    "first, then its last section.");
    w->do_action();
}

TEST_F(SignatureRunTest, SheetPresetsEndWithNoneAndFillTheSheetFields)
{
    addSheetPreset("A", {"A:type:sheet", "A:pref_unit:in", "A:sh_wd:20", "A:sh_ht:28",
                         "A:cut_mark_color:Red"});
    addSheetPreset("B", {"B:type:sheet", "B:sh_wd:20", "B:pref_unit:in", "B:sh_ht:28"});
    addSheetPreset("C", {"C:type:sheet"});
    SignatureWindow* w = open();
    QStringList rows;
    for (int i = 0; i < w->set_names->count(); ++i)
        rows << w->set_names->itemText(i);
    EXPECT_EQ(rows, QStringList({"Custom", "A", "B", "C", "None"}));
    EXPECT_EQ(w->set_names->currentIndex(), 4);
    EXPECT_EQ(w->plate_names->count(), 1);
    choose(w, "set_names", "A");
    expectStates(w, {{"sh_wd", "508.00"}, {"sh_ht", "711.20"}, {"bleed", "0.00"},
                     {"cut_color_picker", "Red"}, {"cut_mark_color", "0 1 1 0"}});
    choose(w, "set_names", "B");
    expectStates(w, {{"sh_wd", "20.00"}, {"sh_ht", "711.20"}});
    // "Custom" in a window opened in inches.
    Module1::pref_unit = "in";
    SignatureWindow* inches = open();
    choose(inches, "set_names", "Custom");
    expectStates(inches, {{"sh_wd", "12.60"}, {"sh_ht", "18.70"}, {"bleed", "0.00"},
                          {"bleed_length", "0.04"}, {"bleed_offset", "0.04"},
                          {"cut_mark_color", "0 0 0 1"}});
}

} // namespace
