/*
 * Tests XAtY and PointAtHeight, which intersect the line through two points with a level. XAtY
 * gives the x of a 2D line at a given y, answering with the highest or lowest float in the
 * vertical and horizontal cases, and throws logic_error for two equal points. PointAtHeight gives
 * the 3D point where the line reaches a given y, or all three coordinates at the lowest float when
 * the line is level or both points coincide.
 */
#include <common/LineGeometry.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Point2 = Vyko::two_dimensional_coordinate<float>;
using Point3 = Vyko::three_dimensional_coordinate<float>;
// The lowest and highest finite floats, which the functions give in place of an intersection.
constexpr float Lowest = -3.4028235e38f;
constexpr float Highest = 3.4028235e38f;

struct XAtYCase
{
    const char* label;
    Point2 a;
    Point2 b;
    float y;
    float x;
};

// gtest prints a failing case by its label instead of its raw bytes.
void PrintTo(const XAtYCase& line, std::ostream* stream)
{
    *stream << line.label;
}

class XAtY : public testing::TestWithParam<XAtYCase>
{
};

TEST_P(XAtY, FindsTheXOfTheLineAtTheHeightOrTellsWhyNot)
{
    EXPECT_FLOAT_EQ(Common::XAtY(GetParam().a, GetParam().b, GetParam().y), GetParam().x);
}

// Rising has slope 2 through the origin, so y=2 gives x=1; BeyondThePoints shows the line extends
// past its points, since y=-5 on y=x gives x=-5.
INSTANTIATE_TEST_SUITE_P(Lines, XAtY,
                         testing::Values(XAtYCase{"Rising", {0, 0}, {2, 4}, 2, 1},
                                         XAtYCase{"Falling", {0, 3}, {3, 0}, 1, 2},
                                         XAtYCase{"BeyondThePoints", {0, 0}, {1, 1}, -5, -5},
                                         XAtYCase{"Vertical", {2, 0}, {2, 5}, 1, Highest},
                                         XAtYCase{"Horizontal", {0, 3}, {5, 3}, 1, Lowest}),
                         [](const testing::TestParamInfo<XAtYCase>& info) { return info.param.label; });

TEST(XAtYOfOnePoint, TwoEqualPointsAreNoLine)
{
    // Two equal points throw here, whereas PointAtHeight returns the marker for them.
    EXPECT_THROW(Common::XAtY({1, 2}, {1, 2}, 0), std::logic_error);
}

struct HeightCase
{
    const char* label;
    Point3 p;
    Point3 q;
    float h;
    // Expected point; each coordinate is compared within a few ulps.
    Point3 point;
};

void PrintTo(const HeightCase& line, std::ostream* stream)
{
    *stream << line.label;
}

class PointAtHeight : public testing::TestWithParam<HeightCase>
{
};

TEST_P(PointAtHeight, FindsThePointOfTheLineAtTheHeight)
{
    const Point3 point = Common::PointAtHeight(GetParam().p, GetParam().q, GetParam().h);
    EXPECT_FLOAT_EQ(point.m_x, GetParam().point.m_x);
    EXPECT_FLOAT_EQ(point.m_y, GetParam().point.m_y);
    EXPECT_FLOAT_EQ(point.m_z, GetParam().point.m_z);
}

// Slanted runs from (0,0,0) to (2,4,6) and reaches y=2 halfway, at (1,2,3).
INSTANTIATE_TEST_SUITE_P(
    Lines, PointAtHeight,
    testing::Values(HeightCase{"Slanted", {0, 0, 0}, {2, 4, 6}, 2, {1, 2, 3}},
                    HeightCase{"Vertical", {2, 0, 3}, {2, 5, 3}, 1, {2, 1, 3}},
                    HeightCase{"SteadyInZ", {0, 0, 3}, {2, 4, 3}, 2, {1, 2, 3}},
                    HeightCase{"SteadyInX", {5, 0, 0}, {5, 4, 8}, 1, {5, 1, 2}},
                    HeightCase{"Level", {0, 1, 0}, {4, 1, 4}, 0, {Lowest, Lowest, Lowest}},
                    HeightCase{"OnePoint", {1, 1, 1}, {1, 1, 1}, 0, {Lowest, Lowest, Lowest}}),
    [](const testing::TestParamInfo<HeightCase>& info) { return info.param.label; });
} // namespace
