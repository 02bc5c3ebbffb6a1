#include "sprites/SpriteRunReport.h"

#include <gtest/gtest.h>

namespace
{
// The writer tells its failures after the run has told those of the views it could not render,
// so views arrive out of order: the first reason is the lowest view's.
TEST(SpriteRunReport, CountsTheViewsNotWrittenAndKeepsTheFirstViewsReason)
{
    Editor::SpriteRunReport report(8);
    EXPECT_TRUE(report.AllWritten());

    report.NotWritten(2, "view 2 is too large");
    report.NotWritten(6, "view 6 is too large");
    report.NotWritten(0, "view 0 could not be written");
    report.NotWritten(4, "view 4 could not be written");

    EXPECT_FALSE(report.AllWritten());
    EXPECT_EQ(report.Views(), 8);
    EXPECT_EQ(report.Written(), 4);
    EXPECT_EQ(report.FirstReason(), "view 0 could not be written");
    EXPECT_EQ(report.Notice(), "4 of 8 sprites were written to content/sprites.\nview 0 could not be written");
}
} // namespace
