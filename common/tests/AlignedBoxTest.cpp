/*
 * Tests for Intersect and AlignedBox<int> on int coordinates. They cover interval overlap,
 * including the whole int range and intervals that only touch. They check Contains against boxes
 * that share a face or stick out on one axis, and the face-by-face and outer-then-inner order of
 * FaceNeighbours. They also check that faces starting at either end of int's range are dropped.
 */
#include <common/AlignedBox.h>

#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Vyko::three_dimensional_coordinate<int>;
using Range = Common::Interval<int>;
// The two ends of int's range: the starting values at which FaceNeighbours skips a face.
constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

struct IntersectCase
{
    Range a;
    Range b;
    std::optional<Range> common;
};

TEST(Intersect, KeepsTheValuesBothIntervalsHold)
{
    // 0..10 and 10..12 touch and share only 10, while 0..10 and 11..12 share nothing. Swapping the
    // first pair shows the order of the arguments does not matter. The full int range against
    // -1..1 and the two single-value intervals at opposite ends exercise the extremes.
    const IntersectCase cases[] = {
        {{0, 10}, {5, 20}, Range{5, 10}},
        {{5, 20}, {0, 10}, Range{5, 10}},
        {{0, 10}, {10, 12}, Range{10, 10}},
        {{0, 10}, {11, 12}, std::nullopt},
        {{3, 4}, {0, 10}, Range{3, 4}},
        {{Lowest, Highest}, {-1, 1}, Range{-1, 1}},
        {{Lowest, Lowest}, {Highest, Highest}, std::nullopt},
    };
    for (const auto& entry : cases)
    {
        const auto common = Common::Intersect(entry.a, entry.b);
        // ASSERT rather than EXPECT, so a missing result stops the case before common-> is read.
        ASSERT_EQ(common.has_value(), entry.common.has_value()) << entry.a.m_low << ".." << entry.a.m_high;
        if (common)
        {
            EXPECT_EQ(common->m_low, entry.common->m_low);
            EXPECT_EQ(common->m_high, entry.common->m_high);
        }
    }
}

struct ContainsCase
{
    const char* what;
    Box inner;
    bool contained;
};

TEST(AlignedBox, ContainsOnlyBoxesLyingInsideOnEveryAxis)
{
    const Box outer{{0, 0, 0}, {3, 4, 5}};
    // Both ends are included, so the single cell at 3,4,5 lies inside. A box starting at x = 4
    // only touches the +x face and is not contained, and a box one cell longer on y fails on that
    // axis alone.
    const ContainsCase cases[] = {
        {"itself", outer, true},
        {"a cell in a corner", {{3, 4, 5}, {3, 4, 5}}, true},
        {"a box sharing its +x face", {{4, 0, 0}, {6, 4, 5}}, false},
        {"a box sharing its -z face", {{0, 0, -2}, {3, 4, -1}}, false},
        {"a box one cell longer on y", {{0, 0, 0}, {3, 5, 5}}, false},
        {"a box reaching out below x", {{-1, 1, 1}, {2, 2, 2}}, false},
        {"a box around it", {{-1, -1, -1}, {4, 5, 6}}, false},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(outer.Contains(entry.inner), entry.contained) << entry.what;
    }
}

TEST(AlignedBox, FaceNeighboursRunFaceByFaceInTheirLoopOrder)
{
    using ::testing::ElementsAreArray;
    // A single cell gives one neighbour per face, in the order -x, -y, -z, +x, +y, +z.
    EXPECT_THAT((Box{{5, 5, 5}, {5, 5, 5}}.FaceNeighbours()),
                ElementsAreArray<Cell>({{4, 5, 5}, {5, 4, 5}, {5, 5, 4}, {6, 5, 5}, {5, 6, 5}, {5, 5, 6}}));
    // Two boxes with the same count and different long axes, so each face's outer and inner
    // loops show.
    EXPECT_THAT((Box{{0, 0, 0}, {1, 1, 0}}.FaceNeighbours()),
                ElementsAreArray<Cell>({{-1, 0, 0}, {-1, 1, 0},                          // -x: z, y
                                        {0, -1, 0}, {1, -1, 0},                          // -y: z, x
                                        {0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {1, 1, -1}, // -z: y, x
                                        {2, 0, 0}, {2, 1, 0},                            // +x
                                        {0, 2, 0}, {1, 2, 0},                            // +y
                                        {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}));  // +z
    // With the long axes now y and z, the -x face gives four cells, with y changing before z.
    EXPECT_THAT((Box{{0, 0, 0}, {0, 1, 1}}.FaceNeighbours()),
                ElementsAreArray<Cell>({{-1, 0, 0}, {-1, 1, 0}, {-1, 0, 1}, {-1, 1, 1}, // -x: z, y
                                        {0, -1, 0}, {0, -1, 1},                          // -y: z, x
                                        {0, 0, -1}, {0, 1, -1},                          // -z: y, x
                                        {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1},     // +x
                                        {0, 2, 0}, {0, 2, 1},                            // +y
                                        {0, 0, 2}, {0, 1, 2}}));                         // +z
}

struct LimitCase
{
    const char* what;
    Box box;
    std::size_t count;
};

TEST(AlignedBox, FaceNeighboursLeaveOutFacesThatWouldWrapAround)
{
    // For Lowest..Lowest+1 on x, the -x face is skipped and +x gives 1 cell; the y and z faces
    // give 2 each, making 9. A single cell at Lowest on all three axes loses all six faces.
    const LimitCase cases[] = {
        {"x from the lowest value", {{Lowest, 0, 0}, {Lowest + 1, 0, 0}}, 9},
        {"x up to the highest value", {{Highest - 1, 0, 0}, {Highest, 0, 0}}, 9},
        {"y up to the highest value", {{0, Highest - 1, 0}, {0, Highest, 0}}, 9},
        // Both faces of an axis start from the same coordinate here.
        {"a cell at the lowest x", {{Lowest, 0, 0}, {Lowest, 0, 0}}, 4},
        {"a cell at the highest z", {{0, 0, Highest}, {0, 0, Highest}}, 4},
        {"a cell at the lowest corner", {{Lowest, Lowest, Lowest}, {Lowest, Lowest, Lowest}}, 0},
    };
    for (const auto& entry : cases)
    {
        const auto& box = entry.box;
        const auto cells = box.FaceNeighbours();
        EXPECT_EQ(cells.size(), entry.count) << entry.what;
        // Every cell touches one face: one step outside on one axis, within the box on the others.
        const auto place = [](int value, int min, int max) {
            // The result is 0 within the range, 1 exactly one step outside, and 2 otherwise. The
            // 1LL widens to long long, so min - 1 at Lowest and max + 1 at Highest do not overflow
            // int.
            return value >= min && value <= max ? 0 : (value == min - 1LL || value == max + 1LL) ? 1 : 2;
        };
        for (const auto& cell : cells)
        {
            // A sum of 1 means the cell is one step outside on exactly one axis and inside on the
            // other two.
            EXPECT_EQ(place(cell.m_x, box.m_min.m_x, box.m_max.m_x) + place(cell.m_y, box.m_min.m_y, box.m_max.m_y) +
                          place(cell.m_z, box.m_min.m_z, box.m_max.m_z),
                      1)
                << entry.what << ": " << cell;
        }
    }
}
} // namespace
