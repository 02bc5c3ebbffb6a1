/*
 * Lists the cells just outside an integer rectangle or box by stepping one cell beyond each side,
 * and optionally each edge line and corner. Beyond gives that step, or nothing at an int32
 * extreme, and a missing step drops every cell that would need it. Span walks a closed range with
 * a 64-bit counter. The order arrays fix which end comes first, which gives the output its
 * documented order. If min is above max on an axis, Span visits nothing there, so only corners can
 * appear.
 */
#include "spatial/Neighbours.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace Selfcheck
{
namespace
{
// The cell one step beyond a bound, towards the high or the low end; nothing past an extreme.
std::optional<std::int32_t> Beyond(std::int32_t bound, bool high)
{
    if (high)
    {
        // Checking the extreme first keeps bound + 1 from overflowing a signed integer, which
        // would be undefined.
        return bound == std::numeric_limits<std::int32_t>::max() ? std::nullopt : std::optional(bound + 1);
    }
    return bound == std::numeric_limits<std::int32_t>::min() ? std::nullopt : std::optional(bound - 1);
}

// Visits every value from low to high, both included. The counter is 64-bit so that a high bound
// at the largest 32-bit integer still ends the loop.
template <class Visit>
void Span(std::int32_t low, std::int32_t high, Visit&& visit)
{
    // Both bounds widen to 64 bits here; with low above high the body never runs.
    for (std::int64_t k = low; k <= high; ++k)
    {
        visit(static_cast<std::int32_t>(k));
    }
}

constexpr std::array<bool, 2> LowThenHigh{false, true};
// Used only for the first of an edge's two axes, so each edge group lists its high side before its
// low side.
constexpr std::array<bool, 2> HighThenLow{true, false};
} // namespace

std::vector<GridCell> NeighbourRing(const IntegerRectangle& rectangle, bool corners)
{
    std::vector<GridCell> cells;
    const std::array<std::int32_t, 2> min{rectangle.m_minX, rectangle.m_minY};
    const std::array<std::int32_t, 2> max{rectangle.m_maxX, rectangle.m_maxY};
    const auto beyond = [&](std::size_t axis, bool high) { return Beyond(high ? max[axis] : min[axis], high); };

    if (corners)
    {
        // Low x before high x and, within each, low y before high y, the order the header gives.
        for (const bool highX : LowThenHigh)
        {
            for (const bool highY : LowThenHigh)
            {
                const auto x = beyond(0, highX);
                const auto y = beyond(1, highY);
                // A corner needs both steps: with minX at the smallest int32, both low-x corners
                // are left out.
                if (x && y)
                {
                    cells.push_back({*x, *y});
                }
            }
        }
    }
    // The end loop is outside the axis loop, so sides go min x, min y, max x, max y. Example: the
    // square (0, 0) to (10, 10) gives 4 corners plus 4 sides of 11 cells, 48 in all.
    for (const bool high : LowThenHigh)
    {
        for (std::size_t axis = 0; axis < 2; ++axis)
        {
            const auto side = beyond(axis, high);
            if (!side)
            {
                continue;
            }
            // The other axis: 1 for x, 0 for y.
            const std::size_t along = 1 - axis;
            Span(min[along], max[along], [&](std::int32_t k) {
                GridCell cell{};
                cell[axis] = *side;
                cell[along] = k;
                cells.push_back(cell);
            });
        }
    }
    return cells;
}

std::vector<MapCell> NeighbourShell(const Common::AlignedBox<int>& box, bool edgesAndCorners)
{
    std::vector<MapCell> cells;
    const std::array<std::int32_t, 3> min{box.m_min.m_x, box.m_min.m_y, box.m_min.m_z};
    const std::array<std::int32_t, 3> max{box.m_max.m_x, box.m_max.m_y, box.m_max.m_z};
    const auto beyond = [&](std::size_t axis, bool high) { return Beyond(high ? max[axis] : min[axis], high); };
    // For each axis, the other two in ascending order.
    constexpr std::array<std::array<std::size_t, 2>, 3> others{{{1, 2}, {0, 2}, {0, 1}}};

    if (edgesAndCorners)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            const auto [first, second] = others[axis];
            // For the x lines, with y first and z second, the order is (high y, low z), (high y,
            // high z), (low y, low z), (low y, high z).
            for (const bool highFirst : HighThenLow)
            {
                for (const bool highSecond : LowThenHigh)
                {
                    const auto a = beyond(first, highFirst);
                    const auto b = beyond(second, highSecond);
                    if (!a || !b)
                    {
                        continue;
                    }
                    // Each edge line spans the box along its own axis. For the single cell (0, 0,
                    // 0) each line is one cell, so 12 edges, 8 corners and 6 faces make 26.
                    Span(min[axis], max[axis], [&](std::int32_t j) {
                        MapCell cell{};
                        cell[axis] = j;
                        cell[first] = *a;
                        cell[second] = *b;
                        cells.push_back(cell);
                    });
                }
            }
        }
        for (const bool highX : LowThenHigh)
        {
            for (const bool highY : LowThenHigh)
            {
                for (const bool highZ : LowThenHigh)
                {
                    const auto x = beyond(0, highX);
                    const auto y = beyond(1, highY);
                    const auto z = beyond(2, highZ);
                    if (x && y && z)
                    {
                        cells.push_back({*x, *y, *z});
                    }
                }
            }
        }
    }
    for (const bool high : LowThenHigh)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            const auto face = beyond(axis, high);
            if (!face)
            {
                continue;
            }
            const auto [first, second] = others[axis];
            // Each face covers the full extent of the other two axes, the first axis outer and the
            // second inner, both ascending.
            Span(min[first], max[first], [&](std::int32_t j) {
                Span(min[second], max[second], [&](std::int32_t k) {
                    MapCell cell{};
                    cell[axis] = *face;
                    cell[first] = j;
                    cell[second] = k;
                    cells.push_back(cell);
                });
            });
        }
    }
    return cells;
}
} // namespace Selfcheck
