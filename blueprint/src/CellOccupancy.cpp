/*
 * Files entries in one grid per extent class. A grid is created when its class gets its first
 * brick and dropped when its last brick leaves, and look-ups walk every grid.
 */
#include "CellOccupancy.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Model
{
CellOccupancy::Shifts CellOccupancy::ShiftsOf(const Box& box)
{
    // The shift is the bit width of the extent less 1: extents 1, 3, 4 and 5 give 0, 2, 2 and 3,
    // so blocks of 1, 4, 4 and 8 cells.
    const auto shift = [](int low, int high) {
        const auto extent = static_cast<unsigned>(std::max(high - low + 1, 1));
        return static_cast<int>(std::bit_width(extent - 1));
    };
    return {shift(box.m_min.m_x, box.m_max.m_x), shift(box.m_min.m_y, box.m_max.m_y),
            shift(box.m_min.m_z, box.m_max.m_z)};
}

CellOccupancy::Grid* CellOccupancy::GridOf(const Shifts& shifts)
{
    const auto found = std::find_if(m_grids.begin(), m_grids.end(), [&](const Grid& grid) { return grid.m_shifts == shifts; });
    return found == m_grids.end() ? nullptr : &*found;
}

void CellOccupancy::Insert(const Entry& entry)
{
    const Shifts shifts = ShiftsOf(entry.m_box);
    Grid* grid = GridOf(shifts);
    if (grid == nullptr)
    {
        grid = &m_grids.emplace_back();
        grid->m_shifts = shifts;
        // A new grid takes the spare table, which leaves the spare empty again.
        grid->m_blocks = std::exchange(m_spareBlocks, {});
    }
    grid->m_blocks.Insert(grid->KeyOf(entry.m_box), Filed(entry));
}

void CellOccupancy::Remove(IBrick* brick, const Box& box)
{
    Grid* grid = GridOf(ShiftsOf(box));
    if (grid == nullptr)
    {
        return;
    }
    // Keyed by the box given, which must equal the filed one; a brick filed with a different box
    // stays where it is.
    const bool removed = grid->m_blocks.EraseFirst(
        grid->KeyOf(box), [&](const Filed& filed) { return filed.m_brick == brick && filed.Unpacked().m_box == box; });
    if (removed && grid->m_blocks.Size() == 0)
    {
        m_spareBlocks = std::move(grid->m_blocks);
        m_grids.erase(m_grids.begin() + (grid - m_grids.data()));
    }
}

std::optional<CellOccupancy::Entry> CellOccupancy::Find(const Cell& cell) const
{
    std::optional<Entry> holder;
    // Stops at the first entry met, since bricks never overlap.
    ForEachTouching(Box{cell, cell}, [&holder](const Entry& entry) {
        holder = entry;
        return false;
    });
    return holder;
}
} // namespace Model
