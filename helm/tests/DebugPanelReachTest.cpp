// The debug panel in the program's window, dragged by its title bar past the window's edge and
// shown again with the back-quote key.
#include <bedrock/MessageTotem.h>
#include <testsupport/SystemStage.h>
#include <trellis/DebugPanel.h>
#include <trellis/WithinReach.h>

#include <gtest/gtest.h>

namespace
{
class DebugPanelReach : public ::Test::SystemStage
{
protected:
    DebugPanelReach() : SystemStage({.deliverable = "helm"}) {}

    static Ui::Pixels Drawable() { return Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read(); }
};

TEST_F(DebugPanelReach, DraggedPastTheLeftEdgeItKeepsPartOfItsBarInsideAndIsShownThereAgain)
{
    const auto panel = Factory().GetDebugPanel();
    Key(SDLK_BACKQUOTE);
    RunScript();
    ASSERT_TRUE(panel->IsShown());
    const Ui::Pixels corner = panel->GetPosition();
    ASSERT_EQ(corner.m_x, 0);

    // On the caption's strip, right of the close button, then far out to the left.
    const int y = corner.m_y + 10;
    MoveTo(100, y);
    Press();
    MoveTo(-200, y);
    MoveTo(-900, y);
    Release();
    RunScript();
    const Ui::Pixels dragged = panel->GetPosition();
    InterfacePicture("debug_panel_past_the_left_edge");

    EXPECT_LT(static_cast<short>(dragged.m_x), 0);
    EXPECT_EQ(dragged.m_y, corner.m_y);
    EXPECT_TRUE(Ui::IsWithinReach(*panel, Drawable()));

    Key(SDLK_BACKQUOTE);
    RunScript();
    EXPECT_FALSE(panel->IsShown());
    Key(SDLK_BACKQUOTE);
    RunScript();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetPosition(), dragged);
    EXPECT_TRUE(Ui::IsWithinReach(*panel, Drawable()));
}
} // namespace
