/*
 * Checks that a percentage is rounded to a whole number and padded to constant width.
 */
#include <gtest/gtest.h>

#include "KProgress.h"

namespace {

TEST(ProgressText, PercentTextIsRightAlignedInThreeCharacters)
{
    EXPECT_EQ(PercentText(0), "  0 %");
    EXPECT_EQ(PercentText(50), " 50 %");
    EXPECT_EQ(PercentText(99.6), "100 %");
    EXPECT_EQ(PercentText(100), "100 %");
}

}  // namespace
