#include "query/DragReach.h"

#include "base/BoxOperations.h"

#include <algorithm>

namespace Editor
{
namespace
{
// Bricks meeting `gained` (the cells of one box outside the other) that do not meet `kept` (the
// other box): a large brick can reach into both, and then it was reached before and after.
std::vector<Model::IBrick*> ReachedOnlyBy(const Model::SpatialIndex& index, const CellBox& gained, const CellBox& kept)
{
    std::vector<Model::IBrick*> bricks;
    for (const CellBox& part : SubtractBox(gained, kept))
    {
        for (Model::IBrick* brick : BricksReached(index, part))
        {
            if (!IntersectBoxes(brick->GetBox(), kept))
            {
                bricks.push_back(brick);
            }
        }
    }
    // A brick across two parts is found in each.
    std::ranges::sort(bricks);
    bricks.erase(std::unique(bricks.begin(), bricks.end()), bricks.end());
    return bricks;
}
} // namespace

std::vector<Model::IBrick*> BricksReached(const Model::SpatialIndex& index, const CellBox& box)
{
    const auto low = [](int cell) { return static_cast<float>(cell); };
    const auto high = [](int cell) { return static_cast<float>(cell) + 1.0f; };
    const Model::SpatialIndex::Box query{{low(box.m_min.m_x), low(box.m_min.m_y), low(box.m_min.m_z)},
                                         {high(box.m_max.m_x), high(box.m_max.m_y), high(box.m_max.m_z)}};
    std::vector<Model::IBrick*> bricks = index.QueryBox(query);
    std::erase_if(bricks, [&box](const Model::IBrick* brick) { return !IntersectBoxes(brick->GetBox(), box); });
    return bricks;
}

ReachChange ChangeOfReach(const Model::SpatialIndex& index, const CellBox& from, const CellBox& to)
{
    return {ReachedOnlyBy(index, to, from), ReachedOnlyBy(index, from, to)};
}
} // namespace Editor
