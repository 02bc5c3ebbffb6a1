#include "BrickShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Primitives
{
namespace
{
constexpr double TwoPi = 6.283185307179586;
using Polygon = std::vector<Vector>;

// Every brick shape is convex, so a face turns outwards when it turns away from any point inside
// the shape; the shapes are described by their corners alone and cannot come out inside-out.
class ConvexSolid
{
public:
    explicit ConvexSolid(const Vector& inside) : m_inside(inside) {}

    // A flat convex face; corners that repeat their predecessor (a ring shrunk to a tip) drop out.
    void AddFace(Polygon corners)
    {
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        while (corners.size() > 1 && corners.back() == corners.front())
        {
            corners.pop_back();
        }
        if (corners.size() < 3)
        {
            return;
        }
        Vector normal = NewellNormal(corners);
        const float length = std::sqrt(Dot(normal, normal));
        if (!(length > 0.0f))
        {
            return;
        }
        normal = {normal.m_x / length, normal.m_y / length, normal.m_z / length};
        if (Dot(normal, Minus(corners.front(), m_inside)) < 0.0f)
        {
            std::reverse(corners.begin(), corners.end());
            normal = {-normal.m_x, -normal.m_y, -normal.m_z};
        }
        const auto first = m_geometry.AddVertex(corners[0], normal);
        for (std::size_t index = 1; index < corners.size(); ++index)
        {
            m_geometry.AddVertex(corners[index], normal);
        }
        for (std::uint32_t index = 1; index + 1 < corners.size(); ++index)
        {
            m_geometry.AddTriangle(first, first + index, first + index + 1);
        }
    }

    Geometry Take() { return std::move(m_geometry); }

private:
    // Robust for any planar polygon, and its direction follows the corners' turning sense.
    static Vector NewellNormal(const Polygon& corners)
    {
        Vector normal{};
        for (std::size_t index = 0; index < corners.size(); ++index)
        {
            const auto& a = corners[index];
            const auto& b = corners[(index + 1) % corners.size()];
            normal.m_x += (a.m_y - b.m_y) * (a.m_z + b.m_z);
            normal.m_y += (a.m_z - b.m_z) * (a.m_x + b.m_x);
            normal.m_z += (a.m_x - b.m_x) * (a.m_y + b.m_y);
        }
        return normal;
    }

    Vector m_inside;
    Geometry m_geometry;
};

// A square pyramid or tetrahedron over part of the bottom face, its apex on the top face.
Geometry MakePyramid(const Polygon& base, const Vector& apex)
{
    Vector inside{apex.m_x, apex.m_y, apex.m_z};
    for (const auto& corner : base)
    {
        inside = {inside.m_x + corner.m_x, inside.m_y + corner.m_y, inside.m_z + corner.m_z};
    }
    const float count = static_cast<float>(base.size() + 1);
    ConvexSolid solid({inside.m_x / count, inside.m_y / count, inside.m_z / count});
    solid.AddFace(base);
    for (std::size_t index = 0; index < base.size(); ++index)
    {
        solid.AddFace({base[index], base[(index + 1) % base.size()], apex});
    }
    return solid.Take();
}

// A round shape about the cell's vertical centre line, from radius 0.5 at y = 0 to topRadius
// at y = height: each band of each segment is one flat face.
Geometry MakeUpright(int rings, int segments, float height, float topRadius)
{
    const int bands = std::max(rings, 1);
    const int sides = std::max(segments, 3);
    const auto at = [&](int side, int band) -> Vector {
        const double angle = TwoPi * side / sides;
        const double t = static_cast<double>(band) / bands;
        const double radius = 0.5 + (topRadius - 0.5) * t;
        return {static_cast<float>(0.5 + radius * std::cos(angle)), static_cast<float>(height * t),
                static_cast<float>(0.5 + radius * std::sin(angle))};
    };

    ConvexSolid solid({0.5f, height / 4.0f, 0.5f});
    Polygon bottom;
    Polygon top;
    for (int side = 0; side < sides; ++side)
    {
        bottom.push_back(at(side, 0));
        top.push_back(at(side, bands));
    }
    solid.AddFace(bottom);
    solid.AddFace(top);
    for (int band = 0; band < bands; ++band)
    {
        for (int side = 0; side < sides; ++side)
        {
            const int next = (side + 1) % sides;
            solid.AddFace({at(side, band), at(next, band), at(next, band + 1), at(side, band + 1)});
        }
    }
    return solid.Take();
}
} // namespace

Geometry MakeBrickCube()
{
    ConvexSolid solid({0.5f, 0.5f, 0.5f});
    solid.AddFace({{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}});
    solid.AddFace({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    solid.AddFace({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    solid.AddFace({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});
    solid.AddFace({{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}});
    solid.AddFace({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    return solid.Take();
}

Geometry MakeBrickWedge()
{
    ConvexSolid solid({0.5f, 0.25f, 0.75f});
    solid.AddFace({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    solid.AddFace({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    solid.AddFace({{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}});
    solid.AddFace({{0, 0, 0}, {0, 0, 1}, {0, 1, 1}});
    solid.AddFace({{1, 0, 0}, {1, 1, 1}, {1, 0, 1}});
    return solid.Take();
}

Geometry MakeBrickCylinder(int rings, int segments)
{
    return MakeUpright(rings, segments, 1.0f, 0.5f);
}

Geometry MakeBrickCone(int rings, int segments, float length)
{
    return MakeUpright(rings, segments, length, 0.0f);
}

Geometry MakeSquareTip()
{
    return MakePyramid({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {0.5f, 1.0f, 0.5f});
}

Geometry MakeTriangleTip()
{
    return MakePyramid({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {1.0f, 1.0f, 1.0f});
}

Geometry MakeCorner()
{
    return MakePyramid({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {1.0f, 1.0f, 1.0f});
}
} // namespace Primitives
