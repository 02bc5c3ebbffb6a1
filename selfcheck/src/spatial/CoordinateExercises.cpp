/*
 * Builds the neighbour cells of one cell in three dimensions, and of a square and one cell in two.
 * The expected cells are then erased from ordered sets and what is left is returned. The answers
 * of the calls without corners are dropped.
 */
#include "spatial/CoordinateExercises.h"

#include <algorithm>

namespace Selfcheck
{
std::set<MapCell> ExerciseCoordinateMap()
{
    const Common::AlignedBox<int> cell{{0, 0, 0}, {0, 0, 0}};
    // Faces only: the six cells sharing a face with (0, 0, 0); the answer is dropped.
    NeighbourShell(cell, false);
    const std::vector<MapCell> around = NeighbourShell(cell, true);
    std::set<MapCell> left(around.begin(), around.end());
    for (std::int32_t i = -1; i <= 1; ++i)
    {
        for (std::int32_t j = -1; j <= 1; ++j)
        {
            for (std::int32_t k = -1; k <= 1; ++k)
            {
                // The offset (0, 0, 0) is the cell itself, which the shell never holds.
                if (i != 0 || j != 0 || k != 0)
                {
                    left.erase({i, j, k});
                }
            }
        }
    }
    return left;
}

GridLeft ExerciseCoordinateGrid()
{
    NeighbourRing({0, 0, 0, 0}, false);

    // Corners given in either order.
    const GridCell first{10, 10};
    const GridCell second{0, 0};
    const IntegerRectangle square{std::min(first[0], second[0]), std::min(first[1], second[1]),
                                  std::max(first[0], second[0]), std::max(first[1], second[1])};
    const std::vector<GridCell> ring = NeighbourRing(square, true);
    GridLeft left{{ring.begin(), ring.end()}, {}};
    // Every ring cell has x or y at -1 or 11, so this range erases all 48 and the set ends empty;
    // erasing a cell not in the set does nothing.
    for (std::int32_t i = -1; i <= 11; ++i)
    {
        for (std::int32_t j = -1; j <= 11; ++j)
        {
            const bool inside = i >= square.m_minX && i <= square.m_maxX && j >= square.m_minY && j <= square.m_maxY;
            if (!inside)
            {
                left.m_aroundSquare.erase({i, j});
            }
        }
    }

    // Min and max are both (40, 120), so the ring is four one-cell sides plus four corners.
    const std::vector<GridCell> aroundCell = NeighbourRing({40, 120, 40, 120}, true);
    left.m_aroundCell = {aroundCell.begin(), aroundCell.end()};
    return left;
}
} // namespace Selfcheck
