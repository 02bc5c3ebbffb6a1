/*
 * An outline widget under the overlay lines kind with an outlined corner mesh, whose colour can
 * change after it is built.
 */
#include "Frame.h"

#include <trellis/WidgetVisitor.h>

namespace Ui
{
Frame::Frame(const FrameDescription& description)
    : CornerColoured(description.m_name, description.m_size, description.m_color, description.m_z,
                     Vulkan::RenderedContentKind::OverlayLines, CornerMesh::Outlined)
{
}

// Comparing before assigning means that setting the same colour again does no relayout.
void Frame::SetColor(const Color& color)
{
    if (color != m_color)
    {
        m_color = color;
        Relayout();
    }
}

void Frame::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IFrame&>(*this));
}

void Frame::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IFrame&>(*this));
}

std::uint8_t Frame::GetZDepth() const
{
    return 2;
}

boost::intrusive_ptr<IFrame> MakeFrame(const FrameDescription& description)
{
    return new Frame(description);
}
} // namespace Ui
