#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Primitives
{
namespace
{
constexpr float TwoPi = 6.2831855f;

// One ring of the profile: where it lies on the x axis, its radius, and the axial and radial parts
// of the surface normal there.
struct Ring
{
    float m_x;
    float m_radius;
    float m_normalAxial;
    float m_normalRadial;
};

// Consecutive rings are joined by quads wound so that, for a profile running along +x or
// outwards, the faces turn towards the profile's normals. Triangles that would collapse onto a
// ring of radius 0 (a centre, a tip) are left out.
Geometry Revolve(const std::vector<Ring>& rings, int segments)
{
    const auto count = static_cast<std::uint32_t>(std::max(segments, 3));
    Geometry geometry;
    for (const auto& ring : rings)
    {
        for (std::uint32_t side = 0; side < count; ++side)
        {
            const float angle = TwoPi * static_cast<float>(side) / static_cast<float>(count);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            geometry.AddVertex({ring.m_x, ring.m_radius * c, ring.m_radius * s},
                               {ring.m_normalAxial, ring.m_normalRadial * c, ring.m_normalRadial * s});
        }
    }
    for (std::uint32_t index = 0; index + 1 < rings.size(); ++index)
    {
        for (std::uint32_t side = 0; side < count; ++side)
        {
            const std::uint32_t next = (side + 1) % count;
            const std::uint32_t a = index * count + side;
            const std::uint32_t b = index * count + next;
            const std::uint32_t c = a + count;
            const std::uint32_t d = b + count;
            if (rings[index].m_radius != 0.0f)
            {
                geometry.AddTriangle(a, b, d);
            }
            if (rings[index + 1].m_radius != 0.0f)
            {
                geometry.AddTriangle(a, d, c);
            }
        }
    }
    return geometry;
}

// rings + 1 rings, evenly spaced between two of them.
std::vector<Ring> Profile(int rings, const Ring& from, const Ring& to)
{
    const int steps = std::max(rings, 1);
    std::vector<Ring> profile;
    for (int step = 0; step <= steps; ++step)
    {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        profile.push_back({from.m_x + (to.m_x - from.m_x) * t, from.m_radius + (to.m_radius - from.m_radius) * t,
                           from.m_normalAxial, from.m_normalRadial});
    }
    return profile;
}
} // namespace

Geometry MakeCylinder(int rings, int segments)
{
    return Revolve(Profile(rings, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}), segments);
}

Geometry MakeDisc(int rings, int segments)
{
    return Revolve(Profile(rings, {0.0f, 0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, -1.0f, 0.0f}), segments);
}

Geometry MakeCone(int rings, int segments, float length)
{
    // The surface leans towards the tip: its normal has an axial part 1 / slant and a radial part
    // length / slant.
    const float slant = std::sqrt(1.0f + length * length);
    const float axial = 1.0f / slant;
    const float radial = length / slant;
    return Revolve(Profile(rings, {-length, 1.0f, axial, radial}, {0.0f, 0.0f, axial, radial}), segments);
}
} // namespace Primitives
