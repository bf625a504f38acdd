// Special registration marks and descriptions of the multiple-copies window.
#include "UpsFixture.h"

TEST_F(UpsTest, EachMarkKindWritesItsCaptionsAndDefaultsInThePreferredUnit)
{
    struct Case
    {
        const char* unit;
        const char* box;
        const char* labels[4];
        const char* values[4];
        const char* unitBeside; // unit_label 7 and 8
    };
    const Case cases[] = {
        {"mm", "circle", {"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
         {"4.00", "3.00", "12.50", "2.00"}, "mm"},
        {"mm", "lmark", {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
         {"20.00", "3.00", "13.00", "0.80"}, "mm"},
        {"in", "circle", {"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
         {"0.16", "0.12", "0.49", "0.08"}, "in"},
        {"in", "lmark", {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
         {"0.79", "0.12", "0.51", "0.03"}, "in"},
        {"in", "toyo", {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
         {"0.79", "0.20", "0.51", "0.04"}, "in"},
        {"in", "rect", {"Size", "Hor. Marks", "Ver. Marks", "White Margin"},
         {"0.12", "4", "4", "0.08"}, ""},
        {"pt", "circle", {"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
         {"11.34", "8.50", "35.43", "5.67"}, "pt"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.unit) + " " + k.box);
        Module1::pref_unit = k.unit;
        UpsWindow* w = open();
        act(w, {"opa_dia=99", "-place_template", QString("+") + k.box});
        const char* fields[] = {"opa_dia", "s_margin", "t_margin", "w_margin"};
        const char* labels[] = {"opalabel4", "opalabel1", "opalabel2", "opalabel3"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(stateOf(w, fields[i]), k.values[i]) << fields[i];
            EXPECT_EQ(stateOf(w, labels[i]), k.labels[i]) << labels[i];
        }
        EXPECT_EQ(w->unit_label.at(7)->text(), k.unitBeside);
        EXPECT_EQ(w->unit_label.at(8)->text(), k.unitBeside);
        EXPECT_EQ(w->unit_label.at(9)->text(), k.unit);
        EXPECT_EQ(w->unit_label.at(10)->text(), k.unit);
        expectStates(w, {{"place_template", "1", 1, 1}});
        w->close();
    }
}

TEST_F(UpsTest, MarkKindsExcludeEachOtherAndGivingUpKeepsTheValues)
{
    UpsWindow* w = open();
    act(w, {"+rect", "+circle"});
    expectStates(w, {{"rect", "0"}, {"circle", "1"}, {"lmark", "0"}, {"toyo", "0"},
                     {"place_template", "1", -1, 1}});
    EXPECT_EQ(w->unit_label.at(7)->text(), "mm"); // a unit again after the counts

    act(w, {"s_margin=6", "-circle"});
    expectStates(w, {{"circle", "0"}, {"s_margin", "6"}, {"opalabel4", "Circle Dia"},
                     {"place_template", "1", -1, 0}});

    act(w, {"+circle"}); // ticked again: the defaults over the typed value
    expectStates(w, {{"s_margin", "3.00"}, {"place_template", "1", -1, 1}});
    const UpsOptions o = w->collectOptions();
    EXPECT_TRUE(o.circle);
    EXPECT_FALSE(o.rect || o.lmark || o.toyo);
    EXPECT_EQ(o.opa_dia, "4.00");
}

// A unit change shows the new unit in every unit label, the rectangle's too
// (only the scale label keeps its "%").
TEST_F(UpsTest, AUnitChangeWritesTheUnitIntoEveryLabel)
{
    UpsWindow* w = open();
    act(w, {"+rect", "+percent", "unit>in"});
    ASSERT_EQ(w->unit_label.at(7)->text(), "in");
    for (int i = 0; w->unit_label.at(i); ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), i == 6 ? "%" : "in") << i;
}

TEST_F(UpsTest, DescriptionsAreEditedSavedAndLoadedByTheirButtons)
{
    addPlatePreset("B1", {"B1:pl_wd:1030", "B1:pl_ht:790"});
    ScriptedDialogs dialogs;
    UpsWindow* w = open();

    // "Plate" opens nothing while no plate is chosen; "Job" edits its text.
    QTest::mouseClick(w->Label37, Qt::LeftButton);
    dialogs.expectDialog("get_input", {{"accepted", true}, {"get_input_text", "Job {run}"}});
    QTest::mouseClick(w->Label38, Qt::LeftButton);
    EXPECT_EQ(w->job_desc->text(), "Job {run}");

    act(w, {"plate_names>B1", "plate_desc=Plate [page]"});
    w->PushButton6->click();
    QFile saved(Module1::plate_desc_folder);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "Job {run}|Plate [page]");
    saved.close();

    // Loading with no plate fills the job text only, asking for its variable.
    act(w, {"plate_names>None", "job_desc=x"});
    dialogs.expectDialog("get_variables",
                         {{"accepted", true}, {"var_text_template", "Job 42"}});
    w->PushButton7->click();
    EXPECT_EQ(w->job_desc->text(), "Job 42");
    EXPECT_EQ(w->plate_desc->text(), "");
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().inputs.value("var_text_title"), "Data for Job Description");
}
