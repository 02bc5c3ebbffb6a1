#pragma once
// A solid axis-aligned box as world geometry for tests and benchmarks that draw: 24 vertices (four
// per face, so each face has its own normal) and 12 triangles, front faces outward. Header code.
#include <prism/Indices.h>
#include <prism/MeshBuilder.h>
#include <prism/Renderable.h>
#include <prism/Vertex.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Test
{
using Point = Vyko::three_dimensional_coordinate<float>;
using LinearColor = Vyko::four_dimensional_coordinate<float>;

struct SolidBox
{
    std::vector<Vulkan::Vertex> vertices;
    std::vector<Vulkan::IndexTriangle> triangles;
};

// From low to high, in one linear colour; effects (NoLight, say) go into every vertex.
inline SolidBox MakeSolidBox(const Point& low, const Point& high, const LinearColor& color, const Sfx::EffectWords& effects = {})
{
    struct Face
    {
        Point normal;
        // Corners as (x, y, z) picks: 0 takes low, 1 takes high; listed counter-clockwise seen from
        // outside.
        std::array<std::array<int, 3>, 4> corners;
    };
    static constexpr Face faces[] = {
        {{1, 0, 0}, {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}},
        {{-1, 0, 0}, {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}},
        {{0, 1, 0}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}},
        {{0, -1, 0}, {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}},
        {{0, 0, 1}, {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
        {{0, 0, -1}, {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}},
    };
    SolidBox box;
    for (const Face& face : faces)
    {
        const auto first = static_cast<std::uint16_t>(box.vertices.size());
        for (const auto& pick : face.corners)
        {
            Vulkan::Vertex vertex;
            vertex.position = {pick[0] ? high.m_x : low.m_x, pick[1] ? high.m_y : low.m_y, pick[2] ? high.m_z : low.m_z, 1.0f};
            vertex.color = color;
            vertex.normal = {face.normal.m_x, face.normal.m_y, face.normal.m_z, 0.0f};
            vertex.effects = effects;
            box.vertices.push_back(vertex);
        }
        box.triangles.push_back({first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2)});
        box.triangles.push_back({first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
    }
    return box;
}

// The renderable's mesh, reopened, becomes the box.
inline void FillWithBox(Vulkan::IRenderable& renderable, const SolidBox& box)
{
    Vulkan::IMeshBuilder& builder = *renderable.GetMeshBuilder(true);
    builder.SetVertices(box.vertices);
    builder.SetTriangles(box.triangles);
}
} // namespace Test
