// The cells around rectangles and boxes: counts, order, and bounds at the 32-bit extremes.
#include "spatial/CoordinateExercises.h"
#include "spatial/Neighbours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
using Selfcheck::GridCell;
using Selfcheck::IntegerRectangle;
using Selfcheck::MapCell;
using testing::ElementsAre;
using testing::IsEmpty;

// The ends of the 32-bit range, where a neighbour one step beyond cannot be represented.
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

TEST(NeighbourRing, CountsAroundACellAndASquare)
{
    const struct
    {
        IntegerRectangle rectangle;
        bool corners;
        std::size_t count;
    } cases[] = {
        {{0, 0, 0, 0}, false, 4},
        {{0, 0, 0, 0}, true, 8},
        {{0, 0, 10, 10}, true, 48},
        {{0, 0, 10, 10}, false, 44},
    };
    // A single cell has 4 side neighbours, or 8 with corners. The rectangle 0 to 10 is 11 by 11
    // cells, so its sides hold 4 × 11 = 44 cells and the corners add 4, for 48.
    for (const auto& [rectangle, corners, count] : cases)
    {
        EXPECT_EQ(Selfcheck::NeighbourRing(rectangle, corners).size(), count)
            << rectangle.m_minX << ", " << rectangle.m_minY << " to " << rectangle.m_maxX << ", " << rectangle.m_maxY
            << (corners ? " with corners" : "");
    }
}

TEST(NeighbourRing, CornersFirstThenTheSidesBeyondMinXMinYMaxXMaxY)
{
    // For x 0 to 1 and y 0 to 2, the ring lies at x -1 and 2 and at y -1 and 3. The four corners
    // come first, with x outer and y inner.
    EXPECT_THAT(Selfcheck::NeighbourRing({0, 0, 1, 2}, true),
                ElementsAre(GridCell{-1, -1}, GridCell{-1, 3}, GridCell{2, -1}, GridCell{2, 3}, // corners
                            GridCell{-1, 0}, GridCell{-1, 1}, GridCell{-1, 2},                   // min x
                            GridCell{0, -1}, GridCell{1, -1},                                    // min y
                            GridCell{2, 0}, GridCell{2, 1}, GridCell{2, 2},                      // max x
                            GridCell{0, 3}, GridCell{1, 3}));                                    // max y
}

TEST(NeighbourRing, ASideAtTheSmallestIntegerIsLeftOutWithItsCorners)
{
    // Nothing can lie one below the smallest x, so the min x side and its two corners vanish. That
    // leaves the 2 corners beyond max x and 2 cells on each of the other three sides, 8 in all.
    const auto ring = Selfcheck::NeighbourRing({Smallest, 0, Smallest + 1, 1}, true);
    EXPECT_THAT(ring, ElementsAre(GridCell{Smallest + 2, -1}, GridCell{Smallest + 2, 2}, // corners beyond max x
                                  GridCell{Smallest, -1}, GridCell{Smallest + 1, -1},    // min y
                                  GridCell{Smallest + 2, 0}, GridCell{Smallest + 2, 1}, // max x
                                  GridCell{Smallest, 2}, GridCell{Smallest + 1, 2}));   // max y
}

TEST(NeighbourRing, ASideAtTheLargestIntegerEndsAndIsLeftOut)
{
    // Without corners, a 1-wide column ending at the largest y has no max y side: 2 cells at min
    // x, 1 below, and 2 at max x.
    const auto ring = Selfcheck::NeighbourRing({5, Largest - 1, 5, Largest}, false);
    EXPECT_THAT(ring, ElementsAre(GridCell{4, Largest - 1}, GridCell{4, Largest}, // min x
                                  GridCell{5, Largest - 2},                      // min y
                                  GridCell{6, Largest - 1}, GridCell{6, Largest})); // max x
}

TEST(NeighbourShell, ACellHasSixFacesAndTwentySixNeighbours)
{
    const Common::AlignedBox<int> cell{{0, 0, 0}, {0, 0, 0}};
    // The six faces come as the three minus directions in x, y, z order, then the three plus
    // directions.
    EXPECT_THAT(Selfcheck::NeighbourShell(cell, false),
                ElementsAre(MapCell{-1, 0, 0}, MapCell{0, -1, 0}, MapCell{0, 0, -1}, MapCell{1, 0, 0}, MapCell{0, 1, 0},
                            MapCell{0, 0, 1}));
    auto all = Selfcheck::NeighbourShell(cell, true);
    // Sorting and then finding nothing for std::unique to merge proves the 26 neighbours are
    // distinct.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 26u);
}

TEST(NeighbourShell, EdgeLinesThenTheEightCornersThenTheFaces)
{
    // The box is 3 cells long in x and 1 in y and z. It has 12 + 4 + 4 edge cells and 8 corners.
    // Its faces hold 1 cell at each x end and 3 cells on each of the other four sides, 42 in all.
    const auto shell = Selfcheck::NeighbourShell({{0, 0, 0}, {2, 0, 0}}, true);
    // Four lines of three along x, four of one along y and along z.
    ASSERT_EQ(shell.size(), 12u + 4u + 4u + 8u + 2u + 4u * 3u);
    // The first edge line runs along x at y 1, z -1.
    EXPECT_THAT(std::vector<MapCell>(shell.begin(), shell.begin() + 3),
                ElementsAre(MapCell{0, 1, -1}, MapCell{1, 1, -1}, MapCell{2, 1, -1}));
    // After the 20 edge cells come the corners, ordered by x, then y, then z, each with the low
    // side first.
    EXPECT_THAT(std::vector<MapCell>(shell.begin() + 20, shell.begin() + 28),
                ElementsAre(MapCell{-1, -1, -1}, MapCell{-1, -1, 1}, MapCell{-1, 1, -1}, MapCell{-1, 1, 1}, MapCell{3, -1, -1},
                            MapCell{3, -1, 1}, MapCell{3, 1, -1}, MapCell{3, 1, 1}));
    // The faces start at index 28 with the one below min x.
    EXPECT_EQ(shell[28], (MapCell{-1, 0, 0}));
}

TEST(NeighbourShell, FacesEdgesAndCornersBeyondAnExtremeAreLeftOut)
{
    const auto shell = Selfcheck::NeighbourShell({{0, 0, Largest}, {0, 0, Largest}}, true);
    // Of the 26, the nine beyond the largest z go; none wraps round to the smallest.
    EXPECT_EQ(shell.size(), 17u);
    // Takes the z of each surviving cell; a wrapped cell would sit near the smallest integer and
    // fail the Ge check.
    const auto z = [](const MapCell& cell) { return cell[2]; };
    EXPECT_THAT(shell, testing::Each(testing::ResultOf(z, testing::Ge(Largest - 1))));
}

TEST(CoordinateExercises, TheSetsEndEmptyAndTheLastHoldsTheEightAroundACell)
{
    EXPECT_THAT(Selfcheck::ExerciseCoordinateMap(), IsEmpty());
    const auto left = Selfcheck::ExerciseCoordinateGrid();
    EXPECT_THAT(left.m_aroundSquare, IsEmpty());
    // The eight cells around 40, 120, ordered by x and then by y, with the centre left out.
    EXPECT_THAT(left.m_aroundCell, ElementsAre(GridCell{39, 119}, GridCell{39, 120}, GridCell{39, 121}, GridCell{40, 119},
                                                GridCell{40, 121}, GridCell{41, 119}, GridCell{41, 120}, GridCell{41, 121}));
}
} // namespace
