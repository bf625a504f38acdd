// Field and system-variable substitution: how references are found, the
// order names are looked up in, the system variables and the numbering
// state they move, the markers, and the bounds.
#include "TextContext.h"

#include <gtest/gtest.h>

using namespace vardata;

namespace {

RunSettingsValues numbering(const char* digits, const char* prefix = "", bool ofPages = false,
                            const char* qty = "1", const char* skip = "1")
{
    RunSettingsValues v = vdtest::values();
    v.m_digits = digits;
    v.m_prefix_text = prefix;
    v.m_of_pages = ofPages;
    v.m_pg_qty = qty;
    v.m_skip = skip;
    return v;
}

} // namespace

TEST(Substitution, ReferencesAreFoundByTheirEndMarkers)
{
    PlainContext c(vdtest::records({"1", "City", "b"}, {}));
    const QString record = "City\tLondon\tx";
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Mr.[1]", "Mr.City"},
        {"[city] [CITY]", "London London"},
        {"[ City]", ""},
        {"[[1]]", "London"},
        {"abc]def", "def"},
        {"abc[def", "abc[def"},
        {"a[b]c]d", "d"},
        {"[nosuch]!", "!"},
        {"[]", ""},
    };
    for (const auto& t : cases)
        EXPECT_EQ(get_text(t.text, record, c), t.expected) << t.text;
    // A heading "1" is needed for "[1]".
    PlainContext named(vdtest::records({"Name"}, {}));
    EXPECT_EQ(get_text("[1]", "Ann", named), "");
}

TEST(Substitution, NamesResolveFromVariablesThenSystemThenConstantsThenFields)
{
    RunSettingsValues v = vdtest::values();
    v.head = {"Total", "City", "$page"};
    v.konstant.insert("city", "from constant");
    v.konstant.insert("$page", "constant page");
    PlainContext c{RunSettings(v)};
    c.sheet_no = 4;
    const QString record = "12\tParis\tfield page";
    EXPECT_EQ(get_text("[Total]", record, c), "12");
    EXPECT_EQ(get_text("[City]", record, c), "from constant");
    EXPECT_EQ(get_text("[$page]", record, c), "4");
    c.vars.insert("TOTAL", "variable");
    c.vars.insert("$Page", "variable page");
    EXPECT_EQ(get_text("[total]", record, c), "variable");
    EXPECT_EQ(get_text("[$page]", record, c), "variable page");
    // Names that only look like system variables are constants or fields.
    EXPECT_EQ(get_text("[$pages]", record, c), "");
    EXPECT_EQ(get_text("[$page ]", record, c), "");
    EXPECT_EQ(get_text("[$NUMBER]", record, c), "0");
}

TEST(Substitution, NumberingForms)
{
    PlainContext c(RunSettings(numbering("3", "No. ")));
    c.page = 7;
    EXPECT_EQ(get_text("[$number]", {}, c), "No. 007");
    EXPECT_EQ(get_text("[$number+2]", {}, c), "No. 009");
    EXPECT_EQ(get_text("[$NUMBER-2]", {}, c), "No. 005");
    EXPECT_EQ(get_text("[$auto]", {}, c), "No. 007");
    EXPECT_EQ(c.page, 7);

    PlainContext roman(RunSettings(numbering("r", "", true, "10")));
    roman.page = 4;
    EXPECT_EQ(get_text("[$number]", {}, roman), "iv of x ");
    PlainContext upper(RunSettings(numbering("R")));
    upper.page = 0;
    EXPECT_EQ(get_text("[$number]", {}, upper), "?");
    upper.page = 14;
    EXPECT_EQ(get_text("[$number]", {}, upper), "XIV");

    RunSettingsValues of = numbering("3", "P", true, "20");
    of.m_suffix_text = "S";
    PlainContext ofPages{RunSettings(of)};
    ofPages.page = 7;
    EXPECT_EQ(get_text("[$number]", {}, ofPages), "P7 of 20 S");
    EXPECT_EQ(get_text("[$number+0.5]", {}, ofPages), "P7.5 of 20 S");

    // The end number of a block of skipped numbers: no Roman form.
    PlainContext block(RunSettings(numbering("2", "", false, "1", "5")));
    block.page = 6;
    EXPECT_EQ(get_text("[$number]-[$enumber]", {}, block), "06-10");
    PlainContext romanEnd(RunSettings(numbering("R", "", false, "1", "5")));
    romanEnd.page = 1;
    EXPECT_EQ(get_text("[$eauto]", {}, romanEnd), "5");
}

TEST(Substitution, SystemVariablesMoveTheNumberingState)
{
    PlainContext c(RunSettings(numbering("1", "", false, "1", "5")));
    const char* counters[] = {"[$counter]", "[$counter+1]", "[$counter+1]",
                              "[$counter=10]", "[$counter-3]", "[$counter]"};
    QStringList got;
    for (const char* t : counters)
        got << get_text(t, {}, c);
    EXPECT_EQ(got, (QStringList{"0", "1", "2", "10", "7", "7"}));

    c.page = 1;
    EXPECT_EQ(get_text("[$skip][$number]", {}, c), "6");
    c.page = 1;
    EXPECT_EQ(get_text("[$number][$skip]", {}, c), "1");
    EXPECT_EQ(c.page, 6);
    EXPECT_EQ(get_text("[$skip-][$number]", {}, c), "1");

    PlainContext one(RunSettings(numbering("1")));
    one.page = 3;
    EXPECT_EQ(get_text("[$save][$+1][$number][$restore][$number]", {}, one), "43");
    EXPECT_EQ(get_text("[$-1][$number]", {}, one), "2");
}

TEST(Substitution, SheetsCellsFilesAndRecords)
{
    RunSettingsValues v = vdtest::values();
    v.m_pg_set = "4";
    v.m_rows = "5";
    v.m_cols = "3";
    v.m_start = "TL";
    v.m_prefix_text = "pre";
    v.m_suffix_text = "suf";
    v.head = {"a", "b", "c"};
    v.template_path = "/jobs/card.pdf";
    v.data_file = "/jobs/list.txt";
    PlainContext c{RunSettings(v)};
    c.pdf_out_name = "card_out.pdf";
    const struct
    {
        int64_t sheet;
        const char* text;
        const char* expected;
    } cases[] = {
        {3, "[$pagefb]", "2 Front"}, {4, "[$pagefb]", "2 Back"}, {4, "[$page]", "4"},
        {4, "[$set]/[$setpage]", "1/4"}, {5, "[$set]/[$setpage]", "2/1"},
        {1, "[$infile] [$outfile] [$datafile]", "card.pdf card_out.pdf list.txt"},
        {1, "[$prefix][$suffix][$card]", "presuf1"},
    };
    for (const auto& t : cases) {
        c.sheet_no = t.sheet;
        EXPECT_EQ(get_text(t.text, {}, c), t.expected) << t.text;
    }
    // Row and column counted from the start corner.
    c.shr = 1;
    c.shc = 1;
    EXPECT_EQ(get_text("[$row],[$col]", {}, c), "5,1");
    for (const auto& [corner, expected] : {std::pair{"BL", "1,1"}, {"BR", "1,3"}, {"TR", "5,3"}}) {
        RunSettingsValues w = v;
        w.m_start = corner;
        PlainContext cell{RunSettings(w)};
        EXPECT_EQ(get_text("[$row],[$col]", {}, cell), expected) << corner;
    }
    EXPECT_EQ(get_text("[$all]", "x\ty", c), "x|y|");
    EXPECT_EQ(get_text("[$all]", "x\ty\tz\textra", c), "x|y|z");

    // Open cases: no stack entry, a set size of 0, no data file.
    EXPECT_EQ(get_text("[$stack]", {}, c), "");
    c.stack = {"A-1", "A-2"};
    c.cv = 2;
    EXPECT_EQ(get_text("[$stack]", {}, c), "A-2");
    v.m_pg_set = "";
    v.data_file.clear();
    PlainContext noSet{RunSettings(v)};
    EXPECT_EQ(get_text("[$set][$setpage][$datafile]", {}, noSet), "00");
}

TEST(Substitution, MarkersOfTheSnapshotFoundIgnoringCase)
{
    RunSettingsValues v = vdtest::values();
    v.head = {"Name"};
    v.m_var_start = "<<x";
    v.m_var_end = "X>>";
    PlainContext c{RunSettings(v)};
    EXPECT_EQ(get_text("Hi <<XnameX>>!", "Ann", c), "Hi Ann!");
    v.m_var_start = "|";
    v.m_var_end = "|";
    PlainContext bars{RunSettings(v)};
    EXPECT_EQ(get_text("a|b|c", "Ann", bars), "c");
    // An empty marker substitutes nothing.
    v.m_var_start = "";
    PlainContext empty{RunSettings(v)};
    EXPECT_EQ(get_text("a|Name|c", "Ann", empty), "a|Name|c");

    EXPECT_EQ(mirroredEndMarker("["), "]");
    EXPECT_EQ(mirroredEndMarker("{{"), "}}");
    EXPECT_EQ(mirroredEndMarker("<["), "]<");
    EXPECT_EQ(mirroredEndMarker("(["), "])");
    EXPECT_EQ(mirroredEndMarker("<<"), "<<");
    EXPECT_EQ(markerExample("[", "]"), "ABC [Var. Field]");
    EXPECT_EQ(systemVariableRows().size(), 17);
}

TEST(Substitution, SelfReproducingValuesEnd)
{
    RunSettingsValues v = vdtest::values();
    v.konstant.insert("X", "[X]");
    v.konstant.insert("Z", QString(5000, 'z') + "[Z]");
    PlainContext c{RunSettings(v)};
    EXPECT_EQ(get_text("a[X]b", {}, c), "a[X]b");
    // Growing on every pass: the text stops at 1 MB.
    EXPECT_EQ(get_text("[Z]", {}, c).size(), kMaxText);
}
