// Colour texts, Cut Marks and Inner, and the job and plate descriptions with
// their file "plate_desc.txt".
#include "SingleCopyFixture.h"

#include "impose/sheet/PlateDescriptions.h"

namespace {

class SingleCopyDescriptions : public SingleCopyTest
{
protected:
    void SetUp() override
    {
        SingleCopyTest::SetUp();
        addPlatePreset("B1", {"B1:type:plate", "B1:pl_wd:1030", "B1:pl_ht:790"});
    }
    static void writeFile(const QByteArray& content)
    {
        QFile f(Module1::plate_desc_folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray fileContent()
    {
        QFile f(Module1::plate_desc_folder);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

QVariantMap variablesAnswer(bool ok, const QString& text)
{
    return {{"accepted", ok}, {"var_text_template", text}};
}

} // namespace

TEST_F(SingleCopyDescriptions, ColourPopupsFillTheirColourTexts)
{
    ScriptedDialogs dialogs;
    dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0.1 0.2 0.3 0.4"}});
    SingleCopyWindow* w = open();
    act(w, {"cut_color_picker>Gray 50", "job_color_picker>Red"});
    expectStates(w, {{"cut_mark_color", "0 0 0 .5"}, {"job_color", "0 1 1 0"}});
    act(w, {"job_color_picker>Custom"});
    expectStates(w, {{"job_color", "0.1 0.2 0.3 0.4"}});
}

TEST_F(SingleCopyDescriptions, CutMarksGovernInner)
{
    struct Case
    {
        const char* what;
        QStringList steps;
        QList<Want> wants;
    };
    const QList<Case> cases = {
        {"off", {"+inner", "-cut_marks"}, {{"inner", "0", 0}}},
        {"on again, no layout", {"-cut_marks", "+cut_marks"}, {{"inner", "0", 1}}},
        {"on again keeps a tick", {"-cut_marks", "+inner", "+cut_marks"}, {{"inner", "1", 1}}},
        {"on again with a layout", {"layout=2x2", "-cut_marks", "+cut_marks"},
         {{"inner", "1", 0}}},
    };
    for (const Case& k : cases) {
        SingleCopyWindow* w = open();
        act(w, k.steps);
        expectStates(w, k.wants, k.what);
    }
}

TEST_F(SingleCopyDescriptions, LabelsEditTheirDescriptionInTextInput)
{
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_input", {{"accepted", true}, {"get_input_text", "Job (A)"}})
        .expectDialog("get_input", {{"accepted", false}, {"get_input_text", "Job (A)"}})
        .expectDialog("get_input", {{"accepted", true}, {"get_input_text", "/tmp/plate.pdf"}});
    SingleCopyWindow* w = open();
    w->show();
    type(w, "job_desc", "Job");
    act(w, {"@Label40"});
    EXPECT_EQ(w->job_desc->text(), "Job (A)");
    act(w, {"@Label40"});
    EXPECT_EQ(w->job_desc->text(), "Job (A)");
    act(w, {"@Label39"}); // plate description disabled under "None": no dialog
    act(w, {"plate_names>B1", "@Label39"});
    EXPECT_EQ(w->plate_desc->text(), "/tmp/plate.pdf");
    const QList<ScriptedDialogs::Call> calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].inputs.value("get_input_text").toString(), "Job");
    EXPECT_EQ(calls[2].inputs.value("get_input_text").toString(), "");
    w->close();
}

TEST_F(SingleCopyDescriptions, SaveWritesOneRecordAndAsksBeforeReplacing)
{
    ScriptedDialogs dialogs;
    SingleCopyWindow* w = open();
    w->PushButton6->click(); // no file yet: no question
    EXPECT_EQ(fileContent(), "|");

    act(w, {"plate_names>B1", "job_desc=Jöb | one", "plate_desc=Plate [page]"});
    dialogs.expectConfirm(false, "Replace existing description ?");
    w->PushButton6->click();
    EXPECT_EQ(fileContent(), "|");

    dialogs.expectConfirm(true, "Replace existing description ?");
    w->PushButton6->click();
    EXPECT_EQ(fileContent(), QString("Jöb | one|Plate [page]").toUtf8());
}

TEST_F(SingleCopyDescriptions, SaveThatCannotWriteSaysSo)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to save description.");
    Module1::plate_desc_folder = testenv::freshFolder("gone") + "/missing/plate_desc.txt";
    SingleCopyWindow* w = open();
    type(w, "job_desc", "J");
    w->PushButton6->click();
    EXPECT_EQ(w->job_desc->text(), "J");
}

// A full disk (the file size limit stands in for it): the earlier
// descriptions stay whole.
TEST_F(SingleCopyDescriptions, AFullDiskKeepsTheEarlierDescriptions)
{
    writeFile("Old job|Old plate");
    ScriptedDialogs dialogs;
    SingleCopyWindow* w = open();
    type(w, "job_desc", "New job");
    dialogs.expectConfirm(true, "Replace existing description ?");
    dialogs.expectMessage("Unable to save description.");
    {
        testenv::FileSizeLimit limit(4);
        w->PushButton6->click();
    }
    EXPECT_EQ(fileContent(), "Old job|Old plate");
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(SingleCopyDescriptions, LoadReadsTheFirstLineIntoBothDescriptions)
{
    struct Case
    {
        const char* what;
        QByteArray content;
        bool plate; // a plate preset chosen
        const char* job;
        const char* plateDesc;
    };
    const Case cases[] = {
        {"two empty descriptions", "|", true, "", ""},
        {"a bar in the job part", "J1|J2|P", true, "J1", "J2"},
        {"no bar", "Whole line", true, "Whole line", ""},
        {"no plate chosen", "J|P", false, "J", "keep"},
        {"first line only", "J|P\r\nX|Y", true, "J", "P"},
        {"first line only, LF", "J|P\nX|Y\n", true, "J", "P"},
        {"UTF-8", QString("Düsen|Ñ").toUtf8(), true, "Düsen", "Ñ"},
    };
    for (const Case& k : cases) {
        ScriptedDialogs dialogs;
        writeFile(k.content);
        SingleCopyWindow* w = open();
        if (k.plate)
            choose(w, "plate_names", "B1");
        type(w, "job_desc", "old");
        type(w, "plate_desc", "keep");
        w->PushButton7->click();
        EXPECT_EQ(w->job_desc->text(), QString::fromUtf8(k.job)) << k.what;
        EXPECT_EQ(w->plate_desc->text(), QString::fromUtf8(k.plateDesc)) << k.what;
    }
}

TEST_F(SingleCopyDescriptions, LoadWithoutFileChangesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Saved description not available.");
    SingleCopyWindow* w = open();
    type(w, "job_desc", "old");
    w->PushButton7->click();
    EXPECT_EQ(w->job_desc->text(), "old");
}

TEST_F(SingleCopyDescriptions, SavedThenLoadedWithVariablesAskedPerDescription)
{
    ScriptedDialogs dialogs;
    SingleCopyWindow* w = open();
    act(w, {"plate_names>B1", "job_desc=Job {a} for {b} {a}", "plate_desc=Plate {c}"});
    w->PushButton6->click();
    act(w, {"job_desc=", "plate_desc="});

    dialogs.expectDialog("get_variables", variablesAnswer(false, "Job {a} for {b} {a}"))
        .expectDialog("get_variables", variablesAnswer(true, "Plate 7"));
    w->PushButton7->click();
    EXPECT_EQ(w->job_desc->text(), "Job {a} for {b} {a}");
    EXPECT_EQ(w->plate_desc->text(), "Plate 7");
    const QList<ScriptedDialogs::Call> calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].inputs.value("var_text_title").toString(), "Data for Job Description");
    EXPECT_EQ(calls[0].inputs.value("var_text_template").toString(), "Job {a} for {b} {a}");
    EXPECT_EQ(calls[1].inputs.value("var_text_title").toString(), "Data for Plate Description");
    EXPECT_EQ(calls[1].inputs.value("var_text_template").toString(), "Plate {c}");

    // Without a plate only the job description is asked for and filled.
    dialogs.expectDialog("get_variables", variablesAnswer(true, "Job 1 for 2 1"));
    act(w, {"plate_names>None"});
    w->PushButton7->click();
    EXPECT_EQ(w->job_desc->text(), "Job 1 for 2 1");
    EXPECT_EQ(w->plate_desc->text(), "");
}

TEST(PlateDescriptionRecord, ReadsAsWritten)
{
    struct Case
    {
        QString content, job, plate;
    };
    const Case cases[] = {
        {"", "", ""},
        {"|", "", ""},
        {"a|b", "a", "b"},
        {"a|b|c|d", "a", "b"},
        {"a", "a", ""},
        {"a|b\rc|d", "a", "b"},
        {"\nx|y", "", ""},
    };
    for (const Case& k : cases) {
        const impose::Descriptions d = impose::parseDescriptions(k.content);
        EXPECT_EQ(d.job, k.job) << k.content.toStdString();
        EXPECT_EQ(d.plate, k.plate) << k.content.toStdString();
    }
    EXPECT_EQ(impose::descriptionRecord("", ""), "|");
}
