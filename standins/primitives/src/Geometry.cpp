/*
 * Keeps a mesh's geometry as parallel per-vertex arrays of positions, normals and colours, with an
 * optional gradient place per vertex, and keeps triangles as index triples into those arrays.
 * AddVertex and Append keep the arrays the same length. The gradient places are either empty,
 * meaning no vertex has one, or as long as the positions, which GradientPlaces restores on demand.
 * Paint and MergeCloseVertices rewrite the arrays in place, and Apply bakes one translate, scale
 * or rotate step into the positions and normals.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Primitives
{
namespace
{
// New solids are white until coloured.
constexpr Common::Rgb DefaultColor{255, 255, 255};

// Returns the fallback when the length is zero or not a number, since the negated comparison is
// also true for NaN; a vector of zero length has no direction to keep.
Vector Normalised(const Vector& vector, const Vector& fallback)
{
    const float length = std::sqrt(vector.m_x * vector.m_x + vector.m_y * vector.m_y + vector.m_z * vector.m_z);
    if (!(length > 0.0f))
    {
        return fallback;
    }
    return {vector.m_x / length, vector.m_y / length, vector.m_z / length};
}

// Turns about x, then y, then z, each turn right-handed: rotating (0, 1, 0) by π/2 about x gives
// (0, 0, 1).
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

// Every new vertex starts white. When gradient places are in use, the vertex also gets an empty
// place, so that array stays as long as the positions. Returns the new vertex's index for
// AddTriangle.
std::uint32_t Geometry::AddVertex(const Vector& position, const Vector& normal)
{
    m_positions.push_back(position);
    m_normals.push_back(normal);
    m_colors.push_back(DefaultColor);
    if (!m_gradientPlaces.empty())
    {
        m_gradientPlaces.emplace_back();
    }
    return static_cast<std::uint32_t>(m_positions.size() - 1);
}

void Geometry::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    m_triangles.push_back({first, second, third});
}

void Geometry::Append(const Geometry& other)
{
    // The appended triangles' indices are shifted by this count: with 4 vertices here, the other's
    // triangle (0, 1, 2) becomes (4, 5, 6).
    const auto offset = static_cast<std::uint32_t>(m_positions.size());
    // Gradient places are materialised only when either side has them. The other's places are
    // copied over the freshly sized tail; if it has none, the tail stays without places.
    if (!m_gradientPlaces.empty() || !other.m_gradientPlaces.empty())
    {
        GradientPlaces().resize(offset + other.m_positions.size());
        std::copy(other.m_gradientPlaces.begin(), other.m_gradientPlaces.end(), m_gradientPlaces.begin() + offset);
    }
    m_positions.insert(m_positions.end(), other.m_positions.begin(), other.m_positions.end());
    m_normals.insert(m_normals.end(), other.m_normals.begin(), other.m_normals.end());
    m_colors.insert(m_colors.end(), other.m_colors.begin(), other.m_colors.end());
    for (const auto& triangle : other.m_triangles)
    {
        AddTriangle(triangle[0] + offset, triangle[1] + offset, triangle[2] + offset);
    }
}

// Also takes the gradient off, so every vertex shows the one colour.
void Geometry::Paint(const Common::Rgb& color)
{
    m_colors.assign(m_colors.size(), color);
    m_gradientPlaces.clear();
}

// Once places exist, the vertex must be in range; while none exist, every vertex answers the
// shared empty place.
const std::optional<GradientPlace>& Geometry::GradientPlaceOf(std::size_t vertex) const
{
    static const std::optional<GradientPlace> None;
    return m_gradientPlaces.empty() ? None : m_gradientPlaces[vertex];
}

// Sizes the places to the vertex count before handing them out, so callers may index any vertex;
// new entries are empty.
std::vector<std::optional<GradientPlace>>& Geometry::GradientPlaces()
{
    m_gradientPlaces.resize(m_positions.size());
    return m_gradientPlaces;
}

void Geometry::MergeCloseVertices(float tolerance)
{
    // A tolerance of zero, below zero or NaN merges nothing.
    if (!(tolerance > 0.0f))
    {
        return;
    }
    // Vertices are filed in a grid of tolerance-sized cells, so a vertex is compared only with
    // those of its own and the neighbouring cells.
    struct Key
    {
        std::int64_t m_x;
        std::int64_t m_y;
        std::int64_t m_z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const
        {
            // Each cell coordinate is multiplied by its own constant and the products are XORed;
            // keys still compare by value, so collisions only cost time.
            const auto mix = [](std::int64_t value, std::uint64_t factor) { return static_cast<std::uint64_t>(value) * factor; };
            return std::hash<std::uint64_t>()(mix(key.m_x, 73856093) ^ mix(key.m_y, 19349663) ^ mix(key.m_z, 83492791));
        }
    };
    // With tolerance 0.1, the point (0.25, -0.05, 0) falls in cell (2, -1, 0).
    const auto cellOf = [tolerance](const Vector& position) -> std::optional<Key> {
        const double x = std::floor(position.m_x / static_cast<double>(tolerance));
        const double y = std::floor(position.m_y / static_cast<double>(tolerance));
        const double z = std::floor(position.m_z / static_cast<double>(tolerance));
        // Kept below the int64 range so that the cast to int64 is defined; NaN fails the
        // comparison as well.
        constexpr double Limit = 4.0e18;
        if (!(std::abs(x) < Limit && std::abs(y) < Limit && std::abs(z) < Limit))
        {
            return std::nullopt; // not finite, or too far out for the grid: kept as it is
        }
        return Key{static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), static_cast<std::int64_t>(z)};
    };

    Geometry merged;
    std::unordered_map<Key, std::vector<std::uint32_t>, KeyHash> grid;
    std::vector<std::uint32_t> target(m_positions.size());
    const float reach = tolerance * tolerance;
    // Each vertex is compared with the vertices already kept, not with the originals. A chain of
    // points, each within tolerance of the next, may therefore still leave several kept vertices.
    for (std::size_t index = 0; index < m_positions.size(); ++index)
    {
        const auto& position = m_positions[index];
        const auto key = cellOf(position);
        std::optional<std::uint32_t> match;
        // The 27 cells around and including the vertex's own are searched, because a vertex closer
        // than tolerance can sit across a cell border. A vertex without a key skips the search.
        for (std::int64_t dx = -1; key && dx <= 1 && !match; ++dx)
        {
            for (std::int64_t dy = -1; dy <= 1 && !match; ++dy)
            {
                for (std::int64_t dz = -1; dz <= 1 && !match; ++dz)
                {
                    const auto found = grid.find({key->m_x + dx, key->m_y + dy, key->m_z + dz});
                    if (found == grid.end())
                    {
                        continue;
                    }
                    for (const auto candidate : found->second)
                    {
                        const auto offset = Minus(merged.m_positions[candidate], position);
                        // The first kept vertex that is strictly closer than tolerance and has the
                        // same normal, colour and gradient place wins.
                        if (Dot(offset, offset) < reach && merged.m_normals[candidate] == m_normals[index] &&
                            merged.m_colors[candidate] == m_colors[index] &&
                            merged.GradientPlaceOf(candidate) == GradientPlaceOf(index))
                        {
                            match = candidate;
                            break;
                        }
                    }
                }
            }
        }
        // An unmatched vertex is kept with its colour and gradient place. One without a cell is
        // kept but never filed, so no later vertex merges into it.
        if (!match)
        {
            match = merged.AddVertex(position, m_normals[index]);
            merged.m_colors.back() = m_colors[index];
            if (const auto& place = GradientPlaceOf(index))
            {
                merged.GradientPlaces().back() = place;
            }
            if (key)
            {
                grid[*key].push_back(*match);
            }
        }
        target[index] = *match;
    }
    for (const auto& triangle : m_triangles)
    {
        const std::uint32_t a = target[triangle[0]], b = target[triangle[1]], c = target[triangle[2]];
        // A triangle with two corners on the same kept vertex has collapsed and is dropped.
        if (a != b && b != c && a != c)
        {
            merged.AddTriangle(a, b, c);
        }
    }
    *this = std::move(merged);
}

void Apply(const Step& step, Geometry& geometry)
{
    const auto& value = step.m_value;
    switch (step.m_kind)
    {
    // Translation moves positions only, since normals are directions.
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
        // With factors (1, 0, 1), the cofactors are (0, 1, 0): a normal (0, 1, 0) stays as it is,
        // while a side normal (1, 0, 0) becomes zero and Normalised keeps it unchanged.
        for (std::size_t index = 0; index < geometry.m_positions.size(); ++index)
        {
            auto& position = geometry.m_positions[index];
            position = {position.m_x * value.m_x, position.m_y * value.m_y, position.m_z * value.m_z};
            auto& normal = geometry.m_normals[index];
            normal = Normalised({normal.m_x * cofactors.m_x, normal.m_y * cofactors.m_y, normal.m_z * cofactors.m_z}, normal);
        }
        break;
    }
    // Positions and normals turn together through Rotated, so the normals keep their unit length.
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
