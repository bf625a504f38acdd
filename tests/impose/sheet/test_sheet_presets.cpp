// Sheet presets put into a window's fields, whichever of the fields and the
// cut-mark colour pop-up the window has.
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "impose/sheet/SheetForm.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class SheetPresets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "mm";
        Module1::default_group_name = {"Poster"};
        Module1::default_group_val = {"Poster:pref_unit:mm\rPoster:sh_wd:500\rPoster:sh_ht:700\r"
                                      "Poster:bleed:3\rPoster:cut_mark_color:Cyan"};
    }
    void TearDown() override { Module1::reset(); }

    QLineEdit width, height;
};

// The tile and label windows have sheet sizes only: the preset's colour and
// bleed are passed by, the sizes taken, for a preset and for "Custom".
TEST_F(SheetPresets, AWindowWithoutTheColourPopUpTakesTheSizes)
{
    sheet_form::SheetFields f{};
    f.sh_wd = &width;
    f.sh_ht = &height;
    sheet_form::loadSheetPreset(f, {}, "Poster", "Poster");
    EXPECT_EQ(width.text(), "500.00");
    EXPECT_EQ(height.text(), "700.00");
    sheet_form::loadSheetPreset(f, {"320mm", "475mm", "315mm", "450mm"}, "Custom", "Custom");
    EXPECT_EQ(width.text(), "320mm");
    EXPECT_EQ(height.text(), "475mm");
}

TEST_F(SheetPresets, TheColourKeyChoosesThePopUpsRow)
{
    color_picker picker;
    sheet_form::SheetFields f{};
    f.sh_wd = &width;
    f.cut_color_picker = &picker;
    sheet_form::loadSheetPreset(f, {}, "Poster", "Poster");
    EXPECT_EQ(picker.currentText(), "Cyan");
    EXPECT_EQ(width.text(), "500.00");
}

} // namespace
