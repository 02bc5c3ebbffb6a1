#pragma once
// The triangles of a mesh and the steps that move them. Vertices carry their own normal and
// colour, so parts of different colours can be merged into one geometry.
#include <common/Coordinates.h>
#include <common/Rgb.h>
#include <primitives/PrimitivesFactory.h>

#include <array>
#include <cstdint>
#include <optional>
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

// Where a gradient left a vertex: the colours it runs between and the vertex's place along each
// axis, 0 at the low end of the shaded extent and 1 at the high end. The blended colour serves the
// plain look; the paletted look shades from this in the palette's ramp instead.
struct GradientPlace
{
    Common::Rgb m_base;
    std::array<GradientEnd, 3> m_ends;
    Vector m_along;

    friend bool operator==(const GradientPlace&, const GradientPlace&) = default;
};

struct Geometry
{
    std::vector<Vector> m_positions;
    std::vector<Vector> m_normals;
    std::vector<Common::Rgb> m_colors;
    // None at all until a gradient shades the geometry, as most geometry never is; then one for
    // each vertex, empty for a vertex no gradient shaded or whose colour was set since.
    std::vector<std::optional<GradientPlace>> m_gradientPlaces;
    std::vector<std::array<std::uint32_t, 3>> m_triangles;

    const std::optional<GradientPlace>& GradientPlaceOf(std::size_t vertex) const;
    // Room for the gradient place of every vertex.
    std::vector<std::optional<GradientPlace>>& GradientPlaces();

    std::uint32_t AddVertex(const Vector& position, const Vector& normal);
    void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    void Append(const Geometry& other);
    // One colour over any gradient.
    void Paint(const Common::Rgb& color);
    // Vertices closer than tolerance with equal normal, colour and gradient place become one;
    // triangles left with a repeated corner are dropped.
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
