// The script file format as pure functions: messages, descriptions,
// parameter lines, variables, the repeat form, and the two readings of a
// file (the window's list and the replay's plan).
#include "script/ScriptDocument.h"
#include "script/ScriptFormat.h"

#include "TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace script;

TEST(ScriptFormat, MessageAndDescriptionLines)
{
    struct Case
    {
        const char* text;
        const char* message;   // info/wait line
        const char* recorded;  // description line of a new recording
        const char* modified;  // description line of the step editor
        const char* exported;  // description line of an export
    };
    const Case cases[] = {
        {"one", "one", "Description~one", "description~one", "Description~one"},
        {"a\r\nb", "a|b", "Description~a|b", "description~a|b", "Description~a|b"},
        {"a\rb", "a|b", "Description~a|b", "description~a|b", "Description~a|b"},
        {"a\nb", "a|b", "Description~a|b", "description~a|b", "Description~a|b"},
        {"a\n\nb", "a|b", "Description~a||b", "description~a|b", "Description~a||b"},
        {"a\r\n\r\nb", "a||b", "Description~a||b", "description~a||b", "Description~a||b"},
        {"", "", "Description~", "description~", "Description~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(messageLine(c.text), c.message);
        EXPECT_EQ(recordDescriptionLine(c.text), c.recorded);
        EXPECT_EQ(modifyDescriptionLine(c.text), c.modified);
        EXPECT_EQ(exportDescriptionLine(c.text), c.exported);
    }
    EXPECT_EQ(messageText("Hello|World"), "Hello\nWorld");
    // Three "|" become two: the pass is not repeated.
    EXPECT_EQ(messageLine("a\n\n\nb"), "a||b");
}

TEST(ScriptFormat, DescriptionLineIsFoundInAnyCaseAndCutAtSecondTilde)
{
    EXPECT_TRUE(isDescriptionLine("Description~x"));
    EXPECT_TRUE(isDescriptionLine("description~x"));
    EXPECT_TRUE(isDescriptionLine("DESCRIPTION"));
    EXPECT_FALSE(isDescriptionLine("Descriptions~x"));
    EXPECT_EQ(descriptionOf("Description~a~b"), "a");
    EXPECT_EQ(descriptionText("Description~one|two"), "one\ntwo");
}

TEST(ScriptFormat, ParameterLinesSplitAndJoin)
{
    const QList<StepItem> items = splitParamLine("w~10|h~20|");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], (StepItem{"w", "10"}));
    EXPECT_EQ(items[2], (StepItem{"", ""}));
    EXPECT_EQ(splitParamLine("k~a~b").first().value, "a");
    EXPECT_EQ(splitParamLine("plain").first(), (StepItem{"plain", ""}));
    EXPECT_EQ(joinParamLine({{"w", "10"}, {"h", "20"}}), "w~10|h~20");
}

TEST(ScriptFormat, VariablesAreListedOnceInOrderAndUnclosedBracesEnd)
{
    struct Case
    {
        const char* line;
        QStringList names;
    };
    const Case cases[] = {
        {"a~{x}|b~{x}{y}", {"x", "y"}},
        {"a~{job} proof", {"job"}},
        {"a~{open", {}},
        {"a~{x}|b~{open", {"x"}},
        {"a~}{x}", {"x"}},
        {"a~{}", {""}},
        {"no variables", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        collectVariables(c.line, found);
        EXPECT_EQ(found, c.names) << c.line;
    }
}

TEST(ScriptFormat, RepeatForm)
{
    const QPair<const char*, const char*> cases[] = {
        {"repeat(A4,3)", "A4,A4,A4"}, {"repeat(7,1)", "7"},      {"repeat(7,0)", ""},
        {"repeat(7)", ""},            {"repeat(7,2.5)", "7,7"},  {"repeat(a,b,3)", ""},
        {"Repeat(x,2)", "x,x"},       {"xrepeat(x,2)", "xrepeat(x,2)"},
        {"repeat(1-4,2)", "1-4,1-4"}, {"repeat(z,2", "z,z"},     {"plain", "plain"},
        {"repeat(q,2) tail", "q,q"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(expandRepeat(in), out) << in;
}

// A repeat that would grow beyond the cap gives nothing and says so; at the
// cap it is expanded.
TEST(ScriptFormat, RepeatIsCapped)
{
    const QString item(99, QChar('x')); // 100 characters with its comma
    bool tooLong = true;
    const QString atCap = expandRepeat("repeat(" + item + ",10000)", &tooLong);
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(atCap.size(), kMaxRepeatLength - 1);
    EXPECT_EQ(expandRepeat("repeat(" + item + "x,10000)", &tooLong), "");
    EXPECT_TRUE(tooLong);
    const QString longItem(5000, QChar('7'));
    EXPECT_EQ(expandRepeat("repeat(" + longItem + ",1000000)", &tooLong), "");
    EXPECT_TRUE(tooLong);
    EXPECT_EQ(expandRepeat("plain", &tooLong), "plain");
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(repeatTooLongText("pages"), "The value of {pages} repeats to more than 1000000 characters.");
}

// Many variables: each listed once, in order of first appearance.
TEST(ScriptFormat, LoaderListsManyVariablesOnce)
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << "ups" << QString("a~{v%1}|b~{v%2}").arg(i).arg(i / 2);
    const LoadedScript s = readForLoad(lines);
    ASSERT_EQ(s.variables.size(), 3000);
    for (int i = 0; i < 3000; ++i)
        EXPECT_EQ(s.variables[i], QString("v%1").arg(i));
}

TEST(ScriptFormat, LoaderListsEveryLineAsAStep)
{
    const LoadedScript s = readForLoad({"save", "recall", "ups", "a~{v}", "info", "hi {w}",
                                        "Description~d|e", "continue", "next|{n}"});
    EXPECT_EQ(s.names, (QStringList{"save", "recall", "ups", "info", "continue"}));
    EXPECT_EQ(s.params, (QStringList{"", "", "a~{v}", "hi {w}", "next|{n}"}));
    EXPECT_TRUE(s.hasDescription);
    EXPECT_EQ(s.description, "d\ne");
    EXPECT_EQ(s.variables, (QStringList{"v", "w", "n"}));

    const LoadedScript empty = readForLoad({});
    EXPECT_FALSE(empty.hasDescription);
    EXPECT_TRUE(empty.names.isEmpty());

    // A name at the very end takes an empty parameter line.
    EXPECT_EQ(readForLoad({"scale"}).params, QStringList{""});
}

TEST(ScriptFormat, ScriptLinesLeaveOutLinesOfBareCommands)
{
    EXPECT_EQ(scriptLines("Description~d", {"scale", "save", "wait", "NEW"}, {"a~1", "", "", ""}),
              (QStringList{"Description~d", "scale", "a~1", "save", "wait", "", "NEW"}));
    EXPECT_EQ(scriptLines({}, {}, {}), QStringList{});
}

TEST(ScriptFormat, ReplayPlanPlaysWhatItCanAndSaysWhatItCannot)
{
    using K = ReplayStep::Kind;
    struct Case
    {
        const char* name;
        QStringList lines;
        QList<K> kinds;
        QStringList lineOfSteps;
        int problems;
    };
    const Case cases[] = {
        {"written by the program",
         {"Description~x", "SPLIT", "a~1", "wait", "", "save", "recall", "continue", "b|2"},
         {K::Module, K::Wait, K::Save, K::Recall, K::Continue},
         {"a~1", "", "", "", "b|2"},
         0},
        {"parameter line missing before a command",
         {"scale", "save", "split", "a~1"},
         {K::Save, K::Module},
         {"", "a~1"},
         1},
        {"parameter line missing at the end", {"new", "scale"}, {K::New}, {""}, 1},
        {"unknown step with its parameter line", {"labels", "x~1", "scale", "s~2"},
         {K::Module}, {"s~2"}, 1},
        {"unknown line alone", {"hello", "scale", "s~2"}, {K::Module}, {"s~2"}, 1},
        {"blank lines are passed over", {"", "scale", "s~2", "", ""}, {K::Module}, {"s~2"}, 0},
        {"message that reads like a command stays a message", {"info", "save"}, {K::Info},
         {"save"}, 0},
        {"description line standing last", {"scale", "s~1", "description~late"}, {K::Module},
         {"s~1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayPlan plan = planReplay(c.lines);
        QList<K> kinds;
        QStringList lines;
        for (const ReplayStep& st : plan.steps) {
            kinds << st.kind;
            lines << st.line;
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(lines, c.lineOfSteps);
        EXPECT_EQ(plan.problems.size(), c.problems) << plan.problems.join("; ").toStdString();
    }
    const ReplayPlan p = planReplay({"SPLIT", "a~1"});
    EXPECT_EQ(p.steps.first().name, "split");
    EXPECT_EQ(planReplay({"scale", "save"}).problems.first(),
              "Line 1: the step \"scale\" has no parameter line and was skipped.");
}

TEST(ScriptFormat, SafeWritingReplacesWholeFilesAndRefusesBadTargets)
{
    const QString dir = testenv::freshFolder("safe");
    const QString path = dir + "/s.sts";
    ASSERT_TRUE(writeLinesSafely(path, {"Description~old", "scale", "a~1"}));
    ASSERT_TRUE(writeLinesSafely(path, {"new"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new\n"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    EXPECT_FALSE(writeLinesSafely(dir + "/missing/s.sts", {"x"}));
    // A file that cannot be written whole (a full disk) is a failure and the
    // earlier file stays as it was.
    {
        testenv::FileSizeLimit limit(1024);
        EXPECT_FALSE(writeLinesSafely(path, {QString(4000, 'x')}));
    }
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("new\n"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(ScriptFormat, ScriptNames)
{
    EXPECT_EQ(scriptNameOfEntry("job.sts"), "job");
    EXPECT_EQ(scriptNameOfEntry("notes.txt"), "notes");
    EXPECT_EQ(scriptNameOfEntry("ab"), "");
    for (const char* bad : {"", " ", "a/b", "..", "."})
        EXPECT_FALSE(isValidScriptName(bad)) << bad;
    EXPECT_TRUE(isValidScriptName("Job 12"));
}
