#include "Transformers.h"

#include <blueprint/Blueprint.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <limits>

namespace Voxels
{
Point NullTransformer::Transform(const Point& point) const
{
    return point;
}

Point FrontTransformer::Transform(const Point& p) const
{
    return {p.m_x + m_offset.m_x, p.m_y + m_offset.m_y, p.m_z + m_offset.m_z};
}

Point RearTransformer::Transform(const Point& p) const
{
    return {m_size.m_x - m_offset.m_x - p.m_x - 1, p.m_y + m_offset.m_y, m_size.m_z - m_offset.m_z - p.m_z - 1};
}

Point LeftTransformer::Transform(const Point& p) const
{
    return {p.m_z + m_offset.m_z, p.m_y + m_offset.m_y, p.m_x + m_offset.m_x};
}

Point RightTransformer::Transform(const Point& p) const
{
    return {m_size.m_x - m_offset.m_z - p.m_z - 1, p.m_y + m_offset.m_y, p.m_x + m_offset.m_x};
}

Point BottomTransformer::Transform(const Point& p) const
{
    return {p.m_x + m_offset.m_x, p.m_z + m_offset.m_z, p.m_y + m_offset.m_y};
}

Point TopTransformer::Transform(const Point& p) const
{
    return {p.m_x + m_offset.m_x, m_size.m_y - m_offset.m_z - p.m_z - 1, p.m_y + m_offset.m_y};
}

boost::intrusive_ptr<ITransformer> MakeTransformer(std::uint32_t side, const Point& size, const Point& offset)
{
    switch (side)
    {
    case Front:
        return new FrontTransformer(offset);
    case Rear:
        return new RearTransformer(size, offset);
    case Left:
        return new LeftTransformer(offset);
    case Right:
        return new RightTransformer(size, offset);
    case Bottom:
        return new BottomTransformer(offset);
    case Top:
        return new TopTransformer(size, offset);
    default:
        return new NullTransformer();
    }
}

namespace
{
// What the y of a voxel becomes before its transform: image rows grow downwards, models upwards.
Point Upright(const Position& position, std::uint32_t maxY)
{
    return {position.m_x, static_cast<std::int32_t>(maxY) - position.m_y, position.m_z};
}
} // namespace

Model::IModel::Cell SizeHolding(const IVoxelsContainer& container, std::uint32_t side, std::uint16_t depth)
{
    // A far side mirrors its near side through the box, so a box that holds the layer against the
    // near side holds it against the far side too; against the near side, no transform lowers a
    // coordinate, and the far corner of the voxels' box lands farthest.
    const std::uint32_t nearSide = side == Rear ? Front : side == Right ? Left : side == Top ? Bottom : side;
    const VoxelBox extents = container.Extents();
    const Point corner{static_cast<std::int32_t>(extents.m_max.m_x), static_cast<std::int32_t>(extents.m_max.m_y - extents.m_min.m_y),
                       static_cast<std::int32_t>(extents.m_max.m_z)};
    const Point farthest = MakeTransformer(nearSide, {}, {0, 0, depth})->Transform(corner);
    const auto axis = [](std::int32_t coordinate) {
        return static_cast<std::uint16_t>(std::min<std::int32_t>(coordinate + 1, std::numeric_limits<std::uint16_t>::max()));
    };
    return {axis(farthest.m_x), axis(farthest.m_y), axis(farthest.m_z)};
}

void PlaceVoxels(Model::IModel& model, const IVoxelsContainer& container, const ITransformer& transformer)
{
    if (container.Count() == 0)
    {
        return;
    }
    auto* blueprint = Vyko::Singleton<Model::SBlueprint>::Instance();
    const std::uint32_t maxY = container.Extents().m_max.m_y;
    const Model::IModel::Cell size = model.GetSize();
    // Beyond the box in 32 bits, not wrapped into it by a cut to 16.
    const auto inside = [&size](const Point& place) {
        return place.m_x >= 0 && place.m_x < size.m_x && place.m_y >= 0 && place.m_y < size.m_y && place.m_z >= 0 &&
               place.m_z < size.m_z;
    };
    const auto [begin, end] = container.Voxels();
    for (auto voxel = begin; voxel != end; ++voxel)
    {
        const Point place = transformer.Transform(Upright(voxel->first, maxY));
        if (!inside(place))
        {
            continue;
        }
        const boost::intrusive_ptr<Model::IBrick> brick = blueprint->NewBrick(Model::BrickKind::Cube);
        brick->SetColor(voxel->second);
        model.PlaceBrick({static_cast<std::uint16_t>(place.m_x), static_cast<std::uint16_t>(place.m_y), static_cast<std::uint16_t>(place.m_z)},
                         brick);
    }
}
} // namespace Voxels
