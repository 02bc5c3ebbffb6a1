#include "query/PointsOfInterest.h"

#include <algorithm>

namespace Editor
{
namespace
{
using Point = QueryBox::Point;
using Crossing = Point (Common::PointToPoint3D::*)(float) const;

// The crossings at the levels from the smaller end coordinate on, a step apart, up to the larger
// one. The levels start at the segment's own end, not at a grid plane.
void Walk(const Common::PointToPoint3D& segment, Crossing crossing, float end1, float end2, float step,
          std::vector<Point>& points)
{
    const float high = std::max(end1, end2);
    for (float level = std::min(end1, end2); level <= high;)
    {
        const Point point = (segment.*crossing)(level);
        if (point == Common::NoCrossingPoint)
        {
            return;
        }
        points.push_back(point);
        const float next = level + step;
        // Far from zero a step can vanish in the float spacing; the walk would never end.
        if (!(next > level))
        {
            return;
        }
        level = next;
    }
}
} // namespace

std::vector<Point> PointsOfInterest(const Common::PointToPoint3D& segment, const Point& steps, const QueryBox& box)
{
    // The three walks are independent; they run one after the other, y, z, x, in the order their
    // results are joined.
    std::vector<Point> crossings;
    Walk(segment, &Common::PointToPoint3D::PointAtY, segment.m_from.m_y, segment.m_to.m_y, steps.m_y, crossings);
    Walk(segment, &Common::PointToPoint3D::PointAtZ, segment.m_from.m_z, segment.m_to.m_z, steps.m_z, crossings);
    Walk(segment, &Common::PointToPoint3D::PointAtX, segment.m_from.m_x, segment.m_to.m_x, steps.m_x, crossings);
    std::stable_sort(crossings.begin(), crossings.end(), [&segment](const Point& a, const Point& b) {
        return SquaredDistance(segment.m_from, a) < SquaredDistance(segment.m_from, b);
    });
    if (crossings.size() <= 1)
    {
        return crossings;
    }

    // Each crossing is compared with the one before it in distance order, kept or not, so a run of
    // crossings through one grid edge or corner leaves its first.
    std::vector<Point> kept{crossings.front()};
    for (std::size_t index = 1; index < crossings.size(); ++index)
    {
        if (!Coincide(crossings[index - 1], crossings[index]))
        {
            kept.push_back(crossings[index]);
        }
    }
    if (kept.size() == 1)
    {
        return kept;
    }
    std::vector<Point> midpoints;
    midpoints.reserve(kept.size() - 1);
    for (std::size_t index = 0; index + 1 < kept.size(); ++index)
    {
        const Point& a = kept[index];
        const Point& b = kept[index + 1];
        const Point middle{a.m_x + (b.m_x - a.m_x) * 0.5f, a.m_y + (b.m_y - a.m_y) * 0.5f, a.m_z + (b.m_z - a.m_z) * 0.5f};
        if (box.Contains(middle))
        {
            midpoints.push_back(middle);
        }
    }
    return midpoints;
}
} // namespace Editor
