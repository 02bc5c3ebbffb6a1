// The drawn cursor as the renderer draws it over the interface, on the headless stage.
#include <artkit/IconInfo.h>
#include <common/ContentPaths.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <trellis/Cursor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
class CursorPicture : public Test::HeadlessStage
{
protected:
    CursorPicture() : HeadlessStage("trellis", 200, 150) {}
};

TEST_F(CursorPicture, TheCursorsAimPointIsDrawnOnThePointersPixel)
{
    MovePointer(100, 60);
    // The stage hides the cursor after each move; the frame's update shows it again.
    Cursor().Update();
    const auto& picture = Draw("cursor");

    // The image's texels stand from the pointer on, its top-left one on the pointer's pixel: the
    // arrow's tip, drawn, with nothing of the cursor above or left of it.
    const auto icon = AssetTools().LoadPixelArray(
        (Installation().Root() / Common::Paths::ContentFolder / "ui_icons" / "select_cursor.png").string());
    ASSERT_TRUE(icon);
    for (const auto& [u, v] : {std::pair{0, 0}, std::pair{5, 10}, std::pair{20, 5}, std::pair{27, 25}})
    {
        const Tools::Color texel = icon->GetPixel(static_cast<unsigned short>(u), static_cast<unsigned short>(v));
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(static_cast<unsigned short>(100 + u), static_cast<unsigned short>(60 + v)),
                                      texel.m_w == 0 ? ClearColor : texel, 3))
            << "texel " << u << ", " << v;
    }
    EXPECT_FALSE(::Test::NearColor(picture.GetPixel(100, 60), ClearColor, 8)) << "at the pointer";
    for (const auto& [x, y] : {std::pair{99, 60}, std::pair{100, 59}, std::pair{99, 59}, std::pair{99, 70}, std::pair{110, 59}})
    {
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y)),
                                      ClearColor, 2))
            << "at " << x << ", " << y;
    }
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
