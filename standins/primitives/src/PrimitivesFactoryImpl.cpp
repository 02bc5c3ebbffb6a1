/*
 * Makes meshes from the shape builders, shades gradients into them, queues steps for whole trees
 * and publishes meshes to the renderer. Publishing gathers a mesh and all its parts into one
 * geometry and refuses it if 16-bit indices can't reach every vertex. It then turns the vertices
 * into the plain format, with colours taken from sRGB to linear, or into the paletted format, and
 * fills the renderable's builder with vertices first and triangles after. Steps queued by the
 * ...All operations take effect only when ApplyAll runs.
 */
#include "PrimitivesFactoryImpl.h"

#include "BrickShapes.h"
#include "Gradient.h"
#include "MeshImpl.h"
#include "PaletteField.h"
#include "Polygons.h"
#include "Variants.h"

#include <artkit/Tools.h>
#include <bedrock/MessageLog.h>
#include <flourish/SrgbTransfer.h>
#include <prism/PalettedVertex.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Primitives
{
namespace
{
// Expects one normal and one colour for each position; the w of both the position and the normal
// is set to 1.
std::vector<Vulkan::Vertex> ToVertices(const Geometry& geometry)
{
    std::vector<Vulkan::Vertex> vertices(geometry.m_positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
    {
        const auto& position = geometry.m_positions[index];
        const auto& normal = geometry.m_normals[index];
        auto& vertex = vertices[index];
        vertex.position = {position.m_x, position.m_y, position.m_z, 1.0f};
        vertex.color = Sfx::SrgbToLinear(geometry.m_colors[index]);
        vertex.normal = {normal.m_x, normal.m_y, normal.m_z, 1.0f};
    }
    return vertices;
}

// Each vertex names the default palette's colour nearest to its own, in the palette field's
// encoding (PalettedVertex.h); a vertex that a gradient shaded takes its shade in the ramp of the
// gradient's base colour instead.
std::vector<Vulkan::PalettedVertex> ToPalettedVertices(const Geometry& geometry)
{
    // The palette is fetched once for each publish, and every vertex of the mesh is matched
    // against it.
    const auto palette = Vyko::Singleton<Tools::Content::STools>::Instance()->GetDefaultPalette();
    // A mesh has few colours and a nearest-colour search is not cheap.
    std::unordered_map<std::uint32_t, Vyko::four_dimensional_coordinate<float>> lookUps;
    // A mesh's gradient vertices mostly share one gradient.
    std::optional<GradientPlace> lastGradient;
    // Rebuilt only when a vertex's base or ends differ from the previous gradient vertex's, since
    // its constructor searches the palette; vertices of one gradient differ only in their place
    // along the axes.
    std::optional<RampGradient> ramp;
    std::vector<Vulkan::PalettedVertex> vertices(geometry.m_positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
    {
        const auto& position = geometry.m_positions[index];
        vertices[index].position = {position.m_x, position.m_y, position.m_z, 1.0f};
        if (const auto& place = geometry.GradientPlaceOf(index))
        {
            if (!lastGradient || lastGradient->m_base != place->m_base || lastGradient->m_ends != place->m_ends)
            {
                lastGradient = place;
                ramp.emplace(*palette, place->m_base, place->m_ends);
            }
            vertices[index].palette = ramp->PaletteAt(place->m_along);
            continue;
        }
        const auto& color = geometry.m_colors[index];
        // Packs the colour into 24 bits as the cache key, so (255, 128, 0) becomes 0xFF8000; equal
        // colours share one nearest-colour search.
        const std::uint32_t key = color.m_r << 16 | color.m_g << 8 | color.m_b;
        auto found = lookUps.find(key);
        if (found == lookUps.end())
        {
            found = lookUps.emplace(key, PaletteField(palette->FindNearest({color.m_r, color.m_g, color.m_b, 1}))).first;
        }
        vertices[index].palette = found->second;
    }
    return vertices;
}

void Fill(Vulkan::IMeshBuilder& builder, const std::vector<Vulkan::Vertex>& vertices)
{
    builder.SetVertices(vertices);
}

void Fill(Vulkan::IMeshBuilder& builder, const std::vector<Vulkan::PalettedVertex>& vertices)
{
    builder.SetPalettedVertices(vertices);
}

std::vector<Vulkan::IndexTriangle> ToTriangles(const Geometry& geometry)
{
    std::vector<Vulkan::IndexTriangle> triangles;
    triangles.reserve(geometry.m_triangles.size());
    for (const auto& triangle : geometry.m_triangles)
    {
        // The narrowing to 16 bits loses nothing because Publish has already refused meshes with
        // more than 65536 vertices.
        triangles.push_back({static_cast<std::uint16_t>(triangle[0]), static_cast<std::uint16_t>(triangle[1]),
                             static_cast<std::uint16_t>(triangle[2])});
    }
    return triangles;
}

// Files the whole mesh under the name and kind, with its vertices in the kind's format. The
// vertices are made before the renderable, so a service missing on the way leaves nothing behind.
template <class MakeVertices>
void Publish(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name, Vulkan::RenderedContentKind kind,
             MakeVertices makeVertices)
{
    // A pointer that isn't this library's mesh leaves the geometry empty, and an empty mesh is
    // still filed under the name.
    Geometry geometry;
    if (const auto* own = Own(mesh))
    {
        own->CollectInto(geometry);
    }
    // Renderables index their vertices with 16 bits; a larger mesh would come out scrambled.
    if (geometry.m_positions.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1})
    {
        // Example: a tree of 70000 vertices is logged and never reaches the renderer, while 65536,
        // indexed 0 to 65535, goes through.
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(
            "Mesh '" + std::string(name) + "' has " + std::to_string(geometry.m_positions.size()) +
            " vertices, more than a renderable can index; it is not published.");
        return;
    }
    const auto vertices = makeVertices(geometry);
    auto* renderable = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(std::string(name), kind);
    auto* builder = renderable->GetMeshBuilder(true);
    // The overload of Fill follows the vertex type that makeVertices returns, so plain and
    // paletted vertices reach their own setter.
    Fill(*builder, vertices);
    builder->SetTriangles(ToTriangles(geometry));
}

void QueueForTree(const boost::intrusive_ptr<IMesh>& mesh, const Step& step)
{
    if (auto* own = Own(mesh))
    {
        own->QueueForTree(step);
    }
}
} // namespace

// The raw pointer goes straight into the intrusive_ptr, which then holds the mesh.
boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreatePolygon(const std::vector<Vector>& points)
{
    return new MeshImpl(MakePolygon(points));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateAnchoredPolygon(const Vector& anchor, const std::vector<Vector>& outline,
                                                                         bool anchorInside)
{
    return new MeshImpl(MakeAnchoredPolygon(anchor, outline, anchorInside));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateCylinder(int variant, int segments)
{
    return new MeshImpl(CylinderVariant(variant, segments));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateBrickCylinder(int variant, int segments)
{
    return new MeshImpl(MakeBrickCylinder(variant, segments));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateCube()
{
    return new MeshImpl(MakeBrickCube());
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateDisc(int variant, int segments)
{
    return new MeshImpl(DiscVariant(variant, segments));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateCone(int variant, int segments, float length)
{
    return new MeshImpl(ConeVariant(variant, segments, length));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateBrickCone(int variant, int segments, float length)
{
    return new MeshImpl(MakeBrickCone(variant, segments, length));
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateSquareTip()
{
    return new MeshImpl(MakeSquareTip());
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateCorner()
{
    return new MeshImpl(MakeCorner());
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateEmpty()
{
    return new MeshImpl();
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateWedge()
{
    return new MeshImpl(MakeBrickWedge());
}

boost::intrusive_ptr<IMesh> PrimitivesFactoryImpl::CreateTriangleTip()
{
    return new MeshImpl(MakeTriangleTip());
}

void PrimitivesFactoryImpl::ApplyGradient(const boost::intrusive_ptr<IMesh>& mesh, const Common::Rgb& base,
                                          const GradientEnd& x, const GradientEnd& y, const GradientEnd& z)
{
    if (auto* own = Own(mesh))
    {
        // Shades only this node's own geometry, not its parts, with the ends in x, y, z order; a
        // later SetColor on the mesh paints over the gradient.
        ShadeAlongAxes(own->OwnGeometry(), base, {x, y, z});
    }
}

void PrimitivesFactoryImpl::PublishRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name)
{
    Publish(mesh, name, Vulkan::RenderedContentKind::Triangles, ToVertices);
}

void PrimitivesFactoryImpl::PublishPalettedRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name)
{
    // Same path as the plain publish, but each vertex names a palette place instead of carrying a
    // colour.
    Publish(mesh, name, Vulkan::RenderedContentKind::TrianglesPaletted, ToPalettedVertices);
}

void PrimitivesFactoryImpl::ScaleAll(const Vector& factors, const boost::intrusive_ptr<IMesh>& mesh)
{
    // Nothing moves yet: the step waits in the mesh's tree queue until ApplyAll.
    QueueForTree(mesh, {Step::Kind::Scale, factors});
}

void PrimitivesFactoryImpl::TranslateAll(const Vyko::three_dimensional_coordinate<float>& offset,
                                         const boost::intrusive_ptr<IMesh>& mesh)
{
    QueueForTree(mesh, {Step::Kind::Translate, offset});
}

void PrimitivesFactoryImpl::RotateAll(const Vyko::three_dimensional_coordinate<float>& angles,
                                      const boost::intrusive_ptr<IMesh>& mesh)
{
    // The angles go about x, then y, then z, as one Rotate step.
    QueueForTree(mesh, {Step::Kind::Rotate, angles});
}

void PrimitivesFactoryImpl::ApplyAll(const boost::intrusive_ptr<IMesh>& mesh)
{
    if (auto* own = Own(mesh))
    {
        // Applies the queued steps in the order they were queued to the mesh and every part below
        // it, then empties the queue.
        own->ApplyToTree();
    }
}
} // namespace Primitives
