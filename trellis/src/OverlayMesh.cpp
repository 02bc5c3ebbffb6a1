/*
 * Turns a widget's rectangle into a four-vertex renderable. Corner colours are converted to linear
 * light, corner positions are scaled from pixels into normalised units of the drawable size, and
 * every vertex carries one unlit effect. RectangleRenderable looks the renderable up by name and
 * kind and rebuilds its mesh only when the rectangle asks for a relayout or the mesh is empty. It
 * then clears the relayout request, so an unchanged rectangle reuses its mesh from call to call.
 */
#include "OverlayMesh.h"

#include <bedrock/MessageTotem.h>
#include <common/ConfigText.h>
#include <flourish/SrgbTransfer.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

namespace Ui
{
LinearCorners LinearColors(const Color& color)
{
    const auto& corners = color.m_corners;
    return {Sfx::SrgbToLinear(corners[0]), Sfx::SrgbToLinear(corners[1]), Sfx::SrgbToLinear(corners[2]),
            Sfx::SrgbToLinear(corners[3])};
}

OverlayCorners::OverlayCorners()
{
    Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffect(Sfx::EffectKind::NoLight, 1, m_effects);
    // The size is read once here, so an object made before a resize keeps the old size;
    // RectangleRenderable makes a fresh one for each mesh it builds.
    const Pixels drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    m_width = drawable.m_x;
    m_height = drawable.m_y;
}

void OverlayCorners::Append(std::vector<Vulkan::Vertex>& vertices, const Pixels& size, const LinearCorners& colors,
                            const Tools::UvRect& area, float dx, float dy) const
{
    // Two normalised units span the drawable, so a 200-pixel-wide rectangle on an 800-pixel
    // drawable reaches 2·200/800 = 0.5. The size is read as a signed 16-bit value.
    const float right = 2.0f * static_cast<short>(size.m_x) / m_width;
    const float bottom = 2.0f * static_cast<short>(size.m_y) / m_height;
    Emit(vertices,
         {Point{1.0f / (2.0f * m_width), 1.0f / (2.0f * m_height)}, Point{right, 1.0f / m_height}, Point{right, bottom},
          Point{1.0f / m_width, bottom}},
         {Point{area.m_uMin, area.m_vMin}, Point{area.m_uMax, area.m_vMin}, Point{area.m_uMax, area.m_vMax},
          Point{area.m_uMin, area.m_vMax}},
         colors, dx, dy);
}

void OverlayCorners::AppendTexels(std::vector<Vulkan::Vertex>& vertices, const Pixels& size, const LinearCorners& colors,
                                  const Tools::UvRect& area) const
{
    const int width = static_cast<short>(size.m_x);
    const int height = static_cast<short>(size.m_y);
    // Half the step from one pixel's centre to the next, beyond the centre of each edge pixel; a
    // rectangle one pixel across samples the area's middle.
    const auto halfStep = [](float low, float high, int pixels) {
        return pixels > 1 ? (high - low) / (2.0f * static_cast<float>(pixels - 1)) : 0.0f;
    };
    // Example: an area from u 0.1 to 0.3 over 5 pixels gives du = 0.2/8 = 0.025. The quad then
    // runs from 0.075 to 0.325, 0.05 per pixel, and the first and last pixel centres land on 0.1
    // and 0.3.
    const float du = halfStep(area.m_uMin, area.m_uMax, width);
    const float dv = halfStep(area.m_vMin, area.m_vMax, height);
    const float left = area.m_uMin - du;
    const float top = area.m_vMin - dv;
    const float right = area.m_uMax + du;
    const float bottom = area.m_vMax + dv;
    const float x = 2.0f * static_cast<float>(width) / m_width;
    const float y = 2.0f * static_cast<float>(height) / m_height;
    Emit(vertices, {Point{0.0f, 0.0f}, Point{x, 0.0f}, Point{x, y}, Point{0.0f, y}},
         {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}, colors, 0.0f, 0.0f);
}

void OverlayCorners::Emit(std::vector<Vulkan::Vertex>& vertices, const std::array<Point, 4>& corners,
                          const std::array<Point, 4>& uvs, const LinearCorners& colors, float dx, float dy) const
{
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
    {
        auto& vertex = vertices.emplace_back();
        // Each vertex lies in the z = 0 plane with w = 1 and a normal along +z, and all four get
        // the same effect words.
        vertex.position = {corners[corner].m_x + dx, corners[corner].m_y + dy, 0.0f, 1.0f};
        vertex.uv = uvs[corner];
        vertex.color = colors[corner];
        vertex.normal = {0.0f, 0.0f, 1.0f, 1.0f};
        vertex.effects = m_effects;
    }
}

std::string RectangleName(const Pixels& size, const Color& color)
{
    const auto& corners = color.m_corners;
    // Corners enter the name as top-left, top-right, bottom-left, bottom-right. Rectangles of
    // equal size and colours therefore get equal names, and so the same lookup key for
    // GetOrCreateRenderable.
    return "Rect" + Vyko::CoordinateToText(size) + Vyko::ColorToText(corners[0]) + Vyko::ColorToText(corners[1]) +
           Vyko::ColorToText(corners[3]) + Vyko::ColorToText(corners[2]);
}

RenderableToFill FindRenderableToFill(const IRectangular& rectangle, const std::string& name,
                                      Vulkan::RenderedContentKind kind)
{
    auto* renderable = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(name, kind);
    // An empty mesh marks a renderable that has never been filled, so its first request builds
    // even without a relayout.
    return {renderable, rectangle.NeedsRelayout() || renderable->GetMeshBuilder(false)->IsEmpty()};
}

Vulkan::IRenderable* RectangleRenderable(IRectangular& rectangle, const std::string& name, Vulkan::RenderedContentKind kind,
                                         const Color& color, const Tools::UvRect& area, CornerMesh mesh)
{
    const auto [renderable, build] = FindRenderableToFill(rectangle, name, kind);
    if (!build)
    {
        return renderable;
    }
    std::vector<Vulkan::Vertex> vertices;
    vertices.reserve(4);
    if (mesh == CornerMesh::Texels)
    {
        OverlayCorners().AppendTexels(vertices, rectangle.GetSize(), LinearColors(color), area);
    }
    else
    {
        OverlayCorners().Append(vertices, rectangle.GetSize(), LinearColors(color), area);
    }
    // A mesh that has been drawn takes new geometry only through a reopened builder; the first
    // call reopens it and the rest fill it.
    renderable->GetMeshBuilder(true)->SetVertices(vertices);
    // Filled and Texels both use the triangles 0-1-3 and 1-2-3 over the four vertices Emit
    // appended in corner order; Outlined closes the four edges as lines.
    if (mesh != CornerMesh::Outlined)
    {
        renderable->GetMeshBuilder(false)->SetTriangles({{0, 1, 3}, {1, 2, 3}});
    }
    else
    {
        renderable->GetMeshBuilder(false)->SetLines({{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 1.0f);
    }
    // Clearing the request here is what lets the next call skip the rebuild; it is reached only
    // after a mesh was built.
    rectangle.RelayoutDone();
    return renderable;
}
} // namespace Ui
