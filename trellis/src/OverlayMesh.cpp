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
    const Pixels drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    m_width = drawable.m_x;
    m_height = drawable.m_y;
}

void OverlayCorners::Append(std::vector<Vulkan::Vertex>& vertices, const Pixels& size, const LinearCorners& colors,
                            const Tools::UvRect& area, float dx, float dy) const
{
    const float right = 2.0f * static_cast<short>(size.m_x) / m_width;
    const float bottom = 2.0f * static_cast<short>(size.m_y) / m_height;
    const Vyko::two_dimensional_coordinate<float> corners[4] = {
        {1.0f / (2.0f * m_width), 1.0f / (2.0f * m_height)},
        {right, 1.0f / m_height},
        {right, bottom},
        {1.0f / m_width, bottom},
    };
    const Vyko::two_dimensional_coordinate<float> uvs[4] = {
        {area.m_uMin, area.m_vMin},
        {area.m_uMax, area.m_vMin},
        {area.m_uMax, area.m_vMax},
        {area.m_uMin, area.m_vMax},
    };
    for (int corner = 0; corner < 4; ++corner)
    {
        auto& vertex = vertices.emplace_back();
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
    return "Rect" + Vyko::CoordinateToText(size) + Vyko::ColorToText(corners[0]) + Vyko::ColorToText(corners[1]) +
           Vyko::ColorToText(corners[3]) + Vyko::ColorToText(corners[2]);
}

RenderableToFill FindRenderableToFill(const IRectangular& rectangle, const std::string& name,
                                      Vulkan::RenderedContentKind kind)
{
    auto* renderable = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(name, kind);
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
    OverlayCorners().Append(vertices, rectangle.GetSize(), LinearColors(color), area);
    // A mesh that has been drawn takes new geometry only through a reopened builder; the first
    // call reopens it and the rest fill it.
    renderable->GetMeshBuilder(true)->SetVertices(vertices);
    if (mesh == CornerMesh::Filled)
    {
        renderable->GetMeshBuilder(false)->SetTriangles({{0, 1, 3}, {1, 2, 3}});
    }
    else
    {
        renderable->GetMeshBuilder(false)->SetLines({{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 1.0f);
    }
    rectangle.RelayoutDone();
    return renderable;
}
} // namespace Ui
