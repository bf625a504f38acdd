// The folded-signature window: its state when built and when opened, the
// template choice and the grid hint, template files and the join export, the
// sheet, plate, gap and description controls, the run button and replay.
#include "FormTest.h"

#include "app/FileTypes1.h"
#include "impose/ImposeWindows.h"
#include "impose/signature/SignatureWindow.h"
#include "app/Module1_text.h"
#include "controls/measure.h"
#include "platform/ui/TextStreams.h"

#include <QTextEdit>

namespace {

// Remembers the name each save dialog proposes.
class NamingDialogs : public ScriptedDialogs
{
public:
    QString saveFile(const QString& title, const QString& prompt, const QString& proposedName,
                     const QString& filter, const QString& startFolder,
                     const QStringList& captions) override
    {
        proposed << proposedName;
        return ScriptedDialogs::saveFile(title, prompt, proposedName, filter, startFolder, captions);
    }
    QStringList proposed;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SignatureTest : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        FileTypes1::_Initialize();
        m_dir = testenv::freshFolder("signature");
    }
    SignatureWindow* built()
    {
        auto* w = new SignatureWindow;
        m_windows << w;
        return w;
    }
    SignatureWindow* open()
    {
        SignatureWindow* w = built();
        w->Event_Open();
        return w;
    }
    QString grid(SignatureWindow* w) { return w->custom->toPlainText(); }
    QString m_dir;
};

} // namespace

TEST_F(SignatureTest, BuiltWindowBeforeOpening)
{
    SignatureWindow* w = built();
    EXPECT_EQ(w->windowTitle(), "Folded Signatures");
    EXPECT_EQ(w->minimumSize(), QSize(900, 600));
    EXPECT_EQ(w->maximumSize(), QSize(900, 600));
    expectStates(w, {{"cut_marks", "1"}, {"inner", "1"}, {"pageno", "0"}, {"side_lay", "0"},
                     {"align_gripper", "0"}, {"last_section", "0"}, {"add_blanks", "0"},
                     {"sh_wd", "320.00", 0}, {"sh_ht", "475.00", 0}, {"join_button", nullptr, -1, 0},
                     {"prt_wd", nullptr, -1, 0}, {"unit", nullptr, -1, 0},
                     {"cut_mark_color", "0 0 0 1", -1, 0}, {"sec_color", nullptr, -1, 0},
                     {"script_button", "SCRIPT", -1, 1}});
    for (QComboBox* p : {w->signature_type, w->set_names, w->plate_names})
        EXPECT_EQ(p->count(), 0);
    for (QLineEdit* f : {w->sides, w->rows, w->columns, w->sec_pages}) {
        EXPECT_TRUE(f->text().isEmpty());
        EXPECT_TRUE(f->isReadOnly());
    }
    EXPECT_TRUE(w->custom->isReadOnly());
    EXPECT_TRUE(w->template_->isHidden());
    EXPECT_EQ(Module1::split_line(w->template_->toPlainText()).size(), 115);
}

TEST_F(SignatureTest, OpenedWindowShowsEightPortraitAndNoSheet)
{
    for (const auto& [unit, offset, marks] :
         std::vector<std::tuple<QString, QString, QString>>{{"mm", "3.00", "3.00,12.00,F"},
                                                            {"in", "0.12", "0.12,0.47,F"}}) {
        Module1::pref_unit = unit;
        SignatureWindow* w = open();
        expectStates(w, {{"signature_type", "8 Portrait"}, {"set_names", "None"},
                         {"plate_names", "None"}, {"sh_wd", "", 0}, {"sh_ht", "", 0},
                         {"r_offset", offset.toUtf8().constData()},
                         {"sec_width", marks.toUtf8().constData()}, {"sec_color", "None"},
                         {"cut_mark_color", "None"}, {"join_button", nullptr, -1, 1},
                         {"progress", nullptr, -1, 0}, {"side_lay", "0", 0},
                         {"align_gripper", "0", 0}, {"plate_desc", "", 0},
                         {"copyright_label", "Notice line"}});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->unit_label.at(i)->text(), unit);
        EXPECT_EQ(w->page_order_help_label->font().pixelSize(), 9);
        EXPECT_EQ(w->signature_type->count(), 25);
        EXPECT_EQ(w->signature_type->itemText(0), "Custom");
    }
}

TEST_F(SignatureTest, ChoosingTemplatesFillsFieldsAndGrid)
{
    SignatureWindow* w = open();
    expectStates(w, {{"sides", "2"}, {"rows", "2"}, {"columns", "2"}, {"sec_pages", "8"},
                     {"h_gap", "0"}, {"v_gap", "0"}, {"align_gripper", "0"},
                     {"load_from", nullptr, 0}, {"save_as", nullptr, 1},
                     {"copy_to_custom", nullptr, -1, 1}, {"page_order_label", nullptr, -1, 0},
                     {"page_order_help_label", nullptr, -1, 0}});
    EXPECT_EQ(grid(w), "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90");
    EXPECT_TRUE(w->rotatepage);
    EXPECT_TRUE(w->custom->isHidden());
    EXPECT_TRUE(w->sides->isReadOnly());
    EXPECT_FALSE(w->sec_pages->isReadOnly());
    EXPECT_EQ(w->sheet, 2);

    choose(w, "signature_type", "16 Portrait");
    EXPECT_EQ(grid(w).section('\n', 0, 0), "4 13 16 1 5r180 12r180 9r180 8r180");
    EXPECT_FALSE(w->rotatepage);
    choose(w, "signature_type", "2 Spreads (Tumble)");
    expectStates(w, {{"sides", "1"}, {"rows", "2"}, {"columns", "1"}, {"sec_pages", "2"}});
    EXPECT_EQ(grid(w), "1 2R180");

    // "Copy to Custom" keeps the template to edit; the hint waits for a change.
    choose(w, "signature_type", "8 Portrait");
    w->copy_to_custom->click();
    expectStates(w, {{"signature_type", "Custom"}, {"sides", "2"}, {"sec_pages", "8"},
                     {"load_from", nullptr, 1}, {"copy_to_custom", nullptr, -1, 0},
                     {"page_order_help_label", "One line per side", -1, 1}});
    EXPECT_EQ(grid(w), "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90");
    EXPECT_FALSE(w->sides->isReadOnly());
    EXPECT_FALSE(w->custom->isReadOnly());
    EXPECT_TRUE(w->rotatepage);
    type(w, "columns", "4");
    EXPECT_EQ(w->page_order_help_label->text(), "2 lines with 8 entries each separated by space");
    type(w, "odd_section", "M");
    EXPECT_EQ(w->page_order_help_label->text(), "2 lines with 8 entries each separated by space");

    // "Custom" chosen after a template starts empty, gaps kept.
    choose(w, "signature_type", "8 Landscape");
    choose(w, "signature_type", "Custom");
    expectStates(w, {{"sides", ""}, {"rows", ""}, {"columns", ""}, {"sec_pages", ""},
                     {"h_gap", "0"}, {"v_gap", "0"}, {"page_order_help_label", "One line per side"}});
    EXPECT_TRUE(grid(w).isEmpty());
}

TEST_F(SignatureTest, GapsSetTheJobDescriptionSize)
{
    SignatureWindow* w = open();
    const std::vector<std::pair<QString, QString>> cases = {
        {"1", "2"}, {"3", "4"}, {"4", "5"}, {"5", "6"}, {"20", "6"},
        {"", "6"},  {"0", "6"}, {"-3", "6"}, {"abc", "6"}, {"12pt", "6"},
    };
    for (const auto& [gap, size] : cases) {
        type(w, "h_gap", gap);
        EXPECT_EQ(w->job_desc_size->text(), size) << gap.toStdString();
    }
    EXPECT_EQ(w->h_gap->text(), "12pt");
    Module1::pref_unit = "in";
    type(w, "v_gap", "3mm");
    EXPECT_EQ(w->v_gap->text(), "0.12");
    EXPECT_EQ(w->job_desc_size->text(), "4");
}

TEST_F(SignatureTest, SheetPresetSwitchAndPlate)
{
    addPlatePreset("SM74", {"SM74:pref_unit:mm", "SM74:pl_wd:605", "SM74:pl_ht:745"});
    addSheetPreset("SRA3", {"SRA3:pref_unit:mm", "SRA3:sh_wd:320", "SRA3:sh_ht:450",
                            "SRA3:prt_wd:310", "SRA3:prt_ht:440"});
    SignatureWindow* w = open();
    choose(w, "set_names", "Custom");
    expectStates(w, {{"sh_wd", "320.00", 1}, {"sh_ht", "475.00", 1}, {"prt_wd", "315.00"},
                     {"cut_mark_color", "0 0 0 1"}});
    w->BevelButton1->click();
    expectStates(w, {{"sh_wd", "475.00"}, {"sh_ht", "320.00"}, {"prt_wd", "450.00"},
                     {"prt_ht", "315.00"}});
    choose(w, "set_names", "None");
    expectStates(w, {{"sh_wd", "", 0}, {"sh_ht", "", 0}, {"prt_wd", "450.00"}});

    // The user emptying both fields of a preset goes back to "Custom", whose
    // values come in at once; the print size follows the field edited.
    choose(w, "set_names", "SRA3");
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "450.00"}, {"prt_ht", "440.00"}});
    for (QLineEdit* f : {static_cast<QLineEdit*>(w->sh_wd), static_cast<QLineEdit*>(w->sh_ht)}) {
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
    }
    expectStates(w, {{"set_names", "Custom"}, {"sh_wd", "320.00"}, {"sh_ht", "475.00"},
                     {"prt_wd", "315.00"}, {"prt_ht", "475.00"}});

    tick(w, "r_mark", false);
    choose(w, "plate_names", "SM74");
    expectStates(w, {{"plate_label", "605.00x745.00"}, {"r_mark", "1"}, {"side_lay", "1", 1},
                     {"align_gripper", "1", 1}, {"plate_desc", nullptr, 1}});
    choose(w, "plate_names", "None");
    expectStates(w, {{"plate_label", ""}, {"r_mark", "1"}, {"side_lay", "0", 0},
                     {"align_gripper", "0", 0}, {"plate_desc", "", 0}});
}

TEST_F(SignatureTest, TemplateFileRoundTrip)
{
    SignatureWindow* w = open();
    w->copy_to_custom->click();
    type(w, "sec_pages", "");
    type(w, "columns", "4");
    ui::setText(w->custom, "1 2\t3 4\n\n5 r180  6 7 8");
    const QString path = m_dir + "/my.template.txt";
    {
        ScriptedDialogs d;
        d.expectSaveFile({}, "Save Signature Template"); // cancelled
        w->save_as->click();
        EXPECT_TRUE(w->sec_pages->text().isEmpty());
        d.expectSaveFile(path, "Save Signature Template");
        w->save_as->click();
    }
    EXPECT_EQ(w->sec_pages->text(), "8");
    EXPECT_EQ(readAll(path), "name~my\n2 2 4 8 0 0 0\n1 2 3 4\r5R180 6 7 8\n");

    choose(w, "signature_type", "Custom");
    ScriptedDialogs d;
    d.expectOpenFiles({path}, "Load Signature Template");
    w->load_from->click();
    expectStates(w, {{"sides", "2"}, {"rows", "2"}, {"columns", "4"}, {"sec_pages", "8"},
                     {"h_gap", "0"}, {"v_gap", "0"}, {"align_gripper", "0"},
                     {"page_order_help_label", "2 lines with 8 entries each separated by space"}});
    EXPECT_EQ(grid(w), "1 2 3 4\n5R180 6 7 8");
}

TEST_F(SignatureTest, TemplateFilesThatCannotBeUsedChangeNothing)
{
    SignatureWindow* w = open();
    w->copy_to_custom->click();
    const QString several = m_dir + "/several.txt";
    {
        QFile f(several);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("name~a\n1 1 2 2 0 0 0\n1 2\nname~b\n1 1 2 2 0 0 0\n2 1\n");
    }
    struct Case
    {
        QString file;
        QString message;
    };
    for (const Case& c : {Case{several, "The file holds more than one signature template."},
                          Case{m_dir + "/missing.txt", "Unable to read missing.txt."}}) {
        ScriptedDialogs d;
        d.expectOpenFiles({c.file});
        d.expectMessage(c.message);
        w->load_from->click();
        expectStates(w, {{"sides", "2"}, {"columns", "2"}});
        EXPECT_EQ(grid(w), "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90");
    }
    // A file that cannot be written: a message, the window as it was.
    type(w, "sec_pages", "");
    ScriptedDialogs d;
    d.expectSaveFile(m_dir + "/no/such/folder/t.txt");
    d.expectMessage("Unable to save t.txt.");
    w->save_as->click();
    EXPECT_TRUE(w->sec_pages->text().isEmpty());
}

TEST_F(SignatureTest, JoinExportOfTheShownTemplate)
{
    SignatureWindow* w = open();
    const QString path = m_dir + "/join.txt";
    NamingDialogs d;
    d.expectSaveFile(path);
    w->join_button->click();
    EXPECT_EQ(d.proposed, QStringList{"8 Portrait_join.txt"});
    EXPECT_EQ(readAll(path), "1R270,4R90,^,8R270,5R90;3R270,2R90,^,6R270,7R90...");

    // A typed grid with CR LF ends exports like LF.
    w->copy_to_custom->click();
    ui::setText(w->custom, "1 2 3 4\r\n5 6 7 8");
    d.expectSaveFile(path);
    w->join_button->click();
    EXPECT_EQ(d.proposed.last(), "Custom_join.txt");
    EXPECT_EQ(readAll(path), "1,2,^,3,4;5,6,^,7,8...");

    type(w, "sides", "100000");
    type(w, "rows", "100");
    d.expectMessage("The template has too many cells to save as a join.");
    w->join_button->click();
}

TEST_F(SignatureTest, DescriptionsSavedAndLoaded)
{
    addPlatePreset("P", {"P:pl_wd:500", "P:pl_ht:700"});
    SignatureWindow* w = open();
    choose(w, "plate_names", "P");
    type(w, "job_desc", "Job [filename]");
    type(w, "plate_desc", "Plate [pagefb]");
    {
        ScriptedDialogs d;
        w->PushButton6->click();
    }
    EXPECT_EQ(readAll(Module1::plate_desc_folder), "Job [filename]|Plate [pagefb]");
    type(w, "job_desc", "");
    type(w, "plate_desc", "");
    {
        ScriptedDialogs d;
        w->PushButton7->click();
    }
    expectStates(w, {{"job_desc", "Job [filename]"}, {"plate_desc", "Plate [pagefb]"}});
    // No plate: only the job description comes back.
    choose(w, "plate_names", "None");
    type(w, "job_desc", "");
    ScriptedDialogs d;
    w->PushButton7->click();
    expectStates(w, {{"job_desc", "Job [filename]"}, {"plate_desc", ""}});
}

TEST_F(SignatureTest, RunChecksSheetSizeBeforeTheWriter)
{
    SignatureWindow* w = open();
    Module1::files = {"a.pdf"};
    choose(w, "set_names", "Custom");
    type(w, "sh_ht", "0");
    {
        ScriptedDialogs d;
        d.expectMessage("Please specify Sheet size");
        w->do_action();
    }
    choose(w, "set_names", "None"); // no sheet at all passes
    w->copy_to_custom->click();
    ui::setText(w->custom, "1 2r90");
    w->rotatepage = false;
    ScriptedDialogs d;
    d.expectMessage("Unable to open a.pdf: it cannot be read.");
    w->do_action();
    EXPECT_TRUE(w->rotatepage);
}

TEST_F(SignatureTest, ReplayedStepOverridesTheTemplateChoice)
{
    Module1::run_mode = "r";
    replayLine("plate_names~0|set_names~0|signature_type~5|sec_pages~32|custom~1 2^3 4|"
               "h_gap~1|Section~2.00,10.00,F|ALIGN_GRIPPER~1|cut_color_picker~99|job_desc~{x}");
    SignatureWindow* w = open();
    expectStates(w, {{"signature_type", "16 Portrait"}, {"sides", "2"}, {"sec_pages", "32"},
                     {"set_names", "Custom"}, {"sh_wd", "320.00"}, {"h_gap", "1"},
                     {"job_desc_size", "2"}, {"sec_width", "2.00,10.00,F"},
                     {"align_gripper", "1"}, {"cut_color_picker", "Black"}, {"job_desc", ""}});
    EXPECT_EQ(grid(w), "1 2\n3 4");
}

TEST_F(SignatureTest, OpeningFromTheMainWindowAndClosing)
{
    registerImposeWindows();
    ASSERT_TRUE(ui::windowAvailable("signature"));
    Module1::openwindows = {"signature"};
    SignatureWindow* w = signature();
    m_windows << w;
    ASSERT_NE(w, nullptr);
    w->show();
    choose(w, "unit", "in");
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_EQ(w->unit->currentIndex(), 0);
    w->close();
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(SignatureTest, CaptionsFitTheirControls)
{
    SignatureWindow* w = open();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString text;
        int room = c->width();
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* b = qobject_cast<QCheckBox*>(c)) {
            text = b->text();
            room -= 22; // the box itself
        } else if (auto* b = qobject_cast<QPushButton*>(c))
            text = b->text();
        if (text.isEmpty() || c->objectName() == "copyright_label")
            continue;
        EXPECT_LE(c->fontMetrics().horizontalAdvance(text.remove('&')), room)
            << c->objectName().toStdString();
    }
}

TEST_F(SignatureTest, DroppedOrChosenDocumentsReachTheRun)
{
    SignatureWindow* w = open();
    const QStringList docs = {makeFile(m_dir, "a.pdf"), makeFile(m_dir, "B.PDF"),
                              makeFile(m_dir, "c.pdf")};
    {
        ScriptedDialogs d;
        d.expectMessage("Unable to open a.pdf: it is damaged, empty or not a PDF file.");
        drop(w->action_button, docs);
        EXPECT_EQ(Module1::files, docs);
    }
    ScriptedDialogs d;
    d.expectOpenFiles({}, "Select PDF files to be modified"); // cancelled: nothing changes
    w->action_button->click();
    EXPECT_EQ(Module1::files, docs);
    d.expectOpenFiles({docs[1]}, "Select PDF files to be modified");
    d.expectMessage("Unable to open B.PDF: it is damaged, empty or not a PDF file.");
    w->action_button->click();
    EXPECT_EQ(Module1::files, QStringList{docs[1]});
}
