// The sprite maker's dialog as the renderer draws it, shown through the window manager's modal
// loop: the frame function that the loop runs draws the picture and ends the loop.
#include "sprites/SpriteMakerDialog.h"

#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/WorldPictures.h>
#include <trellis/Rectangular.h>
#include <trellis/UiKeys.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int Cell = 16;
constexpr Tools::Color Foreground{250, 250, 250, 255}; // "Ui/Font/Foreground"

class SpriteDialogPicture : public Test::HeadlessStage
{
protected:
    SpriteDialogPicture() : HeadlessStage("sculptor", 640, 480) {}

    ::testing::AssertionResult ShowsIcon(const Tools::IPixelArray& picture, Tools::IconId id, int column, int row)
    {
        return ::Test::ShowsIcon(picture, AssetTools(), Installation().Root(), id, m_dialogAt.m_x + column * Cell,
                                 m_dialogAt.m_y + row * Cell);
    }

    // Pixels of the text colour in the cells right and below of a label's place.
    int TextPixels(const Tools::IPixelArray& picture, int column, int row, int columns) const
    {
        const ::Test::PixelBox box{{m_dialogAt.m_x + column * Cell, m_dialogAt.m_y + row * Cell},
                                   {m_dialogAt.m_x + (column + columns) * Cell, m_dialogAt.m_y + (row + 1) * Cell}};
        return ::Test::CountPixels(picture, box, [](const Tools::Color& pixel) { return ::Test::NearColor(pixel, Foreground, 60); });
    }

    Ui::Pixels m_dialogAt;
};

TEST_F(SpriteDialogPicture, ShowsTheThreeViewsIconsTheirFieldsAndTheDecisionButtons)
{
    const Tools::IPixelArray* picture = nullptr;
    Windows().SetFrameFunction([&] {
        m_dialogAt = dynamic_cast<Ui::IRectangular&>(*Windows().GetActiveWindow()).GetPosition();
        picture = &Draw("sprite_dialog");
        return false;
    });

    const auto settings = Editor::ShowSpriteMakerDialog({9, 2, 5}, [](const Model::SpriteSizesOverride&) {}, std::nullopt);

    EXPECT_FALSE(settings) << "a loop that ends without OK confirms nothing";
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(ShowsIcon(*picture, Tools::IconId::SpriteQuarterView, 2, 8));
    EXPECT_TRUE(ShowsIcon(*picture, Tools::IconId::SpriteSideView, 2, 13));
    EXPECT_TRUE(ShowsIcon(*picture, Tools::IconId::SpriteVerticalView, 2, 18));
    EXPECT_TRUE(ShowsIcon(*picture, Tools::IconId::OkButtonUp, 10, 23));
    EXPECT_TRUE(ShowsIcon(*picture, Tools::IconId::CancelButtonUp, 17, 23));
    // "Views", "Yaw Angle", "Magnify" and "Shrink" above their fields, and "X:", "Y:" and "Z:"
    // above each row's.
    for (const int column : {1, 8, 15, 22})
    {
        EXPECT_GT(TextPixels(*picture, column, 3, 4), 10) << "label at column " << column;
    }
    for (const int row : {8, 13, 18})
    {
        for (const int column : {7, 14, 21})
        {
            EXPECT_GT(TextPixels(*picture, column, row, 1), 3) << "label at (" << column << ", " << row << ")";
        }
    }
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
