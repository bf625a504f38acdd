// Splitting a PDF into files from the page window: the groups each field
// gives, the files in "Pages from <name>", refusals that change nothing on
// disk, the question before an old folder goes, and the replayed page step.
#include "PagesFixture.h"
#include "pages/page_order/PageStep.h"
#include "pages/page_order/PageWindow.h"
#include "pages/page_order/SplitFiles.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QRadioButton>

using namespace page_order;

namespace {

class SplitFilesTest : public PagesTest
{
protected:
    PageWindow* open()
    {
        auto* w = new PageWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    // Runs option 6 on `in` with `field`; the messages shown.
    QStringList splitWith(const QString& in, const QString& field, ScriptedDialogs& dialogs)
    {
        PageWindow* w = open();
        ui::setChecked(w->even_odd(6), true);
        ui::setText(w->ex_pages, field);
        dialogs.allowAnyMessages();
        Module1::files = {in};
        w->do_action();
        return dialogs.messages();
    }
    // The files of a folder, by name.
    static QStringList filesIn(const QString& folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::System);
        names.sort();
        return names;
    }
};

struct FieldCase
{
    const char* field;
    QStringList files;   // "name:first page-last page" or the pages listed
    const char* refusal; // nullptr: split
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class SeventyFivePages : public SplitFilesTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SeventyFivePages, FilesAndMessages)
{
    const FieldCase& c = GetParam();
    const QString in = numbered("brochure.pdf", 75);
    ScriptedDialogs dialogs;
    const QStringList messages = splitWith(in, c.field, dialogs);
    const QString folder = QDir(dir).filePath("Pages from brochure");
    if (c.refusal) {
        // One message: the refusal, then the window's own words.
        EXPECT_EQ(messages, QStringList{QString(c.refusal) + "\nUnable to split pages in brochure.pdf"});
        EXPECT_FALSE(QFileInfo::exists(folder)); // checked before anything is made
        return;
    }
    EXPECT_EQ(messages, QStringList{"brochure.pdf split and saved as separated PDFs in a folder named "
                                    "'Pages from brochure'"});
    QStringList got;
    for (const QString& f : filesIn(folder)) {
        const QList<int> pages = pagesOf(QDir(folder).filePath(f));
        QString desc = f + ":";
        if (pages.size() > 3)
            desc += QString::number(pages.first()) + ".." + QString::number(pages.last()) + "/"
                    + QString::number(pages.size());
        else
            for (int p : pages)
                desc += QString::number(p) + " ";
        got << desc.trimmed();
    }
    EXPECT_EQ(got, c.files);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SeventyFivePages,
    ::testing::Values(
        FieldCase{"30", {"brochure_1-30.pdf:1..30/30", "brochure_31-60.pdf:31..60/30",
                         "brochure_61-75.pdf:61..75/15"}, nullptr},
        FieldCase{"100", {"brochure_1-75.pdf:1..75/75"}, nullptr},
        FieldCase{"5-10", {"brochure_1-5.pdf:1..5/5", "brochure_11-15.pdf:11..15/5",
                           "brochure_16-20.pdf:16..20/5", "brochure_21-25.pdf:21..25/5",
                           "brochure_26-30.pdf:26..30/5", "brochure_31-35.pdf:31..35/5",
                           "brochure_36-40.pdf:36..40/5", "brochure_41-45.pdf:41..45/5",
                           "brochure_46-50.pdf:46..50/5", "brochure_51-55.pdf:51..55/5",
                           "brochure_56-60.pdf:56..60/5", "brochure_6-10.pdf:6..10/5",
                           "brochure_61-65.pdf:61..65/5", "brochure_66-70.pdf:66..70/5",
                           "brochure_71-75.pdf:71..75/5"}, nullptr},
        FieldCase{"S3", {"brochure_1.pdf:1..73/25", "brochure_2.pdf:2..74/25", "brochure_3.pdf:3..75/25"}, nullptr},
        FieldCase{"1-1,5-7,70-75", {"brochure_1-1.pdf:1", "brochure_5-7.pdf:5 6 7",
                                    "brochure_70-75.pdf:70..75/6"}, nullptr},
        // Names come from the numbers: nothing typed after them reaches the path.
        FieldCase{"1-2/../../x,3-4", {"brochure_1-2.pdf:1 2", "brochure_3-4.pdf:3 4"}, nullptr},
        FieldCase{"1,5-7", {}, "Invalid page numbers."},
        FieldCase{"10-5,20-30", {}, "Invalid page numbers."},
        FieldCase{"1-10,70-80", {}, "Invalid page numbers."},
        FieldCase{"0-3,4-5", {}, "Invalid page numbers."},
        FieldCase{"1-3,,4-5", {}, "Invalid page numbers."},
        FieldCase{"S", {}, "Insufficient number of pages."},
        FieldCase{"S2", {}, "Insufficient number of pages."},
        FieldCase{"S-2", {}, "Insufficient number of pages."},
        FieldCase{"S100", {}, "Insufficient number of pages."},
        FieldCase{"", {}, "Please specify number of pages in each file"},
        FieldCase{"0.5", {}, "Please specify number of pages in each file"},
        FieldCase{"-5", {}, "Please specify number of pages in each file"}));

TEST_F(SplitFilesTest, SectionsAndOrientation)
{
    QString refusal;
    const QList<SplitGroup> s = splitGroups("s2", 10, {}, &refusal);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].pages, (QList<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(s[1].pages, (QList<int>{2, 4, 6, 8, 10}));

    pdffix::PageSpec square = sized(200, 200);
    pdffix::PageSpec turnedA4 = sized(595, 842);
    turnedA4.rotate = 90;
    pdffix::PageSpec narrowCrop = sized(300, 100); // judged by its media box
    narrowCrop.crop = pdffix::Box{0, 0, 0.5, 100};
    const QString in = write("mixed.pdf", {sized(100, 200), square, turnedA4, narrowCrop});
    ScriptedDialogs dialogs;
    splitWith(in, "pl", dialogs);
    const QString folder = QDir(dir).filePath("Pages from mixed");
    EXPECT_EQ(filesIn(folder), (QStringList{"mixed_Landscape.pdf", "mixed_Portrait.pdf"}));
    EXPECT_EQ(pdffix::pageCount(QDir(folder).filePath("mixed_Portrait.pdf")), 2);
    EXPECT_EQ(pdffix::pageCount(QDir(folder).filePath("mixed_Landscape.pdf")), 2);
    EXPECT_EQ(pdffix::pageRotate(QDir(folder).filePath("mixed_Landscape.pdf"), 1), 90);

    const QString portrait = write("upright.pdf", {sized(100, 200)});
    ScriptedDialogs again;
    splitWith(portrait, "PL", again);
    EXPECT_EQ(filesIn(QDir(dir).filePath("Pages from upright")), QStringList{"upright_Portrait.pdf"});
}

TEST_F(SplitFilesTest, AnOldFolderGoesOnlyAfterYes)
{
    const QString in = numbered("a.pdf", 4);
    const QString folder = QDir(dir).filePath("Pages from a");
    QDir().mkpath(folder);
    makeFile(folder, "old.txt", "keep");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Over write " + folder + " ?").expectMessage("Unable to split pages in a.pdf");
        PageWindow* w = open();
        ui::setChecked(w->even_odd(6), true);
        ui::setText(w->ex_pages, "2");
        Module1::files = {in};
        w->do_action();
    }
    EXPECT_EQ(filesIn(folder), QStringList{"old.txt"});
    {
        // A refused field asks nothing and leaves the folder as it was.
        ScriptedDialogs dialogs;
        EXPECT_EQ(splitWith(in, "9-9,1-1", dialogs),
                  QStringList{"Invalid page numbers.\nUnable to split pages in a.pdf"});
    }
    EXPECT_EQ(filesIn(folder), QStringList{"old.txt"});
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Over write " + folder + " ?");
        splitWith(in, "2", dialogs);
    }
    EXPECT_EQ(filesIn(folder), (QStringList{"a_1-2.pdf", "a_3-4.pdf"}));
}

TEST_F(SplitFilesTest, AFolderLinkIsReplacedNotFollowed)
{
    const QString in = numbered("a.pdf", 2);
    const QString elsewhere = testenv::freshFolder("elsewhere");
    makeFile(elsewhere, "precious.txt", "keep");
    const QString folder = QDir(dir).filePath("Pages from a");
    ASSERT_TRUE(QFile::link(elsewhere, folder));
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true);
    splitWith(in, "1", dialogs);
    EXPECT_EQ(filesIn(elsewhere), QStringList{"precious.txt"});
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_EQ(filesIn(folder), (QStringList{"a_1-1.pdf", "a_2-2.pdf"}));
}

TEST_F(SplitFilesTest, ReplayedPageStepRunsHandlersInLineOrder)
{
    PageWindow* w = open();
    Module1::script_key = {"pages"};
    Module1::script_var = {"4-6"};
    // Interleave clears last_page and fills Sections: the later items win.
    apply_page_step(*w, "even_odd~0,0,0,0,1,0,0,0,0|ex_pages~1,{pages},{nope}|back~1|last_page~1|"
                        "inter_pages~3~x|");
    EXPECT_EQ(w->ex_index, 4);
    EXPECT_EQ(w->ex_pages->text(), "1,4-6,");
    EXPECT_TRUE(w->back->isChecked());
    EXPECT_TRUE(w->last_page->isChecked());
    EXPECT_FALSE(w->inter_pages->isEnabled()); // last_page's handler ran
    EXPECT_EQ(w->inter_pages->text(), "3");

    // Keys in capitals; flags are not searched for variables; extra flags are skipped.
    apply_page_step(*w, "EVEN_ODD~0,0,0,0,0,0,1,0,0,1,1|Ex_Pages~S2|");
    EXPECT_EQ(w->ex_index, 6);
    EXPECT_EQ(w->ex_pages->text(), "S2");
    apply_page_step(*w, "even_odd~{one}|");
    EXPECT_EQ(w->ex_index, 6);
    // Choosing the chosen option runs it again.
    apply_page_step(*w, "even_odd~0,0,0,0,0,0,1,0,0|");
    EXPECT_EQ(w->ex_pages->text(), "");
}

TEST_F(SplitFilesTest, AReplayedSplitKeepsItsInputForTheNextStep)
{
    Module1::run_mode = "r";
    replayLine("even_odd~0,0,0,0,0,0,1,0,0|ex_pages~S2|back~0|last_page~0|inter_pages~2|");
    const QString in = numbered("a.pdf", 4);
    Module1::files = {in};
    PageWindow* w = open();
    EXPECT_EQ(w->ex_index, 6);
    EXPECT_EQ(w->ex_pages->text(), "S2");
    ScriptedDialogs dialogs; // no message while replaying
    w->do_action();
    EXPECT_EQ(Module1::files, QStringList{in});
    EXPECT_EQ(filesIn(QDir(dir).filePath("Pages from a")), (QStringList{"a_1.pdf", "a_2.pdf"}));
}

} // namespace
