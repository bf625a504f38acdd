// The split window's run: messages, the hand-over of outputs to a script's
// next step, unit conversion before the writer, the script step both ways.
#include "PagesFixture.h"
#include "controls/measure.h"
#include "pages/split/SplitWindow.h"
#include "platform/ui/CellList.h"

#include <QRadioButton>
#include <QRegularExpression>

class SplitRunTest : public PagesTest
{
protected:
    SplitWindow* open()
    {
        auto* w = new SplitWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
};

TEST_F(SplitRunTest, OneDocumentOrSeveral)
{
    SplitWindow* w = open();
    const QString a = numbered("a.pdf", 2);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Split a_split.pdf file created.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("a_split.pdf")), 4);
    EXPECT_EQ(Module1::files, QStringList{a}); // interactive: the list keeps its inputs
    EXPECT_EQ(w->action_button->text(), "Split Pages");

    const QString b = numbered("b.pdf", 1), c = numbered("c.pdf", 1);
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("3 split files created.");
        drop(w->action_button, {a, b, c});
    }
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{QDir(dir).filePath("a_split.pdf"),
                                           QDir(dir).filePath("b_split.pdf"),
                                           QDir(dir).filePath("c_split.pdf")}));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]")).value(0), "split");
}

TEST_F(SplitRunTest, AFailedDocumentIsNamedAndNotCounted)
{
    SplitWindow* w = open();
    const QString good = numbered("good.pdf", 1);
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nrubbish");
    Module1::run_mode = "r";
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    Module1::files = {bad, good};
    w->do_action();
    EXPECT_EQ(Module1::files, (QStringList{bad, QDir(dir).filePath("good_split.pdf")}));
}

TEST_F(SplitRunTest, LengthsWithAUnitAreConvertedBeforeSplitting)
{
    SplitWindow* w = open();
    ui::setChecked(w->val_type_button(2), true);
    for (const char* t : {"2.5in", "20pt", "?"})
        w->parts->addRow({t});
    Module1::files = {numbered("a.pdf", 1)};
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    w->do_action();
    // The rest part stays a rest part for the next page, document and step.
    EXPECT_EQ(w->partTexts(), (QStringList{"63.50", "20pt", "?"}));
    EXPECT_TRUE(w->scriptLine().contains("|parts~63.50,20pt,?|"));
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0); // the import is closed
}

TEST_F(SplitRunTest, TheStepIsWrittenAndReplayedExactly)
{
    SplitWindow* w = open();
    ui::setChecked(w->hor_ver(1), true);
    type(w, "split_into", "3");
    w->parts->setCell(1, 0, "-1");
    type(w, "olap", "2");
    type(w, "desc", "[page] | ~");
    ui::setChecked(w->sides(3), true);
    type(w, "pg_no", "1-3");
    const QString line = "hor_ver~0,1|direction~0,1|val_type_button~1,0,0|parts~1,-1,1|cover~0|"
                         "olap~2|font_size~10|margin~5.00|desc~[page]    |sides~0,0,0,1|pg_no~1-3|"
                         "ignore_other_pages~0";
    EXPECT_EQ(w->scriptLine(), line);

    Module1::script_key = {"who"};
    Module1::script_var = {"Ann"};
    Module1::run_mode = "r";
    replayLine(QString(line).replace("desc~[page]    ", "desc~{who}"));
    SplitWindow* again = open();
    EXPECT_EQ(again->partTexts(), (QStringList{"1", "-1", "1"}));
    EXPECT_EQ(again->split_into->text(), "3");
    EXPECT_TRUE(again->hor_ver(1)->isChecked());
    EXPECT_TRUE(again->direction(1)->isChecked());
    EXPECT_TRUE(again->sides(3)->isChecked());
    expectStates(again, {{"pg_no", "1-3", 1}, {"desc", "Ann"}, {"olap", "2"}, {"cover", "0"}});
}

TEST_F(SplitRunTest, AReplayedLineMayLackItemsOrCarryOthers)
{
    Module1::run_mode = "r";
    replayLine("val_type_button~0,0,1|parts~100,?|other~5");
    SplitWindow* w = open();
    EXPECT_TRUE(w->val_type_button(2)->isChecked());
    EXPECT_EQ(w->partTexts(), (QStringList{"100", "?"}));
    expectStates(w, {{"cover", "0"}, {"font_size", "10"}});
}
