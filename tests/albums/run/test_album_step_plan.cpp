// Reading an album step's item line: which items apply, in which order, with
// which values.
#include "RunFixture.h"
#include "albums/run/AlbumStep.h"
#include "app/Module1.h"

#include <gtest/gtest.h>

namespace {

QStringList applied(const QString& line, const QString& unit = "mm")
{
    Module1::pref_unit = unit;
    QStringList out;
    for (const script::StepItem& item : albums::albumStepPlan(line))
        out << item.key + "=" + item.value;
    return out;
}

class AlbumStepPlan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::pref_unit = "mm";
        Module1::script_key = {"width", "client"};
        Module1::script_var = {"320", "Ann"};
    }
    void TearDown() override
    {
        Module1::pref_unit = "mm";
        Module1::script_key.clear();
        Module1::script_var.clear();
    }
};

} // namespace

TEST(AlbumStepKeys, NineteenInTheirOrder)
{
    EXPECT_EQ(albums::albumStepKeys(),
              (QStringList{"sh_wd", "sh_ht", "unit_menu", "combine_jpegs", "split_jpeg", "hor_ver", "fill_col",
                           "fill_color_picker", "desc_margin", "font_size", "desc", "bind_margin", "extend_image",
                           "desc_loc", "opa_mark", "s_margin", "t_margin", "w_margin", "ex_pages"}));
}

TEST_F(AlbumStepPlan, ItemsAreReadAsTheirKeysValuesAndVariablesSay)
{
    const struct { const char* line; QStringList plan; } cases[] = {
        {"opa_mark~2", {"opa_mark=2"}},
        {"sh_wd~{width}|desc~For {client}{nobody}", {"sh_wd=320", "desc=For Ann"}},
        {"desc~a~b~c", {"desc=a"}},
        {"hor_ver~-1", {"hor_ver=-1"}},
        {"split_jpeg|desc", {"split_jpeg=", "desc="}},
        {"colour~1|unit_menu~mm|sh_wd~5|", {"sh_wd=5"}},
        {"SH_WD~5|Opa_Mark~1", {"sh_wd=5", "opa_mark=1"}},
        {"", {}},
        {"desc~x|desc~y", {"desc=x", "desc=y"}},
        {"desc~left|bind_margin~3", {"desc=left", "bind_margin=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(applied(c.line), c.plan);
    }
}

// A length recorded under another unit is converted from it; texts that do
// not end in a digit and the other items are left alone.
TEST_F(AlbumStepPlan, LengthsRecordedInAnotherUnitAreConverted)
{
    EXPECT_EQ(applied("sh_wd~18.00|sh_ht~12pt|unit_menu~in|font_size~10|bind_margin~|s_margin~1"),
              (QStringList{"sh_wd=457.20", "sh_ht=12pt", "font_size=10", "bind_margin=", "s_margin=25.40"}));
    EXPECT_EQ(applied("sh_wd~18.00|unit_menu~mm"), QStringList{"sh_wd=18.00"}) << "the same unit";
    EXPECT_EQ(applied("sh_wd~18.00|unit_menu~px"), QStringList{"sh_wd=18.00"}) << "no unit known";
    EXPECT_EQ(applied("sh_wd~254|unit_menu~MM", "cm"), QStringList{"sh_wd=25.40"});
}

// fill_col comes before the pop-up in the line, whose handler would replace
// it: it is applied right after the pop-up.
TEST_F(AlbumStepPlan, TheFillColourTextComesAfterThePopUp)
{
    EXPECT_EQ(applied("fill_col~0 1 1 0|hor_ver~0|fill_color_picker~10|desc~x"),
              (QStringList{"hor_ver=0", "fill_color_picker=10", "fill_col=0 1 1 0", "desc=x"}));
    EXPECT_EQ(applied("fill_color_picker~10|fill_col~0 1 1 0"),
              (QStringList{"fill_color_picker=10", "fill_col=0 1 1 0"}));
    EXPECT_EQ(applied("fill_col~0 1 1 0"), QStringList{"fill_col=0 1 1 0"}) << "no pop-up item";
}
