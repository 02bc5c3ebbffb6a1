#include "sprites/SpriteMeasurement.h"

#include <gtest/gtest.h>

namespace
{
using Editor::SpriteMakerSettings;

TEST(SpriteSizesFromAMeasure, AreTheRoundedMagnitudesWithScalesThatUndoTheRounding)
{
    Editor::SpriteExtents measured;
    // Signs come from the camera's axes; halves round away from zero.
    measured.m_quarter = {7.5f, -3.4f, 4.24f, -2.5f, 3.46f};
    measured.m_side = {-10.0f, 2.6f, 0.5f};
    measured.m_vertical = {5.2f, 1.49f, -6.0f};
    SpriteMakerSettings settings;

    Editor::InitialiseSpriteSizes(measured, settings);

    EXPECT_EQ(settings.m_quarterSizes, (Editor::QuarterExtents<std::int32_t>{8, 3, 4, 3, 3}));
    EXPECT_EQ(settings.m_sideSizes, (Editor::SideExtents<std::int32_t>{10, 3, 1}));
    EXPECT_EQ(settings.m_verticalSizes, (Editor::VerticalExtents<std::int32_t>{5, 1, 6}));
    // Quarter: X from the X width, Y from the Y height, Z from the Z width.
    EXPECT_FLOAT_EQ(settings.m_quarterScale.m_x, 8.0f / 7.5f);
    EXPECT_FLOAT_EQ(settings.m_quarterScale.m_y, 3.0f / 3.46f);
    EXPECT_FLOAT_EQ(settings.m_quarterScale.m_z, 4.0f / 4.24f);
    EXPECT_FLOAT_EQ(settings.m_sideScale.m_x, 1.0f);
    EXPECT_FLOAT_EQ(settings.m_sideScale.m_y, 3.0f / 2.6f);
    EXPECT_FLOAT_EQ(settings.m_sideScale.m_z, 1.0f / 0.5f);
    EXPECT_FLOAT_EQ(settings.m_verticalScale.m_x, 5.0f / 5.2f);
    EXPECT_FLOAT_EQ(settings.m_verticalScale.m_y, 1.0f / 1.49f);
    EXPECT_FLOAT_EQ(settings.m_verticalScale.m_z, 1.0f);
}

// A thin model seen from a low elevation: an extent below half a unit has no size to scale to, and
// a scale of 0 would leave the camera's positioner an infinite one.
TEST(SpriteSizesFromAMeasure, AnExtentThatRoundsTo0KeepsAnEvenScale)
{
    Editor::SpriteExtents measured;
    measured.m_quarter = {7.0f, 0.3f, 4.0f, 0.2f, 0.4f};
    measured.m_side = {10.0f, 0.4f, 0.0f};
    measured.m_vertical = {0.45f, 0.4f, 6.0f};
    SpriteMakerSettings settings;

    Editor::InitialiseSpriteSizes(measured, settings);

    EXPECT_EQ(settings.m_quarterSizes[Editor::QuarterExtent::YHeight], 0);
    EXPECT_FLOAT_EQ(settings.m_quarterScale.m_y, 1.0f);
    EXPECT_FLOAT_EQ(settings.m_sideScale.m_y, 1.0f);
    EXPECT_FLOAT_EQ(settings.m_sideScale.m_z, 1.0f);
    EXPECT_FLOAT_EQ(settings.m_verticalScale.m_x, 1.0f);
    EXPECT_FLOAT_EQ(settings.m_verticalScale.m_y, 1.0f);
}
} // namespace
