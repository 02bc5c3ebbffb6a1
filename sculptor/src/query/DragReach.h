#pragma once
// The bricks a select drag's box reaches, and how that set changes when the box does. A step asks
// the spatial index only about the cells one box holds and the other does not, so it costs what
// it changes, however many bricks both boxes hold. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/SpatialIndex.h>
#include <common/AlignedBox.h>

#include <vector>

namespace Editor
{
using CellBox = Common::AlignedBox<int>;

// The bricks whose cells meet the box (upright, both corners included), in the index's order.
std::vector<Model::IBrick*> BricksReached(const Model::SpatialIndex& index, const CellBox& box);

struct ReachChange
{
    // Each brick once, in no particular order.
    std::vector<Model::IBrick*> entered;
    std::vector<Model::IBrick*> left;
};

// From reaching `from` to reaching `to`: the bricks that meet `to` and not `from`, and those that
// meet `from` and not `to`.
ReachChange ChangeOfReach(const Model::SpatialIndex& index, const CellBox& from, const CellBox& to);
} // namespace Editor
