// The handler chains of the grid, margins, centring, special marks, layout
// and scaling options, as tables of steps and the control states they leave.
#include "SingleCopyFixture.h"

namespace {

struct Chain
{
    const char* what;
    QStringList steps;
    QList<Want> wants;
};

class SingleCopyOptionsTest : public SingleCopyTest
{
protected:
    void runChains(const QList<Chain>& chains)
    {
        for (const Chain& k : chains) {
            SingleCopyWindow* w = open();
            w->show();
            act(w, k.steps);
            expectStates(w, k.wants, k.what);
            w->close();
        }
    }
};

} // namespace

TEST_F(SingleCopyOptionsTest, GridGivesRotationItsMeaningAndGatesAutoSheetSize)
{
    runChains({
        {"zero rows", {"rows=0"}, {{"auto_rotate", "0"}, {"auto", "0", 0}}},
        {"letter rows", {"rows=a"}, {{"auto_rotate", "0"}, {"auto", "0", 0}}},
        {"blank rows", {"rows= "}, {{"auto_rotate", "0"}, {"auto", "0", 0}}},
        {"columns only", {"columns=3"}, {{"auto_rotate", "0"}, {"auto", "0", 0}}},
        {"both", {"rows=2", "columns=3"}, {{"auto_rotate", "0"}, {"auto", "0", 1}}},
        {"both, auto kept", {"rows=2", "columns=3", "+auto", "columns=4"},
         {{"auto", "1", 1}, {"sh_wd", "Auto", 0}}},
        {"hand tick undone by a keystroke", {"rows=2", "+auto_rotate", "rows=23"},
         {{"auto_rotate", "0"}}},
        {"last character deleted", {"rows=2", "-auto_rotate", "rows="},
         {{"auto_rotate", "1"}, {"auto", "0", 0}}},
        {"emptied grid releases the sizes", {"rows=2", "columns=3", "+auto", "rows="},
         {{"auto", "0", 0}, {"sh_wd", "Auto", 1}, {"prt_ht", "Auto", 1}}},
    });
    SingleCopyWindow* w = open();
    type(w, "rows", "2");
    EXPECT_EQ(w->auto_rotate->text(), "Rotate");
    type(w, "rows", "");
    EXPECT_EQ(w->auto_rotate->text(), "Auto Rotate");
}

TEST_F(SingleCopyOptionsTest, MarginLineIsFreeEqualOrCentred)
{
    const QStringList filled = {"xg=5", "yg=6", "left_margin=7", "bottom_margin=8"};
    auto with = [&filled](QStringList more) { return filled + more; };
    const QList<Want> equal = {{"xg", "", 0},      {"yg", "", 0},
                               {"left_margin", "", 0}, {"bottom_margin", "", 0},
                               {"inner", "1"},     {"equal_margins", "1"},
                               {"c_hor", "0"},     {"c_ver", "0"}};
    const QList<Want> centred = {{"xg", "", 0},          {"yg", "", 0},
                                 {"left_margin", "", 0}, {"bottom_margin", "", 0},
                                 {"inner", "1"},         {"sheet_centre", "1", -1, 1},
                                 {"equal_margins", "0"}};
    runChains({
        {"equal", with({"+equal_margins"}), equal},
        {"equal undone",
         with({"+equal_margins", "-equal_margins"}),
         {{"xg", "", 1},
          {"yg", "", 1},
          {"left_margin", "", 1},
          {"bottom_margin", "", 1},
          {"inner", "0"},
          {"c_hor", "0"},
          {"c_ver", "0"}}},
        {"equal undone keeps typed margins",
         {"+equal_margins", "left_margin=4", "-equal_margins"},
         {{"left_margin", "4", 1}, {"xg", "", 1}}},
        {"centred across", with({"+c_hor"}), centred},
        {"second box sets again", {"+c_hor", "-inner", "-sheet_centre", "xg=3", "+c_ver"},
         centred},
        {"one box left still centres", {"+c_hor", "+c_ver", "-c_hor"}, centred},
        {"last box off frees the line",
         {"+c_hor", "left_margin=9", "-c_hor"},
         {{"xg", "", 1},
          {"left_margin", "9", 1},
          {"inner", "0"},
          {"sheet_centre", "0", -1, 0}}},
        {"label ticks both", {"@Label47"}, centred + QList<Want>{{"c_hor", "1"}, {"c_ver", "1"}}},
        {"label completes one", {"+c_ver", "@Label47"}, {{"c_hor", "1"}, {"c_ver", "1"}}},
        {"label clears both",
         {"@Label47", "@Label47"},
         {{"c_hor", "0"}, {"c_ver", "0"}, {"sheet_centre", "0", -1, 0}, {"xg", "", 1}}},
        {"label ends equal margins", with({"+equal_margins", "@Label47"}), centred},
        {"centring ends equal margins", {"+equal_margins", "+c_ver"}, centred},
        {"equal margins ends centring",
         {"+c_hor", "+equal_margins"},
         equal + QList<Want>{{"sheet_centre", "0", -1, 0}}},
        {"equal margins ends both centring boxes", {"@Label47", "+equal_margins"}, equal},
        {"inner follows even while disabled", {"-cut_marks", "+equal_margins"},
         {{"inner", "1", 0}}},
    });
}

TEST_F(SingleCopyOptionsTest, SpecialMarkDefaultsInEveryUnit)
{
    struct Case
    {
        const char* unit;
        const char* values[4][4]; // circle, lmark, toyo, rect
    };
    const Case cases[] = {
        {"mm",
         {{"4.00", "3.00", "12.50", "2.00"},
          {"20.00", "3.00", "13.00", "0.80"},
          {"20.00", "5.00", "13.00", "1.00"},
          {"3.00", "4.00", "4.00", "2.00"}}},
        {"cm",
         {{"0.40", "0.30", "1.25", "0.20"},
          {"2.00", "0.30", "1.30", "0.08"},
          {"2.00", "0.50", "1.30", "0.10"},
          {"0.30", "4.00", "4.00", "0.20"}}},
        {"in",
         {{"0.16", "0.12", "0.49", "0.08"},
          {"0.79", "0.12", "0.51", "0.03"},
          {"0.79", "0.20", "0.51", "0.04"},
          {"0.12", "4.00", "4.00", "0.08"}}},
        {"pt",
         {{"11.34", "8.50", "35.43", "5.67"},
          {"56.69", "8.50", "36.85", "2.27"},
          {"56.69", "14.17", "36.85", "2.83"},
          {"8.50", "4.00", "4.00", "5.67"}}},
    };
    const char* kinds[] = {"circle", "lmark", "toyo", "rect"};
    const char* labels[4][4] = {{"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
                                {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
                                {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
                                {"Size", "Hor.", "Ver.", "White Margin"}};
    for (const Case& k : cases) {
        Module1::pref_unit = k.unit;
        SingleCopyWindow* w = open();
        for (int i = 0; i < 4; ++i) {
            tick(w, kinds[i], true);
            const QString where = QString(k.unit) + " " + kinds[i];
            expectStates(w,
                         {{"opa_dia", k.values[i][0]},
                          {"s_margin", k.values[i][1]},
                          {"t_margin", k.values[i][2]},
                          {"w_margin", k.values[i][3], 1},
                          {"opalabel4", labels[i][0]},
                          {"opalabel1", labels[i][1]},
                          {"opalabel2", labels[i][2]},
                          {"opalabel3", labels[i][3]},
                          {"place_template", "1", -1, 1}},
                         where.toLatin1().constData());
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(c<QCheckBox>(w, kinds[j])->isChecked(), i == j) << where.toStdString();
            const QString beside = i == 3 ? " " : k.unit;
            EXPECT_EQ(w->unit_label.at(6)->text(), beside) << where.toStdString();
            EXPECT_EQ(w->unit_label.at(7)->text(), beside) << where.toStdString();
            EXPECT_EQ(w->unit_label.at(9)->text(), k.unit) << where.toStdString();
            EXPECT_EQ(w->unit_label.at(8)->text(), k.unit) << where.toStdString();
        }
    }
}

TEST_F(SingleCopyOptionsTest, SpecialMarkUntickKeepsSizesAndBringsBackPagePlacement)
{
    runChains({
        {"untick keeps labels and sizes", {"+toyo", "opa_dia=25", "-place_template", "-toyo"},
         {{"opa_dia", "25"}, {"opalabel4", "Mark Length"}, {"place_template", "1", -1, 0}}},
        {"tick again restores the defaults", {"+lmark", "opa_dia=25", "-lmark", "+lmark"},
         {{"opa_dia", "20.00"}, {"place_template", "1", -1, 1}}},
        {"another kind takes over", {"+circle", "+toyo"},
         {{"circle", "0"}, {"toyo", "1"}, {"s_margin", "5.00"}, {"place_template", "1", -1, 1}}},
    });
}

TEST_F(SingleCopyOptionsTest, LayoutAndScalingChains)
{
    const QList<Want> bothOff = {{"duplex", "0"},
                                 {"flip_back", "0", 0},
                                 {"cut_stack", "0", 1},
                                 {"pages_per_stack", "", 0}};
    const QList<Want> bothOn = {{"duplex", "1"},
                                {"flip_back", "0", 1},
                                {"cut_stack", "1", 1},
                                {"pages_per_stack", nullptr, 1}};
    auto plus = [](QList<Want> a, const QList<Want>& b) { return a + b; };
    runChains({
        {"fit to sheets on an empty grid", {"+fit_page"},
         plus(bothOff, {{"no_pg", "1"}, {"Label45", "sheet"}, {"auto", "0"}})},
        {"count 1", {"no_pg=1"}, plus(bothOff, {{"Label45", "sheet"}})},
        {"count 3", {"no_pg=3"}, plus(bothOff, {{"Label45", "sheets"}})},
        {"count 12 typed", {"no_pg=1", "no_pg=12"}, plus(bothOff, {{"Label45", "sheets"}})},
        {"count 1.9", {"no_pg=1.9"}, plus(bothOff, {{"Label45", "sheets"}})},
        {"count 2", {"no_pg=2"}, plus(bothOn, {{"Label45", "sheets"}})},
        {"count 0", {"no_pg=0"}, plus(bothOn, {{"Label45", "sheets"}})},
        {"count -3", {"no_pg=-3"}, plus(bothOn, {{"Label45", "sheets"}})},
        {"count letters", {"no_pg=abc"}, plus(bothOn, {{"Label45", "sheets"}})},
        {"count emptied", {"no_pg=2", "no_pg="}, plus(bothOn, {{"Label45", "sheets"}})},
        {"fit to sheets with a grid", {"rows=2", "+fit_page"}, {{"no_pg", ""}, {"duplex", "1"}}},
        {"fit to sheets on and off", {"+fit_page", "-fit_page"},
         plus(bothOff, {{"no_pg", ""}, {"Label45", "sheets"}})},
        {"duplex again after an odd count", {"no_pg=3", "+duplex"}, bothOn},
        {"duplex off leaves cut and stack", {"-duplex"},
         {{"flip_back", "0", 0}, {"cut_stack", "1", 1}}},
        {"duplex change unticks flip back", {"+flip_back", "-duplex", "+duplex"},
         {{"flip_back", "0", 1}}},
        {"cut and stack off empties its field", {"pages_per_stack=5", "-cut_stack"},
         {{"pages_per_stack", "", 0}}},
        {"manual layout locks inner on", {"layout=2x3"}, {{"inner", "1", 0}}},
        {"manual layout cleared frees inner", {"layout=2x3", "layout="}, {{"inner", "0", 1}}},
        {"manual layout without cut marks", {"-cut_marks", "layout=2x3"}, {{"inner", "0", 0}}},
        {"fit to page unticks auto", {"rows=2", "columns=2", "+auto", "+fit_to_page"},
         {{"auto", "0"}, {"sh_wd", "Auto", 1}}},
    });
}

TEST_F(SingleCopyOptionsTest, PercentCaptionBesideTheScaleFields)
{
    Module1::pref_unit = "cm";
    SingleCopyWindow* w = open();
    tick(w, "percent", true);
    EXPECT_EQ(w->unit_label.at(10)->text(), "%");
    tick(w, "percent", false);
    EXPECT_EQ(w->unit_label.at(10)->text(), "cm");
}
