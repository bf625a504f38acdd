#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

struct QuestionsTest : ::testing::Test
{
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
};

TEST_F(QuestionsTest, ConfirmAndClarificationAskThroughTheDialogService)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Save Preferences ?")
        .expectConfirm(false, "Replace existing script ?")
        .expectConfirm(true, "Close open windows ?")
        .expectConfirm(false, "Close open windows ?");
    EXPECT_TRUE(Module1::confirm("Save Preferences ?"));
    EXPECT_FALSE(Module1::confirm("Replace existing script ?"));
    EXPECT_TRUE(Module1::clarification("Close open windows ?"));
    EXPECT_FALSE(Module1::clarification("Close open windows ?"));
}

TEST_F(QuestionsTest, FlagsRoundTripThroughScriptValues)
{
    EXPECT_EQ(Module1::one_zero(true), "1");
    EXPECT_EQ(Module1::one_zero(false), "0");
    EXPECT_TRUE(Module1::true_false(Module1::one_zero(true)));
    EXPECT_FALSE(Module1::true_false(Module1::one_zero(false)));

    const struct { const char* value; bool flag; } cases[] = {
        {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"true", false},
        {"1.0", true}, {" 1", true}, {"2", false}, {"-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::true_false(QString(c.value)), c.flag) << "'" << c.value << "'";
    EXPECT_TRUE(Module1::true_false(1));
    EXPECT_FALSE(Module1::true_false(0));
}

TEST_F(QuestionsTest, DecodeDescReplacesScriptVariables)
{
    Module1::script_key = {"job", "a", "b", "v", "w", "JOB"};
    Module1::script_var = {"1234", "1", "2", "{w}", "never", "second"};
    const struct { const char* in; const char* out; } cases[] = {
        {"Job {job} proof", "Job 1234 proof"},
        {"Job {JOB} proof", "Job 1234 proof"}, // case ignored, first match wins
        {"{a}-{b}", "1-2"},
        {"x{nosuch}y", "xy"},
        {"x{}y", "xy"},
        {"a{b", "ab"},
        {"a}b", "a}b"},
        {"{a{b}c}", "c}"},
        {"{v}", "{w}"}, // an inserted value is not scanned again
        {"plain text", "plain text"},
        {"", ""},
        {"{b}{a}{b}", "212"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::decode_desc(c.in).toStdString(), c.out) << c.in;
}

TEST_F(QuestionsTest, DecodeDescWithoutVariablesDropsReferences)
{
    EXPECT_EQ(Module1::decode_desc("Job {job}!"), "Job !");
}

} // namespace
