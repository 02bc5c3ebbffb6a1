// The debug panel in the program's window, dragged by its title bar past the window's edge and
// shown again with the back-quote key: the services as the host makes them, SDL events pushed into
// the real input collector and frames run by the host's frame function.
#include "host/Environment.h"
#include "host/Frame.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/InstalledProgram.h>
#include <testsupport/SdlEvents.h>
#include <trellis/DebugPanel.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>
#include <trellis/WithinReach.h>

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class DebugPanelReach : public testing::Test
{
protected:
    DebugPanelReach()
    {
        // Pointer positions come only from the test: the server's own pointer entering the window
        // (another test's window uncovering this one) would overwrite them.
        SDL_SetEventFilter(
            [](void*, SDL_Event* event) {
                return event->type != SDL_MOUSEMOTION || event->motion.windowID == 0 ? 1 : 0;
            },
            nullptr);
        Windows().SetFrameFunction([this] { return Core::RunFrame(m_frame); });
        // The first frames start the input dispatch; input pushed before them can be lost.
        RunFor(milliseconds(240));
    }
    ~DebugPanelReach() override { SDL_SetEventFilter(nullptr, nullptr); }

    static Ui::SWindowManager& Windows() { return *Vyko::Singleton<Ui::SWindowManager>::Instance(); }
    static Ui::Pixels Drawable() { return Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read(); }

    void RunFor(milliseconds span)
    {
        const auto end = Clock::now() + span;
        while (Clock::now() < end)
        {
            Core::RunFrame(m_frame);
        }
    }
    // The input collector dispatches at its poll rate on the real clock: each event gets a few
    // poll periods of frames.
    void Send(const SDL_Event& event)
    {
        ::Test::SendEvent(event);
        RunFor(milliseconds(60));
    }
    void Tap(SDL_Keycode key)
    {
        Send(::Test::KeyEvent(key, true));
        Send(::Test::KeyEvent(key, false));
    }

    ::Test::InstalledProgram<Core::Environment> m_program;
    Core::FrameState m_frame;
};

TEST_F(DebugPanelReach, DraggedPastTheLeftEdgeItKeepsPartOfItsBarInsideAndIsShownThereAgain)
{
    const auto panel = Vyko::Singleton<Ui::SUiFactory>::Instance()->GetDebugPanel();
    Tap(SDLK_BACKQUOTE);
    ASSERT_TRUE(panel->IsShown());
    const Ui::Pixels corner = panel->GetPosition();
    ASSERT_EQ(corner.m_x, 0);

    // On the caption's strip, right of the close button, and far out to the left.
    const int y = corner.m_y + 10;
    Send(::Test::MouseMotionEvent(100, y));
    Send(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
    Send(::Test::MouseMotionEvent(-200, y));
    Send(::Test::MouseMotionEvent(-900, y));
    Send(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
    // Frames that show the parts where the release left them.
    RunFor(milliseconds(120));
    const Ui::Pixels dragged = panel->GetPosition();
    ::Test::InstalledProgram<Core::Environment>::InterfacePicture("helm", "debug_panel_past_the_left_edge");

    EXPECT_LT(static_cast<short>(dragged.m_x), 0);
    EXPECT_EQ(dragged.m_y, corner.m_y);
    EXPECT_TRUE(Ui::IsWithinReach(*panel, Drawable()));

    Tap(SDLK_BACKQUOTE);
    EXPECT_FALSE(panel->IsShown());
    Tap(SDLK_BACKQUOTE);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetPosition(), dragged);
    EXPECT_TRUE(Ui::IsWithinReach(*panel, Drawable()));
}
} // namespace
