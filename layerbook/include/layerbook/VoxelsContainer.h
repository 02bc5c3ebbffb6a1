#pragma once
// A set of coloured cells in a 256 x 256 x 256 space: what voxel files and images hold, and what
// brick models are built from. Handed out as boost::intrusive_ptr; the last release destroys it
// inside layerbook. Not locked: one thread at a time.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Tools
{
class IPalette;
}

namespace Voxels
{
using Position = Vyko::three_dimensional_coordinate<std::uint8_t>;

// Layers of equal z, rows of equal y within them, x within a row.
struct PositionOrder
{
    static constexpr std::uint32_t Key(const Position& position)
    {
        return std::uint32_t{position.m_z} << 16 | std::uint32_t{position.m_y} << 8 | position.m_x;
    }
    constexpr bool operator()(const Position& a, const Position& b) const { return Key(a) < Key(b); }
};

struct Voxel
{
    Position m_position;
    Common::Rgb m_color;
};
static_assert(sizeof(Voxel) == 6, "a voxel is a packed record of position and colour");

using VoxelMap = std::map<Position, Common::Rgb, PositionOrder>;
using VoxelRange = std::pair<VoxelMap::const_iterator, VoxelMap::const_iterator>;
// Both ends included.
using VoxelBox = Common::AlignedBox<std::uint32_t>;

class VYKO_API IVoxelsContainer : public Vyko::Intrudable
{
public:
    // In layer, row, x order; valid until the container changes.
    virtual VoxelRange Voxels() const = 0;
    // {0,0,0} for an empty position as for a black voxel; Count tells the two apart.
    virtual Common::Rgb ColorAt(const Position& position) const = 0;
    // The positions holding exactly this colour, in the order of Voxels.
    virtual std::vector<Position> PositionsOfColor(const Common::Rgb& color) const = 0;
    // These three fill empty positions only: an occupied position keeps its colour.
    virtual void SetColor(const std::vector<Position>& positions, const Common::Rgb& color) = 0;
    virtual void SetColor(const Position& position, const Common::Rgb& color) = 0;
    virtual void Insert(const Voxel& voxel) = 0;
    virtual void Remove(const Position& position) = 0;
    virtual std::uint64_t Count() const = 0;
    // The smallest box holding every voxel; std::bad_optional_access for an empty container.
    virtual VoxelBox Extents() const = 0;
    // Every colour becomes the nearest palette colour, the first of equally near ones in the
    // nearest-colour index's order. A palette without colours changes nothing.
    virtual void ConformToPalette(const Tools::IPalette& palette) = 0;
};
} // namespace Voxels
