// The space the brick query searches around a model, the stretch of a ray inside it, and the
// points along that stretch where the query asks the spatial index.
#include "query/PointsOfInterest.h"
#include "query/QueryBox.h"

#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace
{
using Editor::QueryBox;
using Point = Editor::WorldPoint;
using Segment = Common::PointToPoint3D;

// A 10 × 4 × 6 model's box.
const Common::AlignedBox<int> ModelCells{{0, 0, 0}, {9, 3, 5}};
const Point UnitSteps{1.0f, 1.0f, 1.0f};

MATCHER_P(NearPoint, expected, "")
{
    return std::abs(arg.m_x - expected.m_x) < 1e-4f && std::abs(arg.m_y - expected.m_y) < 1e-4f &&
           std::abs(arg.m_z - expected.m_z) < 1e-4f;
}

TEST(QueryBox, WidensTheModelByItsSizeAndACellOnXAndZOnly)
{
    EXPECT_EQ(QueryBox(ModelCells).Bounds(), (Common::AlignedBox<float>{{-11, 0, -7}, {21, 4, 13}}));
    // Ends given the other way round on every axis are put in order before the box is widened.
    EXPECT_EQ(QueryBox(Common::AlignedBox<int>{{9, 3, 5}, {0, 0, 0}}).Bounds(),
              (Common::AlignedBox<float>{{-8, 1, -4}, {18, 3, 10}}));
}

TEST(QueryBox, HoldsThePointsFromItsMinimumToItsMaximumPlusOne)
{
    const QueryBox box(ModelCells);
    struct Case
    {
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {{-11, 0, -7}, true},   {{22, 5, 14}, true},     {{22, 0, 0}, true},       {{0, 0, 14}, true},
        {{22.01f, 0, 0}, false}, {{0, 0, 14.01f}, false}, {{-11.01f, 0, 0}, false}, {{0, 0, -7.01f}, false},
        {{0, 5.01f, 0}, false},  {{0, -0.01f, 0}, false}, {Common::NoCrossingPoint, false},
    };
    for (const auto& [point, inside] : cases)
    {
        EXPECT_EQ(box.Contains(point), inside) << point.m_x << ", " << point.m_y << ", " << point.m_z;
    }
}

TEST(QueryBox, ClipsARayToTheStretchInsideFromTheSideNearestItsStart)
{
    const QueryBox box(ModelCells);
    // Straight down through the model.
    EXPECT_EQ(box.Clip(Segment{{5.5f, 50.0f, 3.5f}, {5.5f, -50.0f, 3.5f}}),
              (Segment{{5.5f, 5.0f, 3.5f}, {5.5f, 0.0f, 3.5f}}));
    // Looking up from below, the floor comes first.
    EXPECT_EQ(box.Clip(Segment{{5.5f, -50.0f, 3.5f}, {5.5f, 50.0f, 3.5f}}),
              (Segment{{5.5f, 0.0f, 3.5f}, {5.5f, 5.0f, 3.5f}}));
    // In through the top, out through the far x side.
    const auto oblique = box.Clip(Segment{{0.0f, 10.0f, 1.0f}, {30.0f, 0.0f, 1.0f}});
    ASSERT_TRUE(oblique.has_value());
    EXPECT_THAT(oblique->m_from, NearPoint(Point{15.0f, 5.0f, 1.0f}));
    EXPECT_THAT(oblique->m_to, NearPoint(Point{22.0f, 2.6666667f, 1.0f}));
    EXPECT_EQ(oblique->m_reserved, 100u);
}

TEST(QueryBox, GivesNoStretchForARayThatMissesOrOnlyTouchesIt)
{
    const QueryBox box(ModelCells);
    const Segment rays[] = {
        {{100.0f, 10.0f, 100.0f}, {101.0f, 9.0f, 100.0f}}, // beside it
        {{-50.0f, 10.0f, 3.0f}, {50.0f, 10.0f, 3.0f}},     // level, above it
        {{21.0f, 6.0f, 14.0f}, {23.0f, 4.0f, 14.0f}},      // over the edge x = 22, y = 5
        {{21.0f, 6.0f, 13.0f}, {23.0f, 4.0f, 15.0f}},      // over the corner (22, 5, 14)
    };
    for (const auto& ray : rays)
    {
        EXPECT_EQ(box.Clip(ray), std::nullopt) << ray.m_from.m_x << ", " << ray.m_from.m_y << ", " << ray.m_from.m_z;
    }
}

// The ray starts at the camera's near plane: what lies behind it is out of sight and must not be
// hovered. A start inside the box begins the stretch there.
TEST(QueryBox, ClipsOnlyWhatLiesAheadOfTheRaysStart)
{
    const QueryBox box(ModelCells);
    struct Case
    {
        Segment ray;
        std::optional<Segment> stretch;
    };
    const Case cases[] = {
        // From inside the model towards +x: not from the far side behind.
        {{{5.0f, 2.5f, 2.5f}, {50.0f, 2.5f, 2.5f}}, Segment{{5.0f, 2.5f, 2.5f}, {22.0f, 2.5f, 2.5f}}},
        // From the ring beside the model, looking away from it.
        {{{-5.0f, 2.5f, 2.5f}, {-50.0f, 2.5f, 2.5f}}, Segment{{-5.0f, 2.5f, 2.5f}, {-11.0f, 2.5f, 2.5f}}},
        // From beyond the box, looking away: all of it lies behind.
        {{{30.0f, 2.5f, 2.5f}, {80.0f, 2.5f, 2.5f}}, std::nullopt},
        {{{5.5f, 50.0f, 3.5f}, {5.5f, 100.0f, 3.5f}}, std::nullopt},
    };
    for (const auto& [ray, stretch] : cases)
    {
        EXPECT_EQ(box.Clip(ray), stretch) << ray.m_from.m_x << ", " << ray.m_from.m_y << ", " << ray.m_from.m_z;
    }
}

TEST(PointsOfInterest, OfAVerticalSegmentAreTheMiddlesBetweenItsCrossingsInY)
{
    const auto points = Editor::PointsOfInterest(Segment{{5.5f, 5.0f, 3.5f}, {5.5f, 0.0f, 3.5f}}, UnitSteps, QueryBox(ModelCells));
    EXPECT_THAT(points, testing::ElementsAre(Point{5.5f, 4.5f, 3.5f}, Point{5.5f, 3.5f, 3.5f}, Point{5.5f, 2.5f, 3.5f},
                                             Point{5.5f, 1.5f, 3.5f}, Point{5.5f, 0.5f, 3.5f}));
}

// The x crossing at x = 2 and the y crossing at y = 0 lie within a hundredth of each other; the
// one nearer the start stays. Keeping the other, or both, moves or adds the last middle.
TEST(PointsOfInterest, OfTwoCrossingsCloserThanAHundredthKeepOnlyTheFirst)
{
    const auto points =
        Editor::PointsOfInterest(Segment{{0.0f, 3.0f, 0.5f}, {2.006f, 0.0f, 0.5f}}, UnitSteps, QueryBox(ModelCells));

    const float yAtTwo = 3.0f - 6.0f / 2.006f;
    const float xAtOne = 2.006f * 2.0f / 3.0f;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_THAT(points.back(), NearPoint(Point{(xAtOne + 2.0f) / 2.0f, (1.0f + yAtTwo) / 2.0f, 0.5f}));
}

TEST(PointsOfInterest, OfASingleCrossingIsThatCrossingAndMiddlesOutsideTheBoxAreLeftOut)
{
    const QueryBox box(ModelCells);
    // Only its x walk crosses anything, once.
    EXPECT_THAT(Editor::PointsOfInterest(Segment{{0.2f, 0.5f, 0.3f}, {0.4f, 0.5f, 0.3f}}, UnitSteps, box),
                testing::ElementsAre(Point{0.2f, 0.5f, 0.3f}));
    // Crossings at x = 21.5, 22.5 and 23.5: the box ends at x = 22.
    EXPECT_THAT(Editor::PointsOfInterest(Segment{{21.5f, 2.5f, 0.5f}, {23.5f, 2.5f, 0.5f}}, UnitSteps, box),
                testing::ElementsAre(Point{22.0f, 2.5f, 0.5f}));
    // Steps of two cells cross half as often.
    EXPECT_THAT(Editor::PointsOfInterest(Segment{{5.5f, 4.0f, 3.5f}, {5.5f, 0.0f, 3.5f}}, {2.0f, 2.0f, 2.0f}, box),
                testing::ElementsAre(Point{5.5f, 3.0f, 3.5f}, Point{5.5f, 1.0f, 3.5f}));
}
} // namespace
