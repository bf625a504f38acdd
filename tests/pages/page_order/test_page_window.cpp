// The page window: options and the controls they show, fill and focus; the
// page field's keys; the run's dispatch and messages; the script step.
#include "PagesFixture.h"
#include "pages/page_order/PageWindow.h"
#include "pages/page_order/PageWriter.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>

class PageWindowTest : public PagesTest
{
protected:
    PageWindow* open()
    {
        auto* w = new PageWindow;
        m_windows << w;
        w->show();
        w->Event_Open();
        return w;
    }
    static void choose(PageWindow* w, int option) { ui::setChecked(w->even_odd(option), true); }
};

TEST_F(PageWindowTest, OpensOnSelectPages)
{
    PageWindow* w = open();
    EXPECT_EQ(w->ex_index, 0);
    EXPECT_EQ(w->windowTitle(), "Document Pages");
    expectStates(w, {{"ex_pages", "", -1, 1},
                     {"back", "0", -1, 1},
                     {"last_page", nullptr, -1, 0},
                     {"sec_label", nullptr, -1, 0},
                     {"inter_pages", nullptr, -1, 0},
                     {"progress", nullptr, -1, 0},
                     {"Label13", "e.g. 1,5-7,10 or 1,3... or CP8 (CP8+8) to reorder 16 pages for 8 "
                                 "page section centre pin binding", -1, 1}});
    EXPECT_EQ(w->focusWidget(), w->ex_pages);
}

TEST_F(PageWindowTest, OptionsShowFillAndFocusTheirControls)
{
    PageWindow* w = open();
    type(w, "ex_pages", "1-3");
    choose(w, 5);
    expectStates(w, {{"ex_pages", "1-3", -1, 1}, {"Label13", "e.g. 1,5-7,10 or 1,3...", -1, 1}});
    choose(w, 4);
    expectStates(w, {{"ex_pages", "", -1, 0}, {"last_page", "0", -1, 1},
                     {"inter_pages", "2", 1, 1}, {"sec_label", nullptr, -1, 1}});
    EXPECT_EQ(w->focusWidget(), w->inter_pages);
    tick(w, "last_page", true);
    EXPECT_FALSE(w->inter_pages->isEnabled());
    choose(w, 7);
    expectStates(w, {{"last_page", "0", -1, 0}, {"inter_pages", "1", 1, 1}});
    choose(w, 8);
    expectStates(w, {{"back", "1", -1, 1}, {"ex_pages", "", -1, 0}});
    choose(w, 1);
    expectStates(w, {{"back", "1", -1, 0}, {"inter_pages", "1", -1, 0}});
    choose(w, 6);
    expectStates(w, {{"ex_pages", "", -1, 1}});
    EXPECT_TRUE(w->Label13->text().startsWith("30 (Split into 30 page files)"));
    choose(w, 0);
    expectStates(w, {{"back", "0", -1, 1}});
    EXPECT_EQ(w->ex_index, 0);
    tick(w, "back", true);
    choose(w, 0); // chosen again from code: its handler runs again
    expectStates(w, {{"back", "0"}});
    // Ticking back unticks last page.
    choose(w, 4);
    tick(w, "last_page", true);
    tick(w, "back", true);
    EXPECT_FALSE(w->last_page->isChecked());
}

TEST_F(PageWindowTest, ShortcutKeysReplaceThePageField)
{
    PageWindow* w = open();
    const struct
    {
        const char* key;
        const char* text;
    } keys[] = {{"c", "CP8+8"}, {"l", "PL"}, {"E", "O,E"}, {"P", "PL"}, {"o", "O,E"}, {"7", "O,E"}};
    for (const auto& k : keys) {
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString::fromLatin1(k.key));
        QApplication::sendEvent(w->ex_pages, &release);
        EXPECT_EQ(w->ex_pages->text(), QString::fromLatin1(k.text)) << k.key;
    }
}

TEST_F(PageWindowTest, TheStepTextIsExact)
{
    PageWindow* w = open();
    choose(w, 1);
    type(w, "inter_pages", "2");
    EXPECT_EQ(w->scriptLine(),
              "even_odd~0,1,0,0,0,0,0,0,0|ex_pages~|back~0|last_page~0|inter_pages~2|");
    choose(w, 0);
    type(w, "ex_pages", "1|3~5");
    EXPECT_EQ(w->scriptLine(),
              "even_odd~1,0,0,0,0,0,0,0,0|ex_pages~1 3 5|back~0|last_page~0|inter_pages~2|");
}

TEST_F(PageWindowTest, EachOptionReportsItsDocuments)
{
    PageWindow* w = open();
    const QString a = numbered("a.pdf", 6), b = numbered("b.pdf", 6);
    const struct
    {
        int option;
        const char* field;
        QStringList messages;
    } cases[] = {
        {1, "", {"a.pdf created with even pages.", "b.pdf created with even pages."}},
        // A refusal is one message: the writer's reason, then the window's words.
        {0, "", {"No pages to write for a.pdf.\nUnable to select pages in a.pdf",
                 "No pages to write for b.pdf.\nUnable to select pages in b.pdf"}},
        {0, "1-2", {"a_Selected created with selected pages.", "b_Selected created with selected pages."}},
        {0, "cp8", {"Pages should be in multiples of four\nUnable to reorder pages for Centre Pin binding.",
                    "Pages should be in multiples of four\nUnable to reorder pages for Centre Pin binding."}},
        {5, "9", {"Invalid page numbers.\nUnable to delete pages in a.pdf",
                  "Invalid page numbers.\nUnable to delete pages in b.pdf"}},
        {8, "", {"2 PDFs separated into B&W and Color pages.", "2 PDFs separated into B&W and Color pages."}},
    };
    for (const auto& c : cases) {
        choose(w, c.option);
        type(w, "ex_pages", c.field);
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        drop(w->action_button, {a, b});
        EXPECT_EQ(dialogs.messages(), c.messages) << c.option << " " << c.field;
        EXPECT_EQ(w->action_button->text(), "Extract PDF");
        EXPECT_TRUE(w->progress->isHidden());
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath("a_Black.pdf")));
    choose(w, 4);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("a.pdf created with interleaved pages.");
    drop(w->action_button, {a});
}

TEST_F(PageWindowTest, RecordedRunsHandOnOutputsAndWriteTheStep)
{
    PageWindow* w = open();
    const QString a = numbered("a.pdf", 4), bad = makeFile(dir, "bad.pdf", "%PDF-1.4 x");
    choose(w, 3);
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.\n"
                          "Unable to reverse pages in bad.pdf")
        .expectMessage("a.pdf created with pages in reverse order.");
    Module1::files = {bad, a};
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{bad, QDir(dir).filePath("a_Reverse.pdf")}));
    EXPECT_EQ(pagesOf(Module1::files[1]), (QList<int>{4, 3, 2, 1}));
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0); // the import is closed
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts),
              (QStringList{"page", "even_odd~0,0,0,1,0,0,0,0,0|ex_pages~|back~0|last_page~0|inter_pages~1|"}));
}

// A repaired input is written, and what the engine noted follows the
// option's message, for the selection, the split into files and the
// separation alike.
TEST_F(PageWindowTest, TheEnginesNotesFollowEachDocument)
{
    PageWindow* w = open();
    const QString a = QDir(dir).filePath("a.pdf");
    ASSERT_TRUE(pdffix::writeBrokenXrefPdf(a, {pdffix::PageSpec{}, pdffix::PageSpec{}}));
    const QString note = "\"" + a + "\" was damaged and has been repaired";
    const struct
    {
        int option;
        const char* field;
        const char* done;
    } cases[] = {
        {3, "", "a.pdf created with pages in reverse order."},
        {6, "1", "a.pdf split and saved as separated PDFs in a folder named 'Pages from a'"},
        {8, "", "a.pdf separated into B&W and Color pages."},
    };
    for (const auto& c : cases) {
        choose(w, c.option);
        type(w, "ex_pages", c.field);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.done).expectMessage(note);
        drop(w->action_button, {a});
    }
}
