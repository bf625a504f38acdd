// Starting an album job from the window: the run button's refusals, the
// questions of do_action in their order, the album name, the variables of the
// texts, the job as it starts, one job at a time.
#include "AlbumRunFixture.h"
#include "albums/run/RunHandlers.h"

#include <QComboBox>
#include <QProgressBar>

namespace {

class AlbumRun : public AlbumRunTest
{
protected:
    void SetUp() override
    {
        AlbumRunTest::SetUp();
        open();
    }
    // The name dialog's answer.
    static QVariantMap named(const QString& userInput) { return {{"user_input", userInput}}; }
};

} // namespace

TEST_F(AlbumRun, TheRunButtonRefusesBeforeAnythingStarts)
{
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please select IMAGES to convert");
        press("action_button");
    }
    build(true, "jpeg_pdf");
    useStandIns();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please select JPEGS to convert");
        press("action_button");
    }
    listRows(2);
    text("sh_wd", "330");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Invalid Sheet Size");
        press("action_button");
    }
    EXPECT_EQ(jobsSeen(), 0);
    EXPECT_FALSE(w->currentJob());
}

TEST_F(AlbumRun, RowsOrColumnsMakeACustomLayout)
{
    listRows(2);
    ui::setChecked(c<QCheckBox>("combine_jpegs"), false);
    text("columns", "3");
    ScriptedDialogs dialogs;
    dialogs.expectMessage("2 PDFs created.");
    press("action_button");
    ASSERT_TRUE(jobShown());
    EXPECT_TRUE(w->st.custom_layout);
    EXPECT_TRUE(lastJob().custom_layout);
    EXPECT_EQ(lastJob().album, "p1") << "without Combine Images: the first file's name";
}

TEST_F(AlbumRun, WarningsAreAskedFirstSingularAndPlural)
{
    const struct { QList<int> warned; const char* question; } cases[] = {
        {{1}, "There is one warning. Proceed ?"},
        {{0, 2}, "There are 2 warnings. Proceed ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        listRows(3, c.warned);
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, c.question); // "No": not even the duplex question
        EXPECT_FALSE(albums::do_action(*w));
        EXPECT_EQ(jobsSeen(), 0);
    }
}

TEST_F(AlbumRun, AnOddDuplexAlbumGetsABlankPageAndStops)
{
    listRows(7);
    ASSERT_TRUE(c<QCheckBox>("duplex")->isChecked());
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Number of pages are not even. Add blank page at the end ?")
        .expectMessage("Blank page added. Please check all Page Information and proceed");
    EXPECT_FALSE(albums::do_action(*w));
    EXPECT_EQ(total(), "8");
    EXPECT_EQ(row(7), (QStringList{"", "200.00", "300.00", "72", "1", "8", "200.00", "300.00", "72", "", ""}));
    EXPECT_EQ(Module1::files.size(), 8);
    EXPECT_EQ(Module1::files.last(), "");
    EXPECT_EQ(jobsSeen(), 0);
    EXPECT_FALSE(w->progress->isVisibleTo(w));

    // The second start finds an even count.
    dialogs.expectDialog("get_album_name", named("Wedding~~")).expectMessage("PDF Wedding.pdf created with 8 pages.");
    EXPECT_TRUE(albums::do_action(*w));
    ASSERT_TRUE(jobShown());
    EXPECT_EQ(lastJob().files.size(), 8);
}

TEST_F(AlbumRun, TheDuplexCountWithATransparentSheetAndWithNoPages)
{
    // Eight pages with the transparent sheet: seven after it, a blank wanted.
    listRows(8);
    ui::setChecked(c<QCheckBox>("trans"), true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Number of pages are not even. Add blank page at the end ?");
        EXPECT_FALSE(albums::do_action(*w));
    }
    // Duplex without the sheet and no pages: 0 is even, no question; the name
    // dialog cancelled starts nothing.
    ui::setChecked(c<QCheckBox>("trans"), false);
    list()->removeAllRows();
    albums::showPages(*w);
    ASSERT_EQ(total(), "0");
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", named(""));
    EXPECT_FALSE(albums::do_action(*w));
    EXPECT_EQ(jobsSeen(), 0);
    EXPECT_FALSE(w->currentJob());
    EXPECT_FALSE(w->thread_timer->isActive());
    EXPECT_FALSE(w->progress->isVisibleTo(w));
}

// An album name of three empty fields is a name: the job starts.
TEST_F(AlbumRun, EmptyNameFieldsStillStartTheJob)
{
    listRows(2);
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", named("~~")).expectMessage("PDF .pdf created with 2 pages.");
    EXPECT_TRUE(albums::do_action(*w));
    EXPECT_TRUE(w->thread_timer->isActive());
    ASSERT_TRUE(jobShown());
    EXPECT_EQ(jobsSeen(), 1);
    EXPECT_EQ(lastJob().album, "");
}

// The variables are asked per text, in order, and filled into the job only:
// the controls keep their markers, so the next job asks again.
TEST_F(AlbumRun, VariablesFillTheJobAndTheControlsKeepTheirMarkers)
{
    listRows(2);
    text("desc", "Bottom {event}^^^^^^^^");
    text("dp_textb", "For {client}");
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", named("Wedding~17~Ann"))
        .expectDialog("get_variables", {{"var_text_template", "Bottom Smith^^^^^^^^"}})
        .expectDialog("get_variables", {{"var_text_template", "For Ann"}})
        .expectMessage("PDF Wedding.pdf created with 2 pages.");
    EXPECT_TRUE(albums::do_action(*w));
    ASSERT_TRUE(jobShown());
    const QList<ScriptedDialogs::Call> calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[1].inputs.value("var_text_title"), "Data for Job Description");
    EXPECT_EQ(calls[1].inputs.value("var_text_template"), "Bottom {event}^^^^^^^^");
    EXPECT_EQ(calls[2].inputs.value("var_text_title"), "Data for Default Page Back");
    const albums::AlbumJob job = lastJob();
    EXPECT_EQ(job.m_desc, "Bottom Smith^^^^^^^^");
    EXPECT_EQ(job.m_dp_textf, c<QLineEdit>("dp_textf")->text()) << "no variable: not asked";
    EXPECT_EQ(job.m_dp_textb, "For Ann");
    EXPECT_EQ(job.album, "Wedding");
    EXPECT_EQ(job.order, "17");
    EXPECT_EQ(job.customer, "Ann");
    EXPECT_EQ(c<QLineEdit>("desc")->text(), "Bottom {event}^^^^^^^^");
    EXPECT_EQ(c<QLineEdit>("dp_textb")->text(), "For {client}");

    // Cancel in a variables dialog: the text keeps its variables, the job goes on.
    dialogs.expectDialog("get_album_name", named("Wedding~~"))
        .expectDialog("get_variables", {{"accepted", false}})
        .expectDialog("get_variables", {{"accepted", false}})
        .expectMessage("PDF Wedding.pdf created with 2 pages.");
    EXPECT_TRUE(albums::do_action(*w));
    ASSERT_TRUE(jobShown());
    EXPECT_EQ(lastJob().m_desc, "Bottom {event}^^^^^^^^");
}

TEST_F(AlbumRun, TheWriterFollowsTheDirectionAndTheRunButtonWaitsForTheJob)
{
    listRows(2);
    ui::setIndex(c<QComboBox>("hor_ver"), 1);
    ui::setIndex(c<QComboBox>("update_frequency"), 0);
    // A writer that waits until released.
    std::atomic<bool> release{false};
    w->setWriter("album_ver", [&release](const albums::AlbumJob&, PdfEngine&, albums::JobHooks&) {
        while (!release)
            QThread::msleep(2);
        return albums::AlbumResult{};
    });
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", named("A~~"));
    press("action_button");
    ASSERT_TRUE(w->currentJob());
    EXPECT_EQ(w->currentJob()->kind(), "album_ver");
    EXPECT_EQ(w->currentJob()->priority(), QThread::LowPriority) << "HIGH: the window updates often";
    EXPECT_EQ(w->progress->maximum(), 2);

    dialogs.expectMessage("An album job is already running.");
    press("action_button");
    EXPECT_TRUE(dialogs.allAnswered());
    release = true;
    dialogs.expectMessage("PDF  created with 0 of 2 pages.");
    ASSERT_TRUE(jobShown());
}

// The job: every option as typed or ticked, read the way the job reads it.
TEST_F(AlbumRun, TheJobTakesTheWindowAsItStands)
{
    listRows(3);
    ui::setChecked(c<QCheckBox>("duplex"), false);
    text("max_quality", "90.9");
    text("font_size", "12.5");
    text("gutter_x", "");
    text("select_pages", "2-3");
    ui::setChecked(c<QCheckBox>("separate_substrate"), true);
    auto* substrates = c<ui::CellList>("substrate_list");
    substrates->addRow({"A"});
    substrates->addRow({"B"});
    w->st.paper = {"A", "B"};
    auto* pages = c<ui::CellList>("var_list");
    for (const auto& [r, s] : {std::pair{0, "B"}, {1, "A"}, {2, "B"}})
        pages->setCell(r, 2, s);
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", named("W~~")).allowAnyMessages();
    EXPECT_TRUE(albums::do_action(*w));
    ASSERT_TRUE(jobShown());
    const albums::AlbumJob j = lastJob();
    EXPECT_EQ(j.m_max_quality, 90);
    EXPECT_EQ(j.m_font_size, 12.5);
    EXPECT_EQ(j.m_gutter_x, 0);
    EXPECT_EQ(j.m_select_pages_actual, "2-3");
    EXPECT_EQ(j.m_select_pages, ",2,3,");
    EXPECT_EQ(j.psel, (QStringList{"2 ", "1 3 "}));
    EXPECT_EQ(j.files, (QStringList{"/img/p1.jpg", "/img/p2.jpg", "/img/p3.jpg"}));
    EXPECT_EQ(j.m_width, (QList<double>{200, 200, 200}));
    EXPECT_EQ(j.total_pages, 3);
    EXPECT_EQ(j.pgo.size(), 4);
    EXPECT_EQ(j.m_v.value(1), (QStringList{"1", "2", "3"}));
}
