#pragma once
// Where a clipboard brick lands when the clipboard's box is moved so that its minimum corner
// stands at a cell: shared by the paste tool and its preview, so the preview shows exactly what
// a click pastes. Header code; plain values.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>

#include <cstdint>

namespace Editor
{
using PasteOffset = Vyko::three_dimensional_coordinate<std::int32_t>;

inline PasteOffset OffsetOf(const PasteOffset& target, const Common::AlignedBox<int>& clipboardBox)
{
    return {target.m_x - clipboardBox.m_min.m_x, target.m_y - clipboardBox.m_min.m_y, target.m_z - clipboardBox.m_min.m_z};
}

inline Common::AlignedBox<int> Moved(const Common::AlignedBox<int>& box, const PasteOffset& offset)
{
    return {{box.m_min.m_x + offset.m_x, box.m_min.m_y + offset.m_y, box.m_min.m_z + offset.m_z},
            {box.m_max.m_x + offset.m_x, box.m_max.m_y + offset.m_y, box.m_max.m_z + offset.m_z}};
}
} // namespace Editor
