/*
 * Declares the map-backed voxel container with a cached bounding box; both SetColor overloads and
 * Insert go through Fill, so the box stays exact.
 */
#pragma once
#include <layerbook/VoxelsContainer.h>

#include <optional>

namespace Voxels
{
class VoxelsContainerImpl final : public IVoxelsContainer
{
public:
    VoxelRange Voxels() const override;
    Common::Rgb ColorAt(const Position& position) const override;
    std::vector<Position> PositionsOfColor(const Common::Rgb& color) const override;
    void SetColor(const std::vector<Position>& positions, const Common::Rgb& color) override;
    void SetColor(const Position& position, const Common::Rgb& color) override;
    void Insert(const Voxel& voxel) override;
    void Remove(const Position& position) override;
    std::uint64_t Count() const override;
    VoxelBox Extents() const override;
    void ConformToPalette(const Tools::IPalette& palette) override;

private:
    // The single insert path, which widens the cached box only for new positions.
    void Fill(const Position& position, const Common::Rgb& color);

    VoxelMap m_voxels;
    // Always the box of the voxels present whenever it is set.
    mutable std::optional<VoxelBox> m_extents;
};
} // namespace Voxels
