// The progress bar inside the run button.
#include "window_kit/RunButton.h"

#include <QProgressBar>

#include <gtest/gtest.h>

TEST(RunButtonProgress, ShowsTheValueAndHidesOnANegativeMaximum)
{
    QProgressBar bar;
    bar.hide();
    run_button::showProgress(&bar, 3, 8);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.maximum(), 8);
    EXPECT_EQ(bar.value(), 3);
    // One sheet counted from 0: a bar at its start, not a busy indicator.
    run_button::showProgress(&bar, 0, 0);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 1);
    EXPECT_EQ(bar.value(), 0);
    run_button::showProgress(&bar, 5, -1);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
}
