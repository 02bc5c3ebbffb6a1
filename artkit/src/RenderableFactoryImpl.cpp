/*
 * Builds line renderables (boxes, boxes with one colour per axis, grids and rectangles) and a
 * solid arrow mesh, and files them with the Prism singleton under a name the caller gives. A line
 * shape is drawn into a LineShape by a lambda and handed to PublishLineShape, which checks the
 * 16-bit index limit and fills a Lines renderable. The arrow is assembled from cylinder, cone and
 * disc meshes by the primitives factory and published as a mesh. The corner numbering of
 * BoxCorners is shared by BoxEdges, ExtentEdges and Corner.
 */
#include "RenderableFactoryImpl.h"

#include <artkit/SrgbToLinear.h>
#include <bedrock/MessageLog.h>
#include <flourish/Effects.h>
#include <prism/Prism.h>
#include <primitives/PrimitivesFactory.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Tools
{
namespace
{
using Point = Vyko::three_dimensional_coordinate<float>;

// The vertex and line lists of one line shape, every vertex unlit and 1 wide.
class LineShape
{
public:
    // The effect words are set once here and copied into every vertex the shape adds.
    LineShape()
    {
        Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffect(Sfx::EffectKind::NoLight, 1, m_effects);
    }

    std::uint16_t AddVertex(const Point& point, const Common::Rgb& color)
    {
        Vulkan::Vertex vertex;
        vertex.position = {point.m_x, point.m_y, point.m_z, 1.0f};
        vertex.uv = {0.0f, 0.0f};
        // Colours are given in sRGB and stored linear in the vertex.
        vertex.color = SrgbToLinear(color);
        vertex.normal = {0.0f, 0.0f, 0.0f, 1.0f};
        vertex.effects = m_effects;
        m_vertices.push_back(vertex);
        // The index is cut to 16 bits; PublishLineShape refuses any shape past 65,536 vertices, so
        // a cut index never reaches a published shape.
        return static_cast<std::uint16_t>(m_vertices.size() - 1);
    }

    void AddLine(std::uint16_t first, std::uint16_t second) { m_lines.push_back({first, second}); }

    // A line with two vertices of its own.
    void AddSegment(const Point& from, const Point& to, const Common::Rgb& color)
    {
        // Fresh vertices let each segment keep its own colour where segments meet.
        const auto first = AddVertex(from, color);
        AddLine(first, AddVertex(to, color));
    }

    const std::vector<Vulkan::Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Vulkan::IndexLine>& Lines() const { return m_lines; }

private:
    Sfx::EffectWords m_effects;
    std::vector<Vulkan::Vertex> m_vertices;
    std::vector<Vulkan::IndexLine> m_lines;
};

// A line shape is looked for under Triangles, where it is never filed, so the look-up never finds
// it and every call rebuilds the Lines renderable: the editor relies on that when it resizes a box
// under the same name.
Vulkan::IRenderable* PublishLineShape(const std::string& name, const std::function<void(LineShape&)>& draw)
{
    auto* prism = Vyko::Singleton<Vulkan::SPrism>::Instance();
    if (auto* existing = prism->FindRenderable(name, Vulkan::RenderedContentKind::Triangles))
    {
        return existing;
    }
    LineShape shape;
    draw(shape);
    // Lines index their vertices with 16 bits; a larger shape would come out scrambled.
    if (shape.Vertices().size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1})
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(
            "Line shape '" + name + "' has " + std::to_string(shape.Vertices().size()) +
            " vertices, more than a renderable can index; it is not published.");
        return nullptr;
    }
    auto* renderable = prism->GetOrCreateRenderable(name, Vulkan::RenderedContentKind::Lines);
    renderable->GetMeshBuilder(true)->SetVertices(shape.Vertices());
    renderable->GetMeshBuilder(false)->SetLines(shape.Lines(), 1.0f);
    return renderable;
}

// The corners of a box as fractions of its size, numbered as the box's vertices.
constexpr std::array<std::array<int, 3>, 8> BoxCorners{{
    {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
}};

// Bottom face 0-1-2-3, the four uprights, and top face 4-5-6-7; each of the 12 edges appears once.
constexpr std::array<std::array<std::uint16_t, 2>, 12> BoxEdges{{
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 7}, {7, 3}, {1, 5}, {5, 6}, {6, 2}, {7, 6}, {4, 5},
}};

// An edge of the extent box, with the axis that picks its colour.
struct AxisEdge
{
    std::uint16_t from;
    std::uint16_t to;
    int axis; // 0 x, 1 y, 2 z: the axis the edge runs along
};

// Four edges per axis, each joining corners that differ only along that axis. Each is drawn as its
// own segment, because a corner vertex meets all three axes and can carry only one colour.
constexpr std::array<AxisEdge, 12> ExtentEdges{{
    {0, 1, 0}, {2, 3, 0}, {5, 4, 0}, {7, 6, 0},
    {3, 0, 1}, {2, 1, 1}, {7, 4, 1}, {6, 5, 1},
    {4, 0, 2}, {5, 1, 2}, {6, 2, 2}, {7, 3, 2},
}};

// Scales a corner's 0 or 1 fractions by size: corner 0 is the origin and corner 6 is size itself.
Point Corner(const Point& size, std::uint16_t corner)
{
    const auto& fraction = BoxCorners[corner];
    return {fraction[0] * size.m_x, fraction[1] * size.m_y, fraction[2] * size.m_z};
}

constexpr float Pi = 3.1415927f;
} // namespace

// The box spans 0 to size on each axis, its 8 corner vertices shared by all 12 edges in one
// colour.
Vulkan::IRenderable* RenderableFactoryImpl::GetBox(const Point& size, const Common::Rgb& color, const std::string& name)
{
    return PublishLineShape(name, [&](LineShape& shape) {
        for (std::uint16_t corner = 0; corner < BoxCorners.size(); ++corner)
        {
            shape.AddVertex(Corner(size, corner), color);
        }
        for (const auto& edge : BoxEdges)
        {
            shape.AddLine(edge[0], edge[1]);
        }
    });
}

Vulkan::IRenderable* RenderableFactoryImpl::GetExtentBox(const Point& size, const Common::Rgb& xColor,
                                                          const Common::Rgb& yColor, const Common::Rgb& zColor,
                                                          const std::string& name)
{
    // 12 segments give 24 vertices, two per edge.
    return PublishLineShape(name, [&](LineShape& shape) {
        const Common::Rgb* axisColors[3] = {&xColor, &yColor, &zColor};
        for (const auto& edge : ExtentEdges)
        {
            shape.AddSegment(Corner(size, edge.from), Corner(size, edge.to), *axisColors[edge.axis]);
        }
    });
}

Vulkan::IRenderable* RenderableFactoryImpl::GetGrid(Vyko::two_dimensional_coordinate<float> size,
                                                     Vyko::two_dimensional_coordinate<unsigned short> lineCounts,
                                                     float inset, const Common::Rgb& color, const std::string& name)
{
    return PublishLineShape(name, [&](LineShape& shape) {
        // Lines are spaced evenly strictly inside the border: width 10 with 4 lines gives step 2
        // and lines at 2, 4, 6 and 8, none on the edges; a count of 0 draws none.
        const float stepX = size.m_x / static_cast<float>(lineCounts.m_x + 1);
        const float stepZ = size.m_y / static_cast<float>(lineCounts.m_y + 1);
        for (unsigned index = 1; index <= lineCounts.m_x; ++index)
        {
            const float x = static_cast<float>(index) * stepX;
            // The grid lies in the y = 0 plane with size.m_y as its extent along z; each line
            // stops inset short of both borders.
            shape.AddSegment({x, 0.0f, inset}, {x, 0.0f, size.m_y - inset}, color);
        }
        for (unsigned index = 1; index <= lineCounts.m_y; ++index)
        {
            const float z = static_cast<float>(index) * stepZ;
            shape.AddSegment({inset, 0.0f, z}, {size.m_x - inset, 0.0f, z}, color);
        }
    });
}

Vulkan::IRenderable* RenderableFactoryImpl::GetRectangle(Vyko::two_dimensional_coordinate<float> size,
                                                          const Common::Rgb& color, const std::string& name)
{
    return PublishLineShape(name, [&](LineShape& shape) {
        // A rectangle in the y = 0 plane with size.m_y along z.
        const Point corners[4] = {{0.0f, 0.0f, 0.0f}, {size.m_x, 0.0f, 0.0f}, {size.m_x, 0.0f, size.m_y}, {0.0f, 0.0f, size.m_y}};
        for (const auto& corner : corners)
        {
            shape.AddVertex(corner, color);
        }
        for (std::uint16_t index = 0; index < 4; ++index)
        {
            // (index + 1) % 4 closes the loop with a line from vertex 3 back to vertex 0.
            shape.AddLine(index, static_cast<std::uint16_t>((index + 1) % 4));
        }
    });
}

Vulkan::IRenderable* RenderableFactoryImpl::GetArrow(const std::string& name, const Common::Rgb& color, bool flipped)
{
    auto* prism = Vyko::Singleton<Vulkan::SPrism>::Instance();
    // The final look-up below uses the same kind, so a later call with the same name returns the
    // first arrow and ignores color and flipped.
    if (auto* existing = prism->FindRenderable(name, Vulkan::RenderedContentKind::Triangles))
    {
        return existing;
    }
    auto* primitives = Vyko::Singleton<Primitives::SPrimitivesFactory>::Instance();
    const auto root = primitives->CreateEmpty();
    const auto addPart = [&](const boost::intrusive_ptr<Primitives::IMesh>& part) {
        // Each part's own scale or translation is baked into its vertices before it joins the
        // root, so the whole-mesh transforms below start from placed parts.
        part->ApplyTransform();
        part->SetColor(color, -1);
        root->Append(part);
    };

    const auto shaft = primitives->CreateCylinder(3, 9);
    shaft->Scale({4.0f, 0.33f, 0.33f});
    addPart(shaft);
    const auto head = primitives->CreateCone(2, 9, 1.0f);
    head->Translate({5.0f, 0.0f, 0.0f});
    addPart(head);
    const auto headBase = primitives->CreateDisc(3, 9);
    headBase->Translate({4.0f, 0.0f, 0.0f});
    addPart(headBase);
    const auto shaftEnd = primitives->CreateDisc(3, 9);
    // A zero x scale flattens this disc onto the plane x = 0.
    shaftEnd->Scale({0.0f, 0.33f, 0.33f});
    addPart(shaftEnd);

    if (flipped)
    {
        // A translation by −1 along x and a half turn about y, baked in by ApplyAll, turn the
        // arrow around.
        primitives->TranslateAll({-1.0f, 0.0f, 0.0f}, root);
        primitives->RotateAll({0.0f, Pi, 0.0f}, root);
        primitives->ApplyAll(root);
    }
    root->Flatten();
    primitives->TranslateAll({0.0f, -0.09375f, -0.1f}, root);
    primitives->ApplyAll(root);
    primitives->PublishRenderable(root, name);
    // Returns what PublishRenderable filed under the name, found under the Triangles kind.
    return prism->FindRenderable(name, Vulkan::RenderedContentKind::Triangles);
}
} // namespace Tools
