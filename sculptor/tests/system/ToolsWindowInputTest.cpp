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
#include <utility>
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

// A ceiling typed over the floor passes through the emptied box, which counts as ceiling 1: that
// pushed the floor down to 0, so every ceiling typed wiped the floor. Only the number a box settles
// on moves the other one and the limits.
TEST_F(ToolsWindowInput, ATypedFloorOrCeilingMovesTheOtherAndTheLimitsOnlyOnceTheBoxIsLeft)
{
    {
        const auto tools = ShownToolsWindow();
        EditorTest::RecordingLimits limits;
        tools->AttachEditLimits(&limits);
        auto& floor = EditorTest::Content<Ui::INumericUpDown>(*tools->GetWidget(), "FloorUD");
        auto& ceiling = EditorTest::Content<Ui::INumericUpDown>(*tools->GetWidget(), "CeilingUD");
        using Pair = std::pair<int, int>;
        struct Row
        {
            const char* box;
            // Typed a key at a time into the emptied box; empty: the box's arrow button is clicked.
            std::string typed;
            const char* arrow;
            Pair atOnce; // floor and ceiling after the typing (the box not left yet) or the click
            Pair settled; // floor and ceiling once the box is left, the limits' as well
        };
        const Row rows[] = {
            {"FloorUD", "3", nullptr, {3, 9}, {3, 9}},
            {"CeilingUD", "5", nullptr, {3, 5}, {3, 5}},
            {"CeilingUD", "2", nullptr, {3, 2}, {1, 2}},
            {"FloorUD", "7", nullptr, {7, 2}, {7, 8}},
            {"FloorUD", "", "/UpButton", {8, 9}, {8, 9}},
            {"CeilingUD", "", "/DownButton", {7, 8}, {7, 8}},
        };
        for (const auto& row : rows)
        {
            SCOPED_TRACE(std::string(row.box) + (row.arrow == nullptr ? " typed " + row.typed : row.arrow));
            const Pair before{limits.m_floor, limits.m_ceiling};
            Pair atOnce;
            Pair limitsAtOnce;
            const auto look = [&] {
                Observe([&] {
                    atOnce = {floor.GetValue(), ceiling.GetValue()};
                    limitsAtOnce = {limits.m_floor, limits.m_ceiling};
                });
            };
            if (row.arrow == nullptr)
            {
                Click(std::string(row.box) + "/Panel");
                for (int character = 0; character < 3; ++character)
                {
                    Key(SDLK_BACKSPACE);
                }
                for (const char digit : row.typed)
                {
                    Type(std::string(1, digit));
                }
                look();
                // A label takes no click: the box just loses the keyboard.
                Click("Floor");
            }
            else
            {
                Click(std::string(row.box) + row.arrow);
                look();
            }
            RunScript();

            EXPECT_EQ(atOnce, row.atOnce);
            EXPECT_EQ(limitsAtOnce, row.arrow == nullptr ? before : row.settled) << "the limits take settled pairs only";
            EXPECT_EQ((Pair{floor.GetValue(), ceiling.GetValue()}), row.settled);
            EXPECT_EQ((Pair{limits.m_floor, limits.m_ceiling}), row.settled);
        }
        tools->AttachEditLimits(nullptr);
        Windows().Close(tools->GetWidget()->GetId());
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
