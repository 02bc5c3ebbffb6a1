#include "OverlayMesh.h"

#include <bedrock/MessageTotem.h>
#include <common/ConfigText.h>
#include <flourish/Effects.h>
#include <flourish/SrgbTransfer.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <vector>

namespace Ui
{
namespace
{
std::vector<Vulkan::Vertex> CornerVertices(const Pixels& size, const Color& color, const Tools::UvRect& area)
{
    Sfx::EffectWords effects;
    Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffect(Sfx::EffectKind::NoLight, 1, effects);
    const Pixels drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    const float width = drawable.m_x;
    const float height = drawable.m_y;
    const float right = 2.0f * static_cast<short>(size.m_x) / width;
    const float bottom = 2.0f * static_cast<short>(size.m_y) / height;
    const Vyko::two_dimensional_coordinate<float> corners[4] = {
        {1.0f / (2.0f * width), 1.0f / (2.0f * height)},
        {right, 1.0f / height},
        {right, bottom},
        {1.0f / width, bottom},
    };
    const Vyko::two_dimensional_coordinate<float> uvs[4] = {
        {area.m_uMin, area.m_vMin},
        {area.m_uMax, area.m_vMin},
        {area.m_uMax, area.m_vMax},
        {area.m_uMin, area.m_vMax},
    };
    std::vector<Vulkan::Vertex> vertices(4);
    for (int corner = 0; corner < 4; ++corner)
    {
        auto& vertex = vertices[corner];
        vertex.position = {corners[corner].m_x, corners[corner].m_y, 0.0f, 1.0f};
        vertex.uv = uvs[corner];
        vertex.color = Sfx::SrgbToLinear(color.m_corners[corner]);
        vertex.normal = {0.0f, 0.0f, 1.0f, 1.0f};
        vertex.effects = effects;
    }
    return vertices;
}
} // namespace

std::string RectangleName(const Pixels& size, const Color& color)
{
    const auto& corners = color.m_corners;
    return "Rect" + Vyko::CoordinateToText(size) + Vyko::ColorToText(corners[0]) + Vyko::ColorToText(corners[1]) +
           Vyko::ColorToText(corners[3]) + Vyko::ColorToText(corners[2]);
}

Vulkan::IRenderable* RectangleRenderable(IRectangular& rectangle, const std::string& name, Vulkan::RenderedContentKind kind,
                                         const Color& color, const Tools::UvRect& area, CornerMesh mesh)
{
    auto* renderable = Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(name, kind);
    if (!rectangle.NeedsRelayout() && !renderable->GetMeshBuilder(false)->IsEmpty())
    {
        return renderable;
    }
    // A mesh that has been drawn takes new geometry only through a reopened builder; the first
    // call reopens it and the rest fill it.
    renderable->GetMeshBuilder(true)->SetVertices(CornerVertices(rectangle.GetSize(), color, area));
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
