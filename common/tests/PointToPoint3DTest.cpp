/*
 * Tests the three crossings of a PointToPoint3D line, built from two points, with the planes where
 * x, y or z equals a level. Each crossing is the point of the unbounded line at that level. When
 * the line does not change along that axis, the crossing is instead a marker of three lowest
 * floats. None of the three calls may throw. The cases cover oblique lines, lines parallel to a
 * plane or along an axis, a single point, and crossings whose true result would equal the marker.
 */
#include <common/PointToPoint3D.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace
{
using Point = Common::PointToPoint3D::Point;
constexpr float Lowest = -3.4028235e38f;
// All three coordinates at the lowest float: what a crossing gives when there is none.
constexpr Point Marker{Lowest, Lowest, Lowest};

// One segment and the three crossings asked of it, at the level given for each axis.
struct SegmentCase
{
    const char* label;
    Point from;
    Point to;
    float x;
    Point atX;
    float y;
    Point atY;
    float z;
    Point atZ;
};

void PrintTo(const SegmentCase& segment, std::ostream* stream)
{
    *stream << segment.label;
}

class Crossings : public testing::TestWithParam<SegmentCase>
{
};

testing::AssertionResult Near(const Point& actual, const Point& expected)
{
    // Equal values, the marker included, pass at once; otherwise the tolerance is 1e-5 of the
    // expected magnitude, but never below 1e-5 absolute near zero.
    const auto close = [](float a, float b) { return a == b || std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(b)); };
    if (close(actual.m_x, expected.m_x) && close(actual.m_y, expected.m_y) && close(actual.m_z, expected.m_z))
    {
        return testing::AssertionSuccess();
    }
    // Both points go into the message, so a failure shows the whole crossing.
    return testing::AssertionFailure() << "(" << actual.m_x << ", " << actual.m_y << ", " << actual.m_z << ") instead of ("
                                       << expected.m_x << ", " << expected.m_y << ", " << expected.m_z << ")";
}

TEST_P(Crossings, AreThePointsOfTheLineAtTheLevelsOrTheMarkerAndNeverThrow)
{
    const auto& segment = GetParam();
    const Common::PointToPoint3D line{segment.from, segment.to};
    // A newly built line holds 100 in m_reserved.
    EXPECT_EQ(line.m_reserved, 100u);
    Point atX;
    Point atY;
    Point atZ;
    // ASSERT_NO_THROW ends the test at the first throw, before any comparison.
    ASSERT_NO_THROW(atX = line.PointAtX(segment.x));
    ASSERT_NO_THROW(atY = line.PointAtY(segment.y));
    ASSERT_NO_THROW(atZ = line.PointAtZ(segment.z));
    EXPECT_TRUE(Near(atX, segment.atX)) << "at x = " << segment.x;
    EXPECT_TRUE(Near(atY, segment.atY)) << "at y = " << segment.y;
    EXPECT_TRUE(Near(atZ, segment.atZ)) << "at z = " << segment.z;
}

// ObliqueBeyondItsEnds at y=8 lies twice as far as the to point, at (4,8,12), so crossings are not
// clipped to the segment. In CrossingAtTheLowestFloat the true crossing at y=0 is the from point
// (Lowest,0,0), and the expected result is the whole marker.
INSTANTIATE_TEST_SUITE_P(
    Segments, Crossings,
    testing::Values(
        SegmentCase{"Oblique", {0, 0, 0}, {2, 4, 6}, 1, {1, 2, 3}, 2, {1, 2, 3}, 3, {1, 2, 3}},
        SegmentCase{"ObliqueBeyondItsEnds", {0, 0, 0}, {2, 4, 6}, -1, {-1, -2, -3}, 8, {4, 8, 12}, 9, {3, 6, 9}},
        // Parallel to a plane: no crossing with it, even at the level the line runs at.
        SegmentCase{"LevelInY", {0, 1, 0}, {4, 1, 2}, 2, {2, 1, 1}, 1, Marker, 1, {2, 1, 1}},
        SegmentCase{"SteadyInX", {5, 0, 0}, {5, 4, 8}, 5, Marker, 1, {5, 1, 2}, 2, {5, 1, 2}},
        SegmentCase{"SteadyInZ", {0, 0, 3}, {2, 4, 3}, 1, {1, 2, 3}, 2, {1, 2, 3}, 3, Marker},
        // Along an axis: the other two coordinates are the from point's.
        SegmentCase{"AlongX", {0, 1, 2}, {5, 1, 2}, 3, {3, 1, 2}, 1, Marker, 2, Marker},
        SegmentCase{"AlongY", {1, 0, 2}, {1, 5, 2}, 1, Marker, 3, {1, 3, 2}, 2, Marker},
        SegmentCase{"AlongZ", {1, 2, 0}, {1, 2, 5}, 1, Marker, 2, Marker, 4, {1, 2, 4}},
        SegmentCase{"OnePoint", {1, 1, 1}, {1, 1, 1}, 1, Marker, 1, Marker, 1, Marker},
        // A crossing that lands on the lowest float cannot be told from none.
        SegmentCase{"CrossingAtTheLowestFloat", {Lowest, 0, 0}, {0, 1, 0}, 0, {0, 1, 0}, 0, Marker, 0, Marker},
        SegmentCase{"CrossingAtTheLowestFloatAcrossX", {0, Lowest, 0}, {1, 0, 0}, 0, Marker, 0, {1, 0, 0}, 0, Marker}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.label; });
} // namespace
