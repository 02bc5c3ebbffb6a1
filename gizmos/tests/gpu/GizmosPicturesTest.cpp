// The aids as the real renderer draws them: offline frames on lavapipe, read back pixel by pixel.
// Every picture is written to build/screenshots/gizmos/ for people to look at.
#include <gizmos/Gizmos.h>

#include <testsupport/HeadlessRenderer.h>
#include <testsupport/PictureChecks.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using ::Test::NearColor;
using Tools::Color;
using Vulkan::RenderedContentKind;

constexpr unsigned short Width = 256;
constexpr unsigned short Height = 192;

class GizmosPictures : public testing::Test
{
protected:
    ::Test::HeadlessRenderer m_stage;
    std::unique_ptr<Tools::SGizmos> m_gizmos{Tools::ManufactureGizmos()};
};

TEST_F(GizmosPictures, TheEditBackgroundShowsItsDefaultColoursInTheFourCorners)
{
    const auto background = m_gizmos->CreateEditBackground();

    const auto pixels = m_stage.Picture(Width, Height, {RenderedContentKind::SkyBox}, "gizmos", "EditBackground");

    ASSERT_TRUE(pixels);
    // Colour 1 goes to the corner at (-1, -1), which the picture's first row holds.
    constexpr unsigned short right = Width - 1;
    constexpr unsigned short bottom = Height - 1;
    EXPECT_TRUE(NearColor(pixels->GetPixel(0, 0), {100, 140, 140, 255}, 2));
    EXPECT_TRUE(NearColor(pixels->GetPixel(right, 0), {100, 100, 140, 255}, 2));
    EXPECT_TRUE(NearColor(pixels->GetPixel(right, bottom), {140, 100, 100, 255}, 2));
    EXPECT_TRUE(NearColor(pixels->GetPixel(0, bottom), {100, 140, 100, 255}, 2));
}

TEST_F(GizmosPictures, ASolidBackgroundFillsThePictureAndACageShowsColouredLinesInFrontOfIt)
{
    const auto background = m_gizmos->CreateSolidBackground({0, 0, 255});
    const Color blue{0, 0, 255, 255};

    const auto solid = m_stage.Picture(Width, Height, {RenderedContentKind::SkyBox}, "gizmos", "SolidBackground");

    ASSERT_TRUE(solid);
    for (unsigned short y = 0; y < Height; ++y)
    {
        for (unsigned short x = 0; x < Width; ++x)
        {
            ASSERT_EQ(solid->GetPixel(x, y), blue) << "at (" << x << ", " << y << ")";
        }
    }

    const auto cage = m_gizmos->CreateCage(1.0f, 10.0f, 10, 3);
    cage->Show();
    const auto caged = m_stage.Picture(Width, Height, {RenderedContentKind::SkyBox, RenderedContentKind::Lines}, "gizmos",
                                       "CageOverSolidBackground");

    ASSERT_TRUE(caged);
    // Lines along x start red and lines along y green, both turning white; the background has neither.
    int reddish = 0;
    int greenish = 0;
    for (unsigned short y = 0; y < Height; ++y)
    {
        for (unsigned short x = 0; x < Width; ++x)
        {
            const Color pixel = caged->GetPixel(x, y);
            reddish += pixel.m_x > 100 && pixel.m_x > pixel.m_y + 40 ? 1 : 0;
            greenish += pixel.m_y > 100 && pixel.m_y > pixel.m_x + 40 ? 1 : 0;
        }
    }
    EXPECT_GT(reddish, 0);
    EXPECT_GT(greenish, 0);
}
} // namespace
