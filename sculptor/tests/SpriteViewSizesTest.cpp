/*
 * Checks how SpriteSizeAt and SpriteScaleAt turn a camera angle in degrees into a sprite size and
 * a scale, both read from the same settings. At each multiple of 45 degrees they take one of three
 * reference views. Between two of them they blend the two linearly, rounding only the size. Angles
 * outside one turn wrap into it, and an angle that is no number gives no size and an even scale.
 * ExpectView runs every case against the settings that References builds.
 */
#include "sprites/SpriteViewSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Editor::SpriteMakerSettings;
using Editor::SpriteScale;
using Editor::SpriteSize;

// Reference views whose sizes and scales all differ, so a mixed-up view or field shows. Their
// sprite sizes: side (13, 9 + 2), quarter (10 + 6, 4 + 3 + 8), vertical (7, 5 + 9).
SpriteMakerSettings References()
{
    SpriteMakerSettings settings;
    settings.m_quarterSizes = {10, 4, 6, 3, 8};
    settings.m_sideSizes = {13, 9, 2};
    settings.m_verticalSizes = {5, 9, 7};
    settings.m_quarterScale = {1.5f, 2.0f, 0.5f};
    settings.m_sideScale = {1.0f, 1.25f, 3.0f};
    settings.m_verticalScale = {0.75f, 1.0f, 2.0f};
    return settings;
}

// The sizes repeat the sums in References' comment and the scales copy its scales field for field,
// so a change to References must be made here too.
constexpr SpriteSize Side{13, 11};
constexpr SpriteSize Quarter{16, 15};
constexpr SpriteSize Vertical{7, 14};
constexpr SpriteScale SideScale{1.0f, 1.25f, 3.0f};
constexpr SpriteScale QuarterScale{1.5f, 2.0f, 0.5f};
constexpr SpriteScale VerticalScale{0.75f, 1.0f, 2.0f};

// One angle in degrees with the size and scale expected there, whether reference or blended.
struct ViewCase
{
    float angle;
    SpriteSize size;
    SpriteScale scale;
};

// Settings are built afresh for each case, so no case can see another's. The angle goes into every
// failure message, so a failure inside a loop names its view.
void ExpectView(const ViewCase& view)
{
    const SpriteMakerSettings settings = References();
    const SpriteSize size = Editor::SpriteSizeAt(view.angle, settings);
    const SpriteScale scale = Editor::SpriteScaleAt(view.angle, settings);
    EXPECT_EQ(size.m_x, view.size.m_x) << "width at " << view.angle;
    EXPECT_EQ(size.m_y, view.size.m_y) << "height at " << view.angle;
    EXPECT_FLOAT_EQ(scale.m_x, view.scale.m_x) << "scale x at " << view.angle;
    EXPECT_FLOAT_EQ(scale.m_y, view.scale.m_y) << "scale y at " << view.angle;
    EXPECT_FLOAT_EQ(scale.m_z, view.scale.m_z) << "scale z at " << view.angle;
}

TEST(SpriteViewSizes, EveryMultipleOf45DegreesTakesItsReferenceView)
{
    // Side stands at both 0 and 180 and vertical at both 90 and 270, while every odd multiple of
    // 45 takes the one quarter view.
    for (const ViewCase& view : {ViewCase{0.0f, Side, SideScale}, ViewCase{45.0f, Quarter, QuarterScale},
                                 ViewCase{90.0f, Vertical, VerticalScale}, ViewCase{135.0f, Quarter, QuarterScale},
                                 ViewCase{180.0f, Side, SideScale}, ViewCase{225.0f, Quarter, QuarterScale},
                                 ViewCase{270.0f, Vertical, VerticalScale}, ViewCase{315.0f, Quarter, QuarterScale},
                                 ViewCase{360.0f, Side, SideScale},
                                 // Within half a degree of a reference angle the reference holds, unblended.
                                 ViewCase{44.6f, Quarter, QuarterScale}, ViewCase{270.4f, Vertical, VerticalScale}})
    {
        ExpectView(view);
    }
}

// Halfway sizes that end in .5 go up, away from zero (12 and 15 where rounding to even gives 12
// and 14); scales are blended unrounded.
TEST(SpriteViewSizes, AnglesBetweenReferenceViewsBlendTheTwoAndRoundOnlyTheSizes)
{
    for (const ViewCase& view : {// Side to quarter: (13 + 3 / 2, 11 + 4 / 2).
                                 ViewCase{22.5f, {15, 13}, {1.25f, 1.625f, 1.75f}},
                                 // Quarter to vertical: (16 - 9 / 2, 15 - 1 / 2).
                                 ViewCase{67.5f, {12, 15}, {1.125f, 1.5f, 1.25f}},
                                 // Vertical to quarter, a quarter of the way: (7 + 9 / 4, 14 + 1 / 4).
                                 ViewCase{101.25f, {9, 14}, {0.9375f, 1.25f, 1.625f}},
                                 // Quarter to side.
                                 ViewCase{157.5f, {15, 13}, {1.25f, 1.625f, 1.75f}},
                                 ViewCase{202.5f, {15, 13}, {1.25f, 1.625f, 1.75f}},
                                 ViewCase{337.5f, {15, 13}, {1.25f, 1.625f, 1.75f}},
                                 // Side to quarter, 10 / 45 of the way: 13.67 and 11.89.
                                 ViewCase{10.0f, {14, 12}, {1.0f + 0.5f * 10.0f / 45.0f, 1.25f + 0.75f * 10.0f / 45.0f,
                                                            3.0f - 2.5f * 10.0f / 45.0f}}})
    {
        // The midpoints 22.5, 157.5, 202.5 and 337.5 each lie halfway between side and quarter,
        // from one side or the other, so all four share one expectation.
        ExpectView(view);
    }
}

TEST(SpriteViewSizes, AnglesOutsideOneTurnWrapIntoIt)
{
    // -45 wraps to 315, 405 to 45, -270 to 90, 720 to 0, and both -337.5 and 382.5 to 22.5, the
    // side-to-quarter midpoint.
    for (const ViewCase& view : {ViewCase{-45.0f, Quarter, QuarterScale}, ViewCase{405.0f, Quarter, QuarterScale},
                                 ViewCase{-270.0f, Vertical, VerticalScale}, ViewCase{720.0f, Side, SideScale},
                                 ViewCase{-337.5f, {15, 13}, {1.25f, 1.625f, 1.75f}},
                                 ViewCase{382.5f, {15, 13}, {1.25f, 1.625f, 1.75f}}})
    {
        ExpectView(view);
    }
}

TEST(SpriteViewSizes, AnAngleThatIsNoNumberHasNoSizeAndAnEvenScale)
{
    // Neither value can be placed in a turn, so both must give size (0, 0) and a scale of 1 on
    // every axis.
    for (const float angle : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        ExpectView({angle, {0, 0}, {1.0f, 1.0f, 1.0f}});
    }
}
} // namespace
