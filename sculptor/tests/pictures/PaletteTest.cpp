// The hues and the shade row of the tools window: which hue is current, stepping through its
// ramp, and selecting a colour, on the headless stage.
#include "ToolsWindowStage.h"

#include <common/ConfigText.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using Color = Tools::Color;

// Builds the name a hue button carries from the colour's first three components, with the fourth
// dropped, so red at 120 gives "PaletteButton{120,0,0}" as the tests below expect.
std::string HueName(const Color& color)
{
    return "PaletteButton" + Vyko::ColorToText(Common::Rgb{color.m_x, color.m_y, color.m_z});
}

class PaletteTest : public EditorTest::ToolsWindowStage
{
protected:
    // Each test starts on a window built from EditorTest::FiveShades(), whose first hue the tests
    // find current at (120, 0, 0).
    PaletteTest() { Build(EditorTest::FiveShades()); }

    Ui::IButton& Hue(const Color& color) const { return Content<Ui::IButton>(HueName(color)); }
    Ui::IButton& Darker() const { return Content<Ui::IButton>("Darker"); }
    Ui::IButton& Lighter() const { return Content<Ui::IButton>("Lighter"); }

    // The hue buttons' names, by the column they stand in.
    std::map<unsigned short, std::string> HuesByColumn() const
    {
        std::map<unsigned short, std::string> hues;
        for (Ui::IWidget* content : EditorTest::Contents(Window()))
        {
            if (content->GetName().starts_with("PaletteButton"))
            {
                // Buttons stand 16 pixels apart, so the x position divided by 16 gives consecutive
                // keys, and the tests read columns 1, 2 and 3 as the red, blue and green hues; a
                // second button in one column would overwrite the first.
                hues[EditorTest::PlaceOf(Window(), *content).m_x / 16] = content->GetName();
            }
        }
        return hues;
    }
    // The names of the pressed hue buttons.
    std::vector<std::string> PressedHues() const
    {
        std::vector<std::string> pressed;
        for (Ui::IWidget* content : EditorTest::Contents(Window()))
        {
            // The cast yields null for contents that are not buttons, and the check below skips
            // them.
            const auto* button = dynamic_cast<Ui::IButton*>(content);
            if (button && content->GetName().starts_with("PaletteButton") && !button->IsReleased())
            {
                pressed.push_back(content->GetName());
            }
        }
        return pressed;
    }
    // The middle of the "Color" panel as drawn.
    Color ShownColor()
    {
        // Registering and showing the window before drawing puts the panel in the picture; the
        // window stays shown after this call.
        Windows().Show(m_tools, 0);
        Window().Show();
        const auto& picture = Draw();
        auto& panel = Content<Ui::IPanel>("Color");
        // Samples the panel's centre, its position plus half its size on each axis.
        return picture.GetPixel(static_cast<unsigned short>(panel.GetPosition().m_x + panel.GetSize().m_x / 2),
                                static_cast<unsigned short>(panel.GetPosition().m_y + panel.GetSize().m_y / 2));
    }
};

// Full opacity, as the palette's shades carry it.
constexpr Color Red(unsigned char level)
{
    return {level, 0, 0, 255};
}

TEST_F(PaletteTest, TheFirstHueIsCurrentAndAHuePressedBecomesCurrentReleasingTheOneBefore)
{
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(120));
    EXPECT_THAT(PressedHues(), testing::IsEmpty());

    // The current hue's button lets go of itself: the first press finds its own hue current.
    Hue(Red(120)).Press();
    // Pressing the button of the hue that is already current leaves no hue button pressed.
    EXPECT_THAT(PressedHues(), testing::IsEmpty());
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(120));

    Hue({0, 0, 80, 255}).Press();
    EXPECT_THAT(PressedHues(), testing::ElementsAre("PaletteButton{0,0,80}"));
    EXPECT_EQ(m_tools->GetCurrentColor(), (Color{0, 0, 80, 255}));
    EXPECT_TRUE(::Test::NearColor(ShownColor(), {0, 0, 80, 255}, 2));

    Hue(Red(120)).Press();
    EXPECT_THAT(PressedHues(), testing::ElementsAre("PaletteButton{120,0,0}"));
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(120));
}

TEST_F(PaletteTest, DarkerAndLighterStepThroughTheRampAndStopAtItsEnds)
{
    // Starting from 120, both buttons report state 1, so each can still step.
    EXPECT_EQ(Darker().GetState(), 1u);
    EXPECT_EQ(Lighter().GetState(), 1u);

    // The ramp steps by 40: 120 to 80, then 80 to 40; at 40, Darker turns to state 2 and a third
    // press leaves the colour at 40.
    Darker().Press();
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(80));
    EXPECT_EQ(Darker().GetState(), 1u);
    Darker().Press();
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(40));
    EXPECT_EQ(Darker().GetState(), 2u);
    EXPECT_TRUE(Darker().IsReleased());
    Darker().Press();
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(40));

    // Lightening from 40 passes 80, 120 and 160 with both buttons at state 1; only the next press,
    // to 200, reaches the top and sets Lighter to state 2.
    for (const unsigned char level : {80, 120, 160})
    {
        Lighter().Press();
        EXPECT_EQ(m_tools->GetCurrentColor(), Red(level));
        EXPECT_EQ(Lighter().GetState(), 1u) << int(level);
        EXPECT_EQ(Darker().GetState(), 1u) << int(level);
    }
    Lighter().Press();
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(200));
    EXPECT_EQ(Lighter().GetState(), 2u);
    EXPECT_TRUE(::Test::NearColor(ShownColor(), Red(200), 2));
    // The hue keeps the colour it was made with until a colour is selected.
    EXPECT_THAT(HuesByColumn(), testing::Contains(testing::Pair(1, "PaletteButton{120,0,0}")));
}

// One case of SelectColor: the colour selected, the expected button names of columns 1 to 3 (red,
// blue, green) and the name of the hue expected current.
struct Selection
{
    const char* what;
    Color selected;
    // Red, blue, green.
    std::vector<std::string> hues;
    std::string current;
};

// Red runs (40, 0, 0) to (200, 0, 0) in steps of 40, blue (0, 0, 40) to (0, 0, 120), green
// (0, 40, 0) to (0, 160, 0).
const Selection Selections[]{
    {"a shade of the palette is taken exactly", {0, 0, 120, 255},
     {"PaletteButton{40,0,0}", "PaletteButton{0,0,120}", "PaletteButton{0,40,0}"}, "PaletteButton{0,0,120}"},
    {"as near to red as to blue, the earlier ramp wins", {40, 0, 40, 255},
     {"PaletteButton{40,0,0}", "PaletteButton{0,0,40}", "PaletteButton{0,40,0}"}, "PaletteButton{40,0,0}"},
    {"between two shades of a ramp, the lighter wins", {60, 0, 0, 255},
     {"PaletteButton{80,0,0}", "PaletteButton{0,0,40}", "PaletteButton{0,40,0}"}, "PaletteButton{80,0,0}"},
    {"the fourth byte counts for every shade alike", {0, 150, 0, 0},
     {"PaletteButton{40,0,0}", "PaletteButton{0,0,40}", "PaletteButton{0,160,0}"}, "PaletteButton{0,160,0}"},
};

TEST_F(PaletteTest, SelectingAColourMakesTheNearestHueCurrentAndMovesEveryHueToItsNearestShade)
{
    for (const Selection& selection : Selections)
    {
        // The cases run in turn on one window, each starting from the hues the previous selection
        // left.
        m_tools->SelectColor(selection.selected);
        const auto hues = HuesByColumn();
        // at() throws if a column holds no hue button.
        EXPECT_THAT((std::vector<std::string>{hues.at(1), hues.at(2), hues.at(3)}), testing::ElementsAreArray(selection.hues))
            << selection.what;
        EXPECT_THAT(PressedHues(), testing::ElementsAre(selection.current)) << selection.what;
        EXPECT_EQ(HueName(m_tools->GetCurrentColor()), selection.current) << selection.what;
    }
    // The last case leaves green at 160 current, so the panel shows it.
    EXPECT_TRUE(::Test::NearColor(ShownColor(), {0, 160, 0, 255}, 2));

    // The new buttons answer as the old ones did.
    Hue(Red(40)).Press();
    EXPECT_THAT(PressedHues(), testing::ElementsAre("PaletteButton{40,0,0}"));
    EXPECT_EQ(m_tools->GetCurrentColor(), Red(40));
    // Rebuilding the buttons must log no error.
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
// A colour sampled while the tools window is hidden shows in the window when it comes back, and
// not on its own before.
TEST_F(PaletteTest, AColourChosenWhileTheWindowIsHiddenWaitsForTheWindow)
{
    const Color blue{0, 0, 80, 255};
    // Hidden before the selection, so the colour arrives while the window is not drawn.
    Window().Hide();
    m_tools->SelectColor(blue);
    auto& hue = Hue(blue);
    // The button is pressed at once, even though the window is hidden.
    EXPECT_FALSE(hue.IsReleased());
    const auto middle = [&hue](const Tools::IPixelArray& picture) {
        return picture.GetPixel(static_cast<unsigned short>(hue.GetPosition().m_x + hue.GetSize().m_x / 2),
                                static_cast<unsigned short>(hue.GetPosition().m_y + hue.GetSize().m_y / 2));
    };
    // Before the window comes back, the middle of the button's place in the picture is not the
    // blue.
    EXPECT_FALSE(::Test::NearColor(middle(Draw()), blue, 2));

    // Both steps are needed, as in ShownColor: registering with the window manager and showing the
    // widget.
    Windows().Show(m_tools, 0);
    Window().Show();
    EXPECT_TRUE(::Test::NearColor(middle(Draw()), blue, 2));
    EXPECT_FALSE(hue.IsReleased());
}
} // namespace
