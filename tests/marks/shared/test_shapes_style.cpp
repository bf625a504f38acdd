// The shapes style string: ten items in a fixed order, values as given.
#include "marks/shared/ShapesStyle.h"

#include <gtest/gtest.h>

TEST(ShapesStyle, ItemsInOrderWithStops)
{
    marks::GradientControls c;
    c.linear = true;
    c.angleRow = 1;
    c.angleOrRadius = "90";
    c.stops = {{"0 0 0 1", "0.00"}, {"1 0 0 0", "1"}};
    c.strokeColor = "0 0 0 1";
    c.strokeWidth = "2";
    c.fillOpacity = "100";
    c.strokeOpacity = "50";
    EXPECT_EQ(marks::shapesStyleString(c),
              "linear@1%radial@0%ang_menu@1%ang_rad@90%gradient_box@0 0 0 1*0.00$1 0 0 0*1%"
              "text_col@Gradient%stroke_col@0 0 0 1%stroke_width@2%fill_opacity@100%stroke_opacity@50");
}

TEST(ShapesStyle, EmptyControls)
{
    const QString s = marks::shapesStyleString({});
    EXPECT_EQ(s, "linear@0%radial@0%ang_menu@-1%ang_rad@%gradient_box@%text_col@Gradient%"
                 "stroke_col@%stroke_width@%fill_opacity@%stroke_opacity@");
    EXPECT_EQ(s.split('%').size(), 10);
    marks::GradientControls three;
    three.stops = {{"a", "0"}, {"b", "0.5"}, {"c", "1"}};
    EXPECT_EQ(marks::shapesStyleString(three).count('$'), 2);
}
