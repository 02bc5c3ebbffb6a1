/*
 * Intersects the y and the x bucket answers for a point; an empty y answer returns at once.
 */
#include "spatial/PlaneIndex.h"

#include <algorithm>
#include <iterator>

namespace Selfcheck
{
std::vector<Item> QueryPoint2(const PlaneIndex& index, float x, float y)
{
    const std::vector<Item> alongY = index.m_y.ItemsAt(y);
    if (alongY.empty())
    {
        return {};
    }
    const std::vector<Item> alongX = index.m_x.ItemsAt(x);
    std::vector<Item> both;
    // std::set_intersection needs both lists in ascending order, so this relies on ItemsAt
    // answering that way.
    std::set_intersection(alongY.begin(), alongY.end(), alongX.begin(), alongX.end(), std::back_inserter(both));
    return both;
}
} // namespace Selfcheck
