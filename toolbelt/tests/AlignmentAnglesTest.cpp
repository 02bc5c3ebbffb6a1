/*
 * Checks DeriveAlignmentAngles against tables of vectors and the yaw and pitch each should give,
 * within 1e-5, with neither block set for any of them. The cases cover axes and quadrants,
 * components near the tolerance below which a component counts as zero, and a fourth component.
 */
#include <toolbelt/AlignmentAngles.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float Pi = 3.14159265f;
// This is the boundary the cases probe: a y at this value counts, while JustBelowEpsilon, the next
// float toward zero, is dropped.
constexpr float Epsilon = 0.00011920928955078125f;
const float JustBelowEpsilon = std::nextafter(Epsilon, 0.0f);

struct Case
{
    const char* what;
    float x, y, z;
    float yaw, pitch;
};

void ExpectAngles(const Vyko::AlignmentAngles<float>& angles, const Case& c)
{
    EXPECT_NEAR(angles.m_yaw, c.yaw, 1e-5f) << c.what << ": yaw";
    EXPECT_NEAR(angles.m_pitch, c.pitch, 1e-5f) << c.what << ": pitch";
    EXPECT_FALSE(angles.m_firstBlock.has_value());
    EXPECT_FALSE(angles.m_secondBlock.has_value());
}
} // namespace

TEST(AlignmentAngles, DirectionsGiveTheirHeadingAndTilt)
{
    // Pitch puts +z at 3π/2 and -z at π/2; a vector along -x reads as yaw 0 with pitch π, and so
    // does the zero vector.
    const Case cases[] = {
        {"+x", 1, 0, 0, 0, 0},
        {"+y", 0, 1, 0, Pi / 2, 0},
        {"-x turns by the tilt, not the heading", -1, 0, 0, 0, Pi},
        {"-y", 0, -1, 0, 3 * Pi / 2, 0},
        {"+z", 0, 0, 1, 0, 3 * Pi / 2},
        {"-z", 0, 0, -1, 0, Pi / 2},
        {"first quadrant", 1, 1, 0, Pi / 4, 0},
        {"second quadrant", -1, 1, 0, 3 * Pi / 4, 0},
        {"third quadrant", -1, -1, 0, 5 * Pi / 4, 0},
        {"fourth quadrant", 1, -1, 0, 7 * Pi / 4, 0},
        {"up and forward", 1, 0, 1, 0, 7 * Pi / 4},
        {"down and forward", 1, 0, -1, 0, Pi / 4},
        {"up and back", -1, 0, 1, 0, 5 * Pi / 4},
        {"down and back", -1, 0, -1, 0, 3 * Pi / 4},
        {"up and sideways", 0, 1, 1, Pi / 2, 7 * Pi / 4},
        {"up, back and sideways", -1, -1, std::sqrt(2.0f), 5 * Pi / 4, 3 * Pi / 2 + Pi / 4},
        {"zero vector", 0, 0, 0, 0, Pi},
    };
    for (const auto& c : cases)
    {
        ExpectAngles(Vyko::DeriveAlignmentAngles(Vyko::three_dimensional_coordinate<float>{c.x, c.y, c.z}), c);
    }
}

TEST(AlignmentAngles, ComponentsBelowTheToleranceCountAsZero)
{
    // Once y is dropped, -x with y 0.0001 still reads as pitch π. At 0.0002 the y counts, and the
    // same vector instead turns by yaw π − 0.0002 with pitch 0.
    const Case cases[] = {
        {"y 0.0001 is zero", 1, 0.0001f, 0, 0, 0},
        {"y 0.0002 is not", 1, 0.0002f, 0, std::asin(0.0002f), 0},
        {"y just below the tolerance", 1, JustBelowEpsilon, 0, 0, 0},
        {"y at the tolerance", 1, Epsilon, 0, Epsilon, 0},
        {"negative y below the tolerance", 1, -0.0001f, 0, 0, 0},
        {"backwards with y 0.0001", -1, 0.0001f, 0, 0, Pi},
        {"backwards with y 0.0002", -1, 0.0002f, 0, Pi - 0.0002f, 0},
        {"z 0.0001 is zero", 1, 0, 0.0001f, 0, 0},
        {"z 0.0002 is not", 1, 0, 0.0002f, 0, 2 * Pi - 0.0002f},
    };
    for (const auto& c : cases)
    {
        ExpectAngles(Vyko::DeriveAlignmentAngles(Vyko::three_dimensional_coordinate<float>{c.x, c.y, c.z}), c);
    }
}

TEST(AlignmentAngles, FourthComponentCountsOnlyInTheTiltLength)
{
    struct FourCase
    {
        Case angles;
        float w;
    };
    // w alone gives the zero vector's angles. z with w 1 tilts to 7π/4, as z with y 1 does, and w
    // 5 leaves the heading of (1, 1) at π/4.
    const FourCase cases[] = {
        {{"only w: z and y are zero", 0, 0, 0, 0, Pi}, 1},
        {{"z and w alike", 0, 0, 1, 0, 7 * Pi / 4}, 1},
        {{"heading ignores w", 1, 1, 0, Pi / 4, 0}, 5},
    };
    for (const auto& [c, w] : cases)
    {
        ExpectAngles(Vyko::DeriveAlignmentAngles(Vyko::four_dimensional_coordinate<float>{c.x, c.y, c.z, w}), c);
    }
}
