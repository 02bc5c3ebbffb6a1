/*
 * Stores voxels as a map from position to colour and keeps a bounding box that is computed only
 * when asked for. Adding a voxel widens a cached box in place. Removing a voxel that lies on the
 * box's boundary drops the cache, and Extents later rebuilds it from every voxel. ConformToPalette
 * replaces each colour with its nearest palette colour, searching once for each distinct colour.
 */
#include "VoxelsContainerImpl.h"

#include "PackedColor.h"

#include <artkit/NearestColorIndex.h>
#include <artkit/Palette.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace Voxels
{
namespace
{
bool Inside(const VoxelBox& box, const Position& position)
{
    return box.m_min.m_x <= position.m_x && position.m_x <= box.m_max.m_x && box.m_min.m_y <= position.m_y &&
           position.m_y <= box.m_max.m_y && box.m_min.m_z <= position.m_z && position.m_z <= box.m_max.m_z;
}

// Only a voxel on some face can shrink the box when removed; removing an interior voxel cannot.
bool OnBoundary(const VoxelBox& box, const Position& position)
{
    return position.m_x == box.m_min.m_x || position.m_x == box.m_max.m_x || position.m_y == box.m_min.m_y ||
           position.m_y == box.m_max.m_y || position.m_z == box.m_min.m_z || position.m_z == box.m_max.m_z;
}

void Widen(VoxelBox& box, const Position& position)
{
    box.m_min.m_x = std::min<std::uint32_t>(box.m_min.m_x, position.m_x);
    box.m_min.m_y = std::min<std::uint32_t>(box.m_min.m_y, position.m_y);
    box.m_min.m_z = std::min<std::uint32_t>(box.m_min.m_z, position.m_z);
    box.m_max.m_x = std::max<std::uint32_t>(box.m_max.m_x, position.m_x);
    box.m_max.m_y = std::max<std::uint32_t>(box.m_max.m_y, position.m_y);
    box.m_max.m_z = std::max<std::uint32_t>(box.m_max.m_z, position.m_z);
}
} // namespace

VoxelRange VoxelsContainerImpl::Voxels() const
{
    return {m_voxels.begin(), m_voxels.end()};
}

Common::Rgb VoxelsContainerImpl::ColorAt(const Position& position) const
{
    const auto found = m_voxels.find(position);
    // An absent position returns a default-constructed Rgb.
    return found == m_voxels.end() ? Common::Rgb{} : found->second;
}

std::vector<Position> VoxelsContainerImpl::PositionsOfColor(const Common::Rgb& color) const
{
    std::vector<Position> positions;
    for (const auto& [position, voxelColor] : m_voxels)
    {
        if (voxelColor == color)
        {
            positions.push_back(position);
        }
    }
    return positions;
}

void VoxelsContainerImpl::SetColor(const std::vector<Position>& positions, const Common::Rgb& color)
{
    for (const Position& position : positions)
    {
        Fill(position, color);
    }
}

void VoxelsContainerImpl::SetColor(const Position& position, const Common::Rgb& color)
{
    Fill(position, color);
}

void VoxelsContainerImpl::Insert(const Voxel& voxel)
{
    Fill(voxel.m_position, voxel.m_color);
}

void VoxelsContainerImpl::Fill(const Position& position, const Common::Rgb& color)
{
    const std::size_t before = m_voxels.size();
    // Readers fill in ascending order, and the end as a hint makes each such insert constant time.
    m_voxels.try_emplace(m_voxels.end(), position, color);
    // With no cached box, nothing needs doing, because Extents rebuilds it when asked.
    if (m_voxels.size() != before && m_extents && !Inside(*m_extents, position))
    {
        // The kept box was exact, so the box with the new voxel is the two joined.
        Widen(*m_extents, position);
    }
}

void VoxelsContainerImpl::Remove(const Position& position)
{
    // For example, with a box spanning x 0..5, removing x = 3 keeps the box, and removing x = 5
    // drops it.
    if (m_voxels.erase(position) != 0 && m_extents && OnBoundary(*m_extents, position))
    {
        m_extents.reset();
    }
}

std::uint64_t VoxelsContainerImpl::Count() const
{
    return m_voxels.size();
}

VoxelBox VoxelsContainerImpl::Extents() const
{
    if (!m_extents && !m_voxels.empty())
    {
        constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
        // Starts from an inverted box, so the first voxel sets both corners.
        VoxelBox box{{none, none, none}, {0, 0, 0}};
        for (const auto& entry : m_voxels)
        {
            Widen(box, entry.first);
        }
        m_extents = box;
    }
    // With no voxels the box stays unset and value() throws std::bad_optional_access, so Count
    // must be checked first.
    return m_extents.value();
}

void VoxelsContainerImpl::ConformToPalette(const Tools::IPalette& palette)
{
    std::vector<Common::Rgb> colors;
    for (const Tools::Color& color : palette.GetColors())
    {
        // A palette colour's x, y and z are taken as red, green and blue.
        colors.push_back({color.m_x, color.m_y, color.m_z});
    }
    if (colors.empty())
    {
        // An empty palette leaves every colour as it was.
        return;
    }
    const Tools::NearestColorIndex index(colors);
    // Models use few distinct colours; each is searched once.
    std::unordered_map<std::uint32_t, Common::Rgb> nearest;
    for (auto& entry : m_voxels)
    {
        auto [found, added] = nearest.try_emplace(PackedColor(entry.second));
        if (added)
        {
            found->second = *index.FindFirstNearest(entry.second);
        }
        // Only colours change, never positions, so a cached box stays valid.
        entry.second = found->second;
    }
}
} // namespace Voxels
