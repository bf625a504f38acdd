#include "AppFixture.h"

#include "app/Startup.h"

#include "ScriptedDialogs.h"

#include "platform/ui/TextStreams.h"

#include <QPushButton>

TEST(EscapedMessage, LineBreaksBecomeBars)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"a\rb", "a|b"},        {"a\r\nb", "a|b"},     {"a\nb", "a|b"},
        {"a\r\rb", "a|b"},      {"a\r\r\rb", "a||b"},  {"a\r\n\r\nb", "a||b"},
        {"", ""},               {"a||||b", "a||b"},    {"a|||b", "a||b"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startup::escapeMessage(c.in), c.out) << QString(c.in).toStdString();
}

using Recording = AppTest;

namespace {
QStringList lines(const QString& path)
{
    Module1::script_file_out.close();
    return ui::readLines(path);
}
} // namespace

TEST_F(Recording, ButtonsWriteTheirCommands)
{
    MainMenu* w = start();
    const QString path = testenv::freshFolder("rec") + "/s.sts";
    ASSERT_TRUE(Module1::script_file_out.create(path));
    Module1::run_mode = "n";
    Module1::files = {"A.pdf"};
    Module1::script_temp = {"T.pdf"};
    Module1::base_file = "B.pdf";

    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_user_input", {{"user_input", "Check the\r\nproof"}})
        .expectConfirm(true, "Wait for user input ?")
        .expectDialog("get_user_input", {}) // CANCEL: the text stays
        .expectConfirm(false, "Wait for user input ?")
        .expectConfirm(false, "Wait for user input ?")
        .expectDialog("get_user_input", {{"user_input", ""}});
    w->wait_button()->click();
    w->save_button()->click();
    w->recall_button()->click();
    w->base_button()->click();
    w->new_button()->click();
    w->info_button()->click();

    EXPECT_EQ(lines(path), QStringList({"wait", "Check the|proof", "save", "wait", "Check the|proof",
                                        "recall", "base", "new", "info", ""}));
    // The dialog opened showing the escaped text of the previous message.
    EXPECT_EQ(dialogs.calls().at(2).inputs.value("user_input").toString(), "Check the|proof");
    // Recording changes none of the document lists.
    EXPECT_EQ(Module1::files, QStringList({"A.pdf"}));
    EXPECT_EQ(Module1::script_temp, QStringList({"T.pdf"}));
    EXPECT_EQ(Module1::base_file, "B.pdf");
    EXPECT_FALSE(Module1::wait);
}

// A full disk: the button's line cannot be written, so the recording stops
// with a message that says why.
TEST_F(Recording, AFullDiskStopsTheRecordingWithAMessage)
{
    MainMenu* w = start();
    ASSERT_TRUE(Module1::script_file_out.create("/dev/full"));
    Module1::run_mode = "n";
    w->showRecordingState();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to write to the script /dev/full: No space left on device. "
                              "Recording has stopped.");
        w->save_button()->click(); // no question about waiting follows
    }
    EXPECT_TRUE(Module1::run_mode.isEmpty());
    EXPECT_FALSE(Module1::script_file_out.isOpen());
    EXPECT_FALSE(w->save_button()->isVisible());
}

// A step that does not fit leaves the lines before it whole and nothing of itself.
TEST(ScriptLines, AFailedStepLeavesNoCutLine)
{
    const QString path = testenv::freshFolder("cut") + "/s.sts";
    ui::TextOutputStream out;
    out.setLineEnd("\n");
    ASSERT_TRUE(out.create(path));
    ASSERT_TRUE(out.writeLines({"ups", QString(3000, QChar('a'))}));
    bool written = true;
    {
        testenv::FileSizeLimit limit(4096);
        written = out.writeLines({"single_copy", QString(3000, QChar('b'))});
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(out.errorString(), "File too large");
    out.close();
    EXPECT_EQ(ui::readLines(path), QStringList({"ups", QString(3000, QChar('a'))}));
}

TEST_F(Recording, ReplayMovesTheDocuments)
{
    MainMenu* w = start();
    Module1::run_mode = "r";
    ScriptedDialogs none; // a replay asks nothing

    Module1::files = {"A", "B"};
    w->save_button()->click();
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_EQ(Module1::script_temp, QStringList({"A", "B"}));
    Module1::files = {"C"};
    w->save_button()->click();
    EXPECT_EQ(Module1::script_temp, QStringList({"A", "B", "C"}));
    Module1::files = {"D"};
    w->recall_button()->click();
    EXPECT_EQ(Module1::files, QStringList({"A", "B", "C", "D"}));
    EXPECT_TRUE(Module1::script_temp.isEmpty());

    Module1::files = {"X", "Y"};
    w->new_button()->click();
    EXPECT_EQ(Module1::base_file, "X");
    EXPECT_EQ(Module1::files, QStringList({"X", "Y"}));
    Module1::files = {"Z"};
    w->base_button()->click();
    EXPECT_EQ(Module1::files, QStringList({"X", "Z"}));

    w->info_button()->click();
    EXPECT_EQ(Module1::files, QStringList({"X", "Z"}));
}

TEST_F(Recording, ReplayedWaitHoldsOnlyUntilTheNextListCommand)
{
    MainMenu* w = start();
    ScriptedDialogs none;
    const struct { QPushButton* after; bool wait; } cases[] = {
        {w->save_button(), true},    {w->recall_button(), false},
        {w->base_button(), false},   {w->new_button(), false},
        {w->info_button(), true},
    };
    for (const auto& c : cases) {
        Module1::run_mode = "R"; // letter case does not matter
        Module1::wait = false;
        Module1::files = {"F"};
        Module1::base_file = "F";
        w->wait_button()->click();
        ASSERT_TRUE(Module1::wait);
        c.after->click();
        EXPECT_EQ(Module1::wait, c.wait) << c.after->objectName().toStdString();
    }
}

TEST_F(Recording, ReplayWithoutDocumentsAddsNoEmptyEntry)
{
    MainMenu* w = start();
    Module1::run_mode = "r";
    Module1::base_file.clear();
    w->new_button()->click();  // no first document
    EXPECT_EQ(Module1::base_file, "");
    Module1::files = {"Z"};
    w->base_button()->click(); // no base document
    EXPECT_EQ(Module1::files, QStringList({"Z"}));
}

TEST_F(Recording, NothingHappensOutsideARecordingOrReplay)
{
    MainMenu* w = start();
    ScriptedDialogs none;
    Module1::files = {"A"};
    Module1::script_temp = {"T"};
    for (QPushButton* b : {w->info_button(), w->wait_button(), w->save_button(),
                           w->recall_button(), w->base_button(), w->new_button()})
        b->click();
    EXPECT_EQ(Module1::files, QStringList({"A"}));
    EXPECT_EQ(Module1::script_temp, QStringList({"T"}));
    EXPECT_FALSE(Module1::wait);
}
