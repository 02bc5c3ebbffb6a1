#include "Polygons.h"

#include <cmath>
#include <cstdint>

namespace Primitives
{
namespace
{
// Gives every vertex the face's normal: the sum of the triangles' cross products, so a sliver
// counts for little and a face of nothing but slivers still gets a direction if it has any.
void ShareFaceNormal(Geometry& geometry)
{
    Vector sum;
    for (const auto& triangle : geometry.m_triangles)
    {
        const auto& a = geometry.m_positions[triangle[0]];
        const auto cross = Cross(Minus(geometry.m_positions[triangle[1]], a), Minus(geometry.m_positions[triangle[2]], a));
        sum = {sum.m_x + cross.m_x, sum.m_y + cross.m_y, sum.m_z + cross.m_z};
    }
    const float length = std::sqrt(Dot(sum, sum));
    // A face without area faces up.
    const Vector normal = length > 0.0f ? Vector{sum.m_x / length, sum.m_y / length, sum.m_z / length}
                                        : Vector{0.0f, 1.0f, 0.0f};
    geometry.m_normals.assign(geometry.m_positions.size(), normal);
}
} // namespace

Geometry MakePolygon(const std::vector<Vector>& points)
{
    Geometry geometry;
    for (const auto& point : points)
    {
        geometry.AddVertex(point, {});
    }
    for (std::uint32_t first = 0; first + 2 < points.size(); ++first)
    {
        // Every other triangle of a strip runs the other way round; swapping its first two
        // corners keeps the whole strip facing one side.
        if (first % 2 == 0)
        {
            geometry.AddTriangle(first, first + 1, first + 2);
        }
        else
        {
            geometry.AddTriangle(first + 1, first, first + 2);
        }
    }
    ShareFaceNormal(geometry);
    return geometry;
}

Geometry MakeAnchoredPolygon(const Vector& anchor, const std::vector<Vector>& outline, bool anchorInside)
{
    Geometry geometry;
    const std::uint32_t centre = geometry.AddVertex(anchor, {});
    for (const auto& point : outline)
    {
        geometry.AddVertex(point, {});
    }
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t point = 1; point < count; ++point)
    {
        geometry.AddTriangle(centre, point, point + 1);
    }
    // On the closing edge, this triangle would have no area.
    if (anchorInside && count > 2)
    {
        geometry.AddTriangle(centre, count, 1);
    }
    ShareFaceNormal(geometry);
    return geometry;
}
} // namespace Primitives
