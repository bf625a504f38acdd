// The run snapshot taken from the window's values, and the data filter and
// row conditions tested against records.
#include "TextContext.h"

#include "vardata/data/DataFilter.h"
#include "vardata/data/RunSettings.h"

#include <gtest/gtest.h>

using namespace vardata;

TEST(RunSnapshot, FieldsInOrderAndTheStructuredParts)
{
    const QList<SnapshotField>& fields = snapshotFields();
    ASSERT_EQ(fields.size(), 46);
    EXPECT_STREQ(fields.first().control, "num_start");
    EXPECT_STREQ(fields[14].control, "start");
    EXPECT_TRUE(fields[14].choice);
    EXPECT_STREQ(fields[41].control, "rm_stroke");
    EXPECT_NE(fields[41].number, nullptr);
    EXPECT_STREQ(fields.last().control, "missing_glyph");
    for (const SnapshotField& f : fields)
        EXPECT_EQ((f.text ? 1 : 0) + (f.flag ? 1 : 0) + (f.number ? 1 : 0), 1) << f.control;

    SnapshotTables t;
    t.elementRows = {{"Text", "1", "2"}, QStringList(14, "c")};
    t.gradientStops = {{"0 0 0 1", "0"}, {"1 0 0 0", "100"}};
    t.constants = {{"Rate", "10"}, {"RATE", "12"}, {"", "empty"}, {" Rate", "lead"}};
    const RunSettings s = load_memory(vdtest::values(), t);
    ASSERT_EQ(s->m_var.size(), 2);
    EXPECT_EQ(s->m_var[0].size(), 12);
    EXPECT_EQ(s->m_var[0].mid(0, 4), (QStringList{"Text", "1", "2", ""}));
    EXPECT_EQ(s->m_var[1].size(), 12);
    EXPECT_EQ(s->v_count, 1);
    EXPECT_EQ(s->g_count, 1);
    EXPECT_EQ(s->m_gbox[1], (QStringList{"1 0 0 0", "100"}));
    EXPECT_EQ(s->konstant.size(), 3);
    EXPECT_EQ(s->konstant.value("rate"), "12");
    EXPECT_EQ(s->konstant.value(""), "empty");
    EXPECT_EQ(s->konstant.value(" rate"), "lead");
    EXPECT_EQ(s->m_orient, QList<int64_t>{0});

    const RunSettings none = load_memory(vdtest::values(), {});
    EXPECT_EQ(none->v_count, -1);
    EXPECT_EQ(none->g_count, -1);
    EXPECT_TRUE(none->konstant.isEmpty());
}

TEST(RunSnapshot, CardAnglesByTheThreeRules)
{
    RunSettingsValues v = vdtest::values();
    v.m_rows = "2";
    v.m_cols = "3";
    SnapshotTables t;
    t.orientationAngles = {"90", "180.9", "word", "-45.7"};
    EXPECT_EQ(load_memory(v, t)->m_orient, QList<int64_t>{0}); // layout off
    v.m_layout = true;
    EXPECT_EQ(load_memory(v, t)->m_orient, (QList<int64_t>{90, 180, 0, -45}));
    EXPECT_EQ(load_memory(v, {})->m_orient, QList<int64_t>(6, 0));
    v.m_cols = "0";
    EXPECT_TRUE(load_memory(v, {})->m_orient.isEmpty());
    v.m_cols = "1e9";
    v.m_rows = "99999999";
    EXPECT_EQ(load_memory(v, {})->m_orient.size(), kMaxCardPositions);
}

TEST(RunSnapshot, ARunKeepsItsRecordsWhenTheWindowChangesThem)
{
    RunSettingsValues v = vdtest::values();
    QStringList windowData = {"a", "b"};
    v.filedata = windowData;
    const RunSettings s = load_memory(v, {});
    const RunSettings copy = s;
    windowData[0] = "changed";
    windowData << "c";
    EXPECT_EQ(copy->filedata, (QStringList{"a", "b"}));
    EXPECT_EQ(&*copy, &*s); // one shared value, not a copy
}

TEST(DataFilter, ConditionsAgainstTheRecord)
{
    const RunSettings s = vdtest::records({"City", "Qty", "Code", "Note", "Name", "A", "B"},
                                          {"placeholder"});
    const struct
    {
        const char* condition;
        const char* record;
        bool holds;
    } cases[] = {
        {"[City]=London^Paris", "Paris", true},
        {"[City]=London^Paris", "paris", true},
        {"[City]=London^Paris", "Rome", false},
        {"[City]<>London^Paris", "LONDON", false},
        {"[City]<>London^Paris", "Rome", true},
        {"[City]=London ^ Paris", "Paris", false},
        {"[City] = London", "London", true},
        {"[Qty]>5", "x\t10", false},
        {"[Qty]>5", "x\t7", true},
        {"[Qty]>=05", "x\t10", true},
        {"[Code]=", "x\tx\t", true},
        {"[Code]=", "x\tx\tK", false},
        {"[A]=[B]", "", true},
        {"[Name]", "", true},
        {"", "", true},
        {"a=<b", "", true},
        {"a<=b", "", true},
        {"b=>a", "", true},
        {"b>=a", "", true},
        {"a<>b", "", true},
        {"a<b<c", "", true},
        {"a=b=c", "", false},
        {"[Note]=z", "x\tx\tx\tx<=y", true},
        {"@@left{[Name]~1}=A", "x\tx\tx\tx\tann", true},
        {"@@left{[Name]~1}=A", "x\tx\tx\tx\tBob", false},
    };
    for (const auto& c : cases) {
        PlainContext context(s);
        EXPECT_EQ(get_filter(c.condition, c.record, context), c.holds) << c.condition << " / " << c.record;
    }
}

TEST(DataFilter, WithoutRecordsFieldsAreEmptyAndStateMovesOnEveryTest)
{
    PlainContext none(vdtest::records({"City"}, {}));
    EXPECT_TRUE(get_filter("[City]=", "Paris", none));
    EXPECT_TRUE(get_filter("[$counter+1]=3", "", none) == false);
    EXPECT_TRUE(get_filter("[$counter+1]=2", "", none));
    EXPECT_EQ(none.count, 2);
}
