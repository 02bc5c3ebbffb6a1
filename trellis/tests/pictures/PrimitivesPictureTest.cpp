// Panels, frames and icons as the renderer draws them.
#include "FramedPanel.h"
#include "Icon.h"
#include "Panel.h"
#include "UiStage.h"

#include <gtest/gtest.h>

namespace
{
using UiTest::Area;
using UiTest::CountNear;
using UiTest::PixelIsNear;

const Common::Rgb Blue{60, 120, 180};
const Common::Rgb Fill{200, 190, 40};
const Common::Rgb Outline{250, 250, 250};
const Common::Rgb Front{220, 40, 40};
const Common::Rgb Behind{40, 200, 60};

class PrimitivesPicture : public UiTest::UiStage
{
protected:
    Ui::IPanel& StagePanel(const std::string& name, const Ui::Pixels& position, const Ui::Pixels& size,
                                                      const Common::Rgb& color, std::uint16_t z)
    {
        auto& panel = Stage(Ui::MakePanel({name, size, Ui::Color::Uniform(color), z}));
        panel.SetPosition(position);
        return panel;
    }
    // Every pixel of the band along each side of the rectangle, one pixel either way of it, but
    // the corners, is counted; the side holds the colour when most of its length does.
    static void ExpectOutline(const Tools::IPixelArray& picture, const Area& rectangle, const Common::Rgb& color)
    {
        const int w = rectangle.m_width;
        const int h = rectangle.m_height;
        const Area sides[4] = {{rectangle.m_x + 2, rectangle.m_y - 1, w - 4, 3},
                               {rectangle.m_x + 2, rectangle.m_y + h - 2, w - 4, 3},
                               {rectangle.m_x - 1, rectangle.m_y + 2, 3, h - 4},
                               {rectangle.m_x + w - 2, rectangle.m_y + 2, 3, h - 4}};
        for (int side = 0; side < 4; ++side)
        {
            const int length = side < 2 ? w - 4 : h - 4;
            EXPECT_GE(CountNear(picture, sides[side], color, 2), length - 2) << "side " << side;
        }
    }
};

TEST_F(PrimitivesPicture, PanelsFramesAndAnIconShowTheirOwnColoursInZOrder)
{
    StagePanel("Plain", {10, 10}, {100, 20}, Blue, 7);
    Stage(Ui::MakeFramedPanel({"Framed", {120, 40}, Fill, Outline, 4})).SetPosition({10, 50});
    StagePanel("Front", {200, 100}, {60, 40}, Front, 6);
    StagePanel("Behind", {230, 120}, {60, 40}, Behind, 7);
    Stage(Ui::MakeIcon(Tools::IconId::OkButtonUp)).SetPosition({150, 10});

    const auto& picture = Draw("primitives");

    // The panel, inside and out, with a pixel of leeway at its edges.
    for (const auto& [x, y] : {std::pair{11, 11}, {60, 20}, {108, 28}})
    {
        EXPECT_TRUE(PixelIsNear(picture, x, y, Blue));
    }
    for (const auto& [x, y] : {std::pair{8, 8}, {60, 8}, {112, 20}, {60, 32}, {5, 20}})
    {
        EXPECT_TRUE(PixelIsNear(picture, x, y, ClearColor));
    }
    // The framed panel: its outline in the frame's colour all round, its fill inside.
    ExpectOutline(picture, {10, 50, 120, 40}, Outline);
    EXPECT_EQ(CountNear(picture, {13, 53, 114, 34}, Fill, 1), 114 * 34);
    // The nearer panel covers the farther one where they overlap; each shows elsewhere.
    EXPECT_TRUE(PixelIsNear(picture, 245, 130, Front));
    EXPECT_TRUE(PixelIsNear(picture, 215, 110, Front));
    EXPECT_TRUE(PixelIsNear(picture, 275, 150, Behind));

    // The icon in its own colours, not tinted by the image's red vertices.
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, {150, 10}));
}

TEST_F(PrimitivesPicture, APanelRecolouredAfterItWasDrawnShowsItsNewColour)
{
    Ui::IPanel& panel = StagePanel("Recoloured", {10, 10}, {100, 20}, Blue, 7);
    ASSERT_TRUE(PixelIsNear(Draw(), 60, 20, Blue));

    panel.SetColor(Ui::Color::Uniform(Front));

    const auto& picture = Draw("primitives_recoloured");
    EXPECT_TRUE(PixelIsNear(picture, 60, 20, Front));
    EXPECT_TRUE(PixelIsNear(picture, 11, 11, Front));
}
} // namespace
