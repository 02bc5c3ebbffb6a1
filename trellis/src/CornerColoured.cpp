/*
 * Builds a corner-coloured rectangle's renderable on demand from its current size, colour, content
 * kind and mesh.
 */
#include "CornerColoured.h"

#include <utility>

namespace Ui
{
CornerColoured::CornerColoured(std::string name, const Pixels& size, const Color& color, std::uint16_t z,
                               Vulkan::RenderedContentKind kind, CornerMesh mesh)
    : PrimitiveWidget(std::move(name), z), Rectangular(size), m_color(color), m_kind(kind), m_mesh(mesh)
{
}

Vulkan::IRenderable* CornerColoured::GetRenderable()
{
    // The name is derived anew on every call, so a resize or recolour takes effect at the next
    // GetRenderable.
    return RectangleRenderable(*this, RectangleName(GetSize(), m_color), m_kind, m_color, WholeTexture, m_mesh);
}
} // namespace Ui
