#pragma once
// The triangles of a mesh and the steps that move them. Vertices carry their own normal and
// colour, so parts of different colours can be merged into one geometry.
#include <common/Coordinates.h>
#include <common/Rgb.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Primitives
{
using Vector = Vyko::three_dimensional_coordinate<float>;

inline Vector Minus(const Vector& a, const Vector& b)
{
    return {a.m_x - b.m_x, a.m_y - b.m_y, a.m_z - b.m_z};
}

inline Vector Cross(const Vector& a, const Vector& b)
{
    return {a.m_y * b.m_z - a.m_z * b.m_y, a.m_z * b.m_x - a.m_x * b.m_z, a.m_x * b.m_y - a.m_y * b.m_x};
}

inline float Dot(const Vector& a, const Vector& b)
{
    return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
}

struct Geometry
{
    std::vector<Vector> m_positions;
    std::vector<Vector> m_normals;
    std::vector<Common::Rgb> m_colors;
    std::vector<std::array<std::uint32_t, 3>> m_triangles;

    std::uint32_t AddVertex(const Vector& position, const Vector& normal);
    void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    void Append(const Geometry& other);
    void Paint(const Common::Rgb& color);
    // Vertices closer than tolerance with equal normal and colour become one; triangles left
    // with a repeated corner are dropped.
    void MergeCloseVertices(float tolerance);
};

struct Step
{
    enum class Kind
    {
        Translate,
        Scale,
        Rotate, // about x, then y, then z
    };

    Kind m_kind;
    Vector m_value;
};

void Apply(const Step& step, Geometry& geometry);
} // namespace Primitives
