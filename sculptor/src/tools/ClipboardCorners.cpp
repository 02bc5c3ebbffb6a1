/*
 * Finds which clipboard brick has its minimum corner at a cell by building a flat index table over
 * the clipboard's box. Build must run before At. Build records each brick's index at the slot of
 * its corner. At maps a cell to a slot through Slot and reads the table.
 */
#include "tools/ClipboardCorners.h"

namespace Editor
{
namespace
{
// Cells per brick beyond which a table costs more memory than the look-ups it saves are worth.
constexpr std::int64_t CellsPerBrick = 16;
constexpr std::int64_t CellsAnyway = 1 << 16;
} // namespace

void ClipboardCorners::Build(const std::vector<Box>& bricks, const Box& box)
{
    m_box = box;
    // Widths are worked in 64 bits so that a box spanning most of the int range cannot overflow
    // before the size check.
    m_width = std::int64_t{box.m_max.m_x} - box.m_min.m_x + 1;
    m_height = std::int64_t{box.m_max.m_y} - box.m_min.m_y + 1;
    const std::int64_t depth = std::int64_t{box.m_max.m_z} - box.m_min.m_z + 1;
    const std::int64_t cells = m_width * m_height * depth;
    m_slots.clear();
    // For example, 10 bricks in a 100×100×10 box give 100000 cells, more than 65536 + 160, so no
    // table is built and At answers None.
    if (cells > CellsAnyway + CellsPerBrick * static_cast<std::int64_t>(bricks.size()))
    {
        return;
    }
    m_slots.assign(static_cast<std::size_t>(cells), None);
    for (std::size_t index = 0; index < bricks.size(); ++index)
    {
        if (const auto slot = Slot({bricks[index].m_min.m_x, bricks[index].m_min.m_y, bricks[index].m_min.m_z}))
        {
            // When two bricks share a minimum corner, the later index overwrites the earlier one.
            m_slots[static_cast<std::size_t>(*slot)] = static_cast<std::int32_t>(index);
        }
    }
}

std::int32_t ClipboardCorners::At(const Cell& cell) const
{
    // An empty table means Build skipped it, so every cell answers None.
    if (m_slots.empty())
    {
        return None;
    }
    const auto slot = Slot(cell);
    return slot ? m_slots[static_cast<std::size_t>(*slot)] : None;
}

std::optional<std::int64_t> ClipboardCorners::Slot(const Cell& cell) const
{
    // A degenerate box of the one cell tests whether the cell lies inside the clipboard box.
    if (!m_box.Contains({cell, cell}))
    {
        return std::nullopt;
    }
    const std::int64_t x = std::int64_t{cell.m_x} - m_box.m_min.m_x;
    const std::int64_t y = std::int64_t{cell.m_y} - m_box.m_min.m_y;
    const std::int64_t z = std::int64_t{cell.m_z} - m_box.m_min.m_z;
    // x varies fastest, then y, then z. With a box minimum of (2,3,4), width 5 and height 6, the
    // cell (3,3,5) gives (1·6+0)·5+1 = 31.
    return (z * m_height + y) * m_width + x;
}
} // namespace Editor
