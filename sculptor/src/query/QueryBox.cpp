#include "query/QueryBox.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Editor
{
namespace
{
using Point = QueryBox::Point;

// Whether the point on the ray's line lies before its start, against the ray's direction.
bool Behind(const Common::PointToPoint3D& ray, const Point& point)
{
    const float along = (point.m_x - ray.m_from.m_x) * (ray.m_to.m_x - ray.m_from.m_x) +
                        (point.m_y - ray.m_from.m_y) * (ray.m_to.m_y - ray.m_from.m_y) +
                        (point.m_z - ray.m_from.m_z) * (ray.m_to.m_z - ray.m_from.m_z);
    return along < 0.0f;
}

void Order(float& low, float& high)
{
    if (low > high)
    {
        std::swap(low, high);
    }
}
} // namespace

QueryBox::QueryBox(const Common::AlignedBox<int>& cells)
{
    Point low{static_cast<float>(cells.m_min.m_x), static_cast<float>(cells.m_min.m_y), static_cast<float>(cells.m_min.m_z)};
    Point high{static_cast<float>(cells.m_max.m_x) + 1.0f, static_cast<float>(cells.m_max.m_y) + 1.0f,
               static_cast<float>(cells.m_max.m_z) + 1.0f};
    Order(low.m_x, high.m_x);
    Order(low.m_y, high.m_y);
    Order(low.m_z, high.m_z);
    // Ordered ends keep both widths positive, so the widened box needs no second ordering.
    const float wx = high.m_x - low.m_x + 1.0f;
    const float wz = high.m_z - low.m_z + 1.0f;
    m_bounds = {{low.m_x - wx, low.m_y, low.m_z - wz}, {high.m_x + wx, high.m_y, high.m_z + wz}};
}

bool QueryBox::Contains(const Point& point) const
{
    const auto within = [](float value, float min, float max) { return min <= value && value <= max + 1.0f; };
    return within(point.m_x, m_bounds.m_min.m_x, m_bounds.m_max.m_x) &&
           within(point.m_y, m_bounds.m_min.m_y, m_bounds.m_max.m_y) &&
           within(point.m_z, m_bounds.m_min.m_z, m_bounds.m_max.m_z);
}

std::optional<Common::PointToPoint3D> QueryBox::Clip(const Common::PointToPoint3D& ray) const
{
    const auto& [min, max] = m_bounds;
    std::array<Point, 6> crossings{ray.PointAtY(min.m_y),        ray.PointAtZ(min.m_z),        ray.PointAtX(min.m_x),
                                   ray.PointAtY(max.m_y + 1.0f), ray.PointAtZ(max.m_z + 1.0f), ray.PointAtX(max.m_x + 1.0f)};
    std::stable_sort(crossings.begin(), crossings.end(), [&ray](const Point& a, const Point& b) {
        return SquaredDistance(ray.m_from, a) < SquaredDistance(ray.m_from, b);
    });
    // The ray starts at the camera's near plane, so crossings behind its start are out of sight: a
    // camera inside the box, or turned away from it, would otherwise search what it cannot see.
    // The no-crossing marker lies below every box.
    const auto last = std::remove_if(crossings.begin(), crossings.end(),
                                     [&](const Point& p) { return !Contains(p) || Behind(ray, p); });
    if (crossings.begin() == last)
    {
        return std::nullopt;
    }
    const Point start = Contains(ray.m_from) ? ray.m_from : crossings.front();
    // A line through an edge or a corner alone crosses the box's faces there and nowhere else: it
    // has no stretch inside to search.
    if (std::all_of(crossings.begin(), last, [&](const Point& p) { return Coincide(p, start); }))
    {
        return std::nullopt;
    }
    return Common::PointToPoint3D{start, *(last - 1)};
}
} // namespace Editor
