#include "Geometry.h"

#include <cmath>

namespace Primitives
{
namespace
{
// New solids are white until coloured.
constexpr Common::Rgb DefaultColor{255, 255, 255};

Vector Normalised(const Vector& vector, const Vector& fallback)
{
    const float length = std::sqrt(vector.m_x * vector.m_x + vector.m_y * vector.m_y + vector.m_z * vector.m_z);
    if (!(length > 0.0f))
    {
        return fallback;
    }
    return {vector.m_x / length, vector.m_y / length, vector.m_z / length};
}

Vector Rotated(Vector vector, const Vector& angles)
{
    const float cx = std::cos(angles.m_x), sx = std::sin(angles.m_x);
    vector = {vector.m_x, cx * vector.m_y - sx * vector.m_z, sx * vector.m_y + cx * vector.m_z};
    const float cy = std::cos(angles.m_y), sy = std::sin(angles.m_y);
    vector = {cy * vector.m_x + sy * vector.m_z, vector.m_y, -sy * vector.m_x + cy * vector.m_z};
    const float cz = std::cos(angles.m_z), sz = std::sin(angles.m_z);
    return {cz * vector.m_x - sz * vector.m_y, sz * vector.m_x + cz * vector.m_y, vector.m_z};
}
} // namespace

std::uint32_t Geometry::AddVertex(const Vector& position, const Vector& normal)
{
    m_positions.push_back(position);
    m_normals.push_back(normal);
    m_colors.push_back(DefaultColor);
    return static_cast<std::uint32_t>(m_positions.size() - 1);
}

void Geometry::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    m_triangles.push_back({first, second, third});
}

void Geometry::Append(const Geometry& other)
{
    const auto offset = static_cast<std::uint32_t>(m_positions.size());
    m_positions.insert(m_positions.end(), other.m_positions.begin(), other.m_positions.end());
    m_normals.insert(m_normals.end(), other.m_normals.begin(), other.m_normals.end());
    m_colors.insert(m_colors.end(), other.m_colors.begin(), other.m_colors.end());
    for (const auto& triangle : other.m_triangles)
    {
        AddTriangle(triangle[0] + offset, triangle[1] + offset, triangle[2] + offset);
    }
}

void Geometry::Paint(const Common::Rgb& color)
{
    m_colors.assign(m_colors.size(), color);
}

void Apply(const Step& step, Geometry& geometry)
{
    const auto& value = step.m_value;
    switch (step.m_kind)
    {
    case Step::Kind::Translate:
        for (auto& position : geometry.m_positions)
        {
            position = {position.m_x + value.m_x, position.m_y + value.m_y, position.m_z + value.m_z};
        }
        break;
    case Step::Kind::Scale:
    {
        // Normals follow the cofactors of the scale rather than its inverse, so a flattening
        // factor of 0 (a disc squashed onto its plane) keeps the normals it can keep.
        const Vector cofactors{value.m_y * value.m_z, value.m_x * value.m_z, value.m_x * value.m_y};
        for (std::size_t index = 0; index < geometry.m_positions.size(); ++index)
        {
            auto& position = geometry.m_positions[index];
            position = {position.m_x * value.m_x, position.m_y * value.m_y, position.m_z * value.m_z};
            auto& normal = geometry.m_normals[index];
            normal = Normalised({normal.m_x * cofactors.m_x, normal.m_y * cofactors.m_y, normal.m_z * cofactors.m_z}, normal);
        }
        break;
    }
    case Step::Kind::Rotate:
        for (std::size_t index = 0; index < geometry.m_positions.size(); ++index)
        {
            geometry.m_positions[index] = Rotated(geometry.m_positions[index], value);
            geometry.m_normals[index] = Rotated(geometry.m_normals[index], value);
        }
        break;
    }
}
} // namespace Primitives
