// The tools window in the running program, driven as a user drives it: clicks on its buttons,
// the keys of its controls, and a drag of its title bar that the program remembers.
#include "ToolsWindowTesting.h"
#include "base/EditorSettings.h"
#include "windows/ToolsWindow.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/Singleton.h>
#include <trellis/NumericUpDown.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Editor::ToolButton;

class ToolsWindowInput : public Test::SystemStage
{
protected:
    ToolsWindowInput()
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}"})
    {
    }

    // Built from the palette of a five-shade red, blue and green, shown as the editor shows it.
    boost::intrusive_ptr<Editor::ToolsWindow> ShownToolsWindow() const
    {
        auto tools = Editor::MakeToolsWindow(
            *EditorTest::SavedPalette(Installation().Root(), "five_shades.png", EditorTest::FiveShades()));
        Windows().Show(tools, 0);
        tools->GetWidget()->Show();
        return tools;
    }

    static std::vector<std::string> PressedTools(const Editor::ToolsWindow& tools)
    {
        std::vector<std::string> pressed;
        for (const Ui::IButton* button : tools.GetToolButtons().All())
        {
            if (!button->IsReleased())
            {
                pressed.push_back(button->GetName());
            }
        }
        return pressed;
    }
};

TEST_F(ToolsWindowInput, ClicksAndKeysReachTheToolButtonsTheHuesAndTheControls)
{
    {
        const auto tools = ShownToolsWindow();
        auto& window = *tools->GetWidget();
        std::vector<std::string> actions;
        for (const ToolButton tool : {ToolButton::Select, ToolButton::Paint})
        {
            tools->GetToolButtonsReactor().Entry(tool).Link([&actions, tool] {
                actions.push_back(tool == ToolButton::Select ? "select" : "paint");
                return true;
            });
        }

        // One tool at a time; clicking the pressed one lets it go without acting.
        Click("ToolsWindow/Select");
        Click("ToolsWindow/Paint");
        RunScript();
        EXPECT_THAT(PressedTools(*tools), testing::ElementsAre("ToolsWindow/Paint"));
        EXPECT_THAT(actions, testing::ElementsAre("select", "paint"));
        Click("ToolsWindow/Paint");
        RunScript();
        EXPECT_THAT(PressedTools(*tools), testing::IsEmpty());
        EXPECT_THAT(actions, testing::ElementsAre("select", "paint"));

        // A click on a hue makes it current.
        Click("PaletteButton{0,0,80}");
        RunScript();
        EXPECT_FALSE(EditorTest::Content<Ui::IButton>(window, "PaletteButton{0,0,80}").IsReleased());
        EXPECT_EQ(tools->GetCurrentColor(), (Tools::Color{0, 0, 80, 255}));
        Click("PaletteButton{120,0,0}");
        RunScript();
        EXPECT_TRUE(EditorTest::Content<Ui::IButton>(window, "PaletteButton{0,0,80}").IsReleased());

        // Q and A step the red ramp of five shades, from its middle down to its first and up to its last.
        std::vector<int> reds;
        const auto noteRed = [&] { reds.push_back(tools->GetCurrentColor().m_x); };
        for (const SDL_Keycode key : {SDLK_q, SDLK_q, SDLK_q, SDLK_a, SDLK_a, SDLK_a, SDLK_a, SDLK_a})
        {
            Key(key);
            Then(noteRed);
        }
        RunScript();
        EXPECT_THAT(reds, testing::ElementsAre(80, 40, 40, 80, 120, 160, 200, 200));
        EXPECT_EQ(EditorTest::Content(window, "Lighter").GetState(), 2u);

        // W and S step the floor, E and D the ceiling.
        auto& floor = EditorTest::Content<Ui::INumericUpDown>(window, "FloorUD");
        auto& ceiling = EditorTest::Content<Ui::INumericUpDown>(window, "CeilingUD");
        std::vector<std::pair<int, int>> values;
        const auto noteValues = [&] { values.emplace_back(floor.GetValue(), ceiling.GetValue()); };
        for (const SDL_Keycode key : {SDLK_w, SDLK_w, SDLK_s, SDLK_d, SDLK_e, SDLK_e})
        {
            Key(key);
            Then(noteValues);
        }
        RunScript();
        EXPECT_THAT(values, testing::ElementsAre(std::pair{1, 255}, std::pair{2, 255}, std::pair{1, 255}, std::pair{1, 254},
                                                 std::pair{1, 255}, std::pair{1, 256}));
        Windows().Close(window.GetId());
        RunFrames(2);
    }
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ToolsWindowInput, TheWindowDraggedByItsTitleBarIsRememberedWhereItWasLeft)
{
    {
        auto tools = ShownToolsWindow();
        const auto& window = dynamic_cast<const Ui::IRectangular&>(*tools->GetWidget());
        ASSERT_EQ(window.GetPosition(), (Ui::Pixels{50, 50}));
        // The caption, right of the close button.
        Drag(150, 60, 250, 130);
        RunScript();
        RunUntil([] { return !Vyko::Singleton<Common::SMessageTotem>::Instance()->DragActive.Read(); });
        EXPECT_EQ(window.GetPosition(), (Ui::Pixels{150, 120}));

        Windows().Close(tools->GetWidget()->GetId());
        RunFrames(2);
        tools.reset();
    }
    ShutDown();
    EXPECT_THAT(Installation().ReadFile("content/config/config.txt"), testing::HasSubstr("Editor/Position/Tools = {150,120}"));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
