// The tools window with the default palette as the user sees it: every tool's icon as drawn,
// the hues a grid of their ramps' colours and the current colour in its panel.
#include "ToolsWindowStage.h"

#include <artkit/Tools.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr Tools::Color ActiveBorder{220, 220, 220, 255}; // "Editor/PaletteActiveBorder"

class ToolsWindowPicture : public EditorTest::ToolsWindowStage
{
protected:
    Tools::Color PixelAt(const Tools::IPixelArray& picture, const Ui::IRectangular& widget, int x, int y) const
    {
        const auto at = widget.GetPosition();
        return picture.GetPixel(static_cast<unsigned short>(at.m_x + x), static_cast<unsigned short>(at.m_y + y));
    }

    // Each tool button shows its icon, released, where the button stands.
    void ExpectToolIcons(const Tools::IPixelArray& picture) const
    {
        const auto& buttons = m_tools->GetToolButtons().All();
        for (std::size_t tool = 0; tool < buttons.size(); ++tool)
        {
            EXPECT_TRUE(ShowsIcon(picture, Editor::ToolButtonLooks[tool].m_releasedIcon, buttons[tool]->GetPosition()))
                << buttons[tool]->GetName();
        }
    }

    // Each hue button is filled with the colour its entry shows (the middle of a cell of 16).
    void ExpectHues(const Tools::IPixelArray& picture) const
    {
        int hues = 0;
        for (Ui::IWidget* content : EditorTest::Contents(Window()))
        {
            const std::string name = content->GetName();
            if (!name.starts_with("PaletteButton"))
            {
                continue;
            }
            const auto rgb = Vyko::TextToColor(name.substr(std::string("PaletteButton").size()));
            ASSERT_TRUE(rgb) << name;
            EXPECT_TRUE(::Test::NearColor(PixelAt(picture, dynamic_cast<Ui::IRectangular&>(*content), 8, 8),
                                        {rgb->m_r, rgb->m_g, rgb->m_b, 255}, 2))
                << name;
            ++hues;
        }
        EXPECT_EQ(hues, 24);
    }

    void ExpectCurrentColor(const Tools::IPixelArray& picture) const
    {
        auto& panel = Content<Ui::IPanel>("Color");
        EXPECT_TRUE(::Test::NearColor(PixelAt(picture, panel, panel.GetSize().m_x / 2, panel.GetSize().m_y / 2),
                                    m_tools->GetCurrentColor(), 2));
    }
};

TEST_F(ToolsWindowPicture, ShowsEveryToolIconTheHuesAndTheCurrentColour)
{
    auto& tools = BuildShown();
    const auto palette = AssetTools().GetPalette(Vyko::SharedPath());
    ASSERT_EQ(palette->GetRampCount(), 24);

    const auto& picture = Draw("tools_window");
    ExpectToolIcons(picture);
    ExpectHues(picture);
    ExpectCurrentColor(picture);
    // The first ramp's middle shade.
    const auto& first = palette->GetRamp(0);
    EXPECT_EQ(tools.GetCurrentColor(), first[first.size() / 2]);

    // A darker shade of the eighth ramp: every hue moves to its own shade nearest it, and the
    // eighth is pressed, framed in the active border.
    const auto& eighth = palette->GetRamp(7);
    tools.SelectColor(eighth[eighth.size() / 2 - 2]);
    const auto& selected = Draw("tools_window_selected");
    ExpectToolIcons(selected);
    ExpectHues(selected);
    ExpectCurrentColor(selected);
    EXPECT_EQ(tools.GetCurrentColor(), eighth[eighth.size() / 2 - 2]);
    auto& current = Content<Ui::IButton>("PaletteButton" + Vyko::ColorToText(Editor::RgbOf(tools.GetCurrentColor())));
    EXPECT_FALSE(current.IsReleased());
    EXPECT_TRUE(::Test::NearColor(PixelAt(selected, current, 0, 8), ActiveBorder, 2));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
