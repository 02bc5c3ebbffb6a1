/*
 * Builds the panel as a filled corner mesh of its description's colour, size and z under the
 * overlay triangles kind, and sends both kinds of visitor to its IPanel face. A colour change
 * takes effect only through the relayout it requests.
 */
#include "Panel.h"

#include <trellis/WidgetVisitor.h>

namespace Ui
{
Panel::Panel(const PanelDescription& description)
    : CornerColoured(description.m_name, description.m_size, description.m_color, description.m_z,
                     Vulkan::RenderedContentKind::OverlayTriangles, CornerMesh::Filled)
{
}

void Panel::SetColor(const Color& color)
{
    m_color = color;
    Relayout();
}

void Panel::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IPanel&>(*this));
}

void Panel::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IPanel&>(*this));
}

std::uint8_t Panel::GetZDepth() const
{
    // A fixed depth of one z level, whatever the description holds.
    return 1;
}

boost::intrusive_ptr<IPanel> MakePanel(const PanelDescription& description)
{
    return new Panel(description);
}
} // namespace Ui
