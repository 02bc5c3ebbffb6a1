#pragma once
// The cells just outside a rectangle or a box, in a fixed order. A side beyond the smallest or
// the largest 32-bit integer has no cells and is left out, so bounds at the extremes are safe.
// Plain functions; any thread.
#include <common/AlignedBox.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Selfcheck
{
// Both ends included.
struct IntegerRectangle
{
    std::int32_t m_minX;
    std::int32_t m_minY;
    std::int32_t m_maxX;
    std::int32_t m_maxY;
};

// x, y.
using GridCell = std::array<std::int32_t, 2>;
// x, y, z.
using MapCell = std::array<std::int32_t, 3>;

// With corners, first (min x - 1, min y - 1), (min x - 1, max y + 1), (max x + 1, min y - 1),
// (max x + 1, max y + 1); then the sides beyond min x, min y, max x and max y, each in ascending
// order along the rectangle.
std::vector<GridCell> NeighbourRing(const IntegerRectangle& rectangle, bool corners);

// With edges and corners, first the twelve edge lines (along x, then y, then z), then the eight
// corners; then the faces beyond min x, min y, min z, max x, max y and max z, each covering the
// box's extent on the other two axes. Both ends of the box are included.
std::vector<MapCell> NeighbourShell(const Common::AlignedBox<int>& box, bool edgesAndCorners);
} // namespace Selfcheck
