// The invisible placeholder keeps a rectangle and a z and never shows.
#include "NullRectangular.h"

#include <gtest/gtest.h>

namespace
{
// The placeholder holds what it is given and reports fixed values otherwise: id 0, the name Null
// and a z depth of 1.
TEST(NullRectangular, KeepsItsRectangleAndZButIsNeverShown)
{
    Ui::NullRectangular spacer;
    EXPECT_EQ(spacer.GetId(), 0u);
    EXPECT_EQ(spacer.GetName(), "Null");
    EXPECT_EQ(spacer.GetZDepth(), 1);
    EXPECT_FALSE(spacer.NeedsRelayout());

    spacer.SetSize({30, 40});
    spacer.SetPosition({65530, 7});
    // Move adds in 16 bits: x 65530 + 10 = 65540 wraps to 4, and y 7 + 3 = 10.
    spacer.Move({10, 3});
    spacer.SetZ(9);
    // Relayout only raises the relayout flag, which RelayoutDone later lowers.
    spacer.Relayout();
    spacer.Show();
    EXPECT_EQ(spacer.GetSize(), (Ui::Pixels{30, 40}));
    EXPECT_EQ(spacer.GetPosition(), (Ui::Pixels{4, 10}));
    EXPECT_EQ(spacer.GetZ(), 9);
    EXPECT_TRUE(spacer.NeedsRelayout());
    EXPECT_FALSE(spacer.IsShown());
    EXPECT_EQ(spacer.GetState(), 1u);
    EXPECT_TRUE(spacer.GetChildren().empty());

    // The actuation is dropped, so reading it afterwards yields nothing.
    spacer.Actuate({1, 2});
    EXPECT_FALSE(spacer.GetActuation(true));
    spacer.RelayoutDone();
    EXPECT_FALSE(spacer.NeedsRelayout());
    spacer.Close();
    EXPECT_TRUE(spacer.IsClosed());
}
} // namespace
