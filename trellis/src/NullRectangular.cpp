/*
 * Implements the placeholder widget: it stores the size, position, z and relayout request it is
 * given, and shows and contains nothing.
 */
#include "NullRectangular.h"

#include <trellis/WidgetVisitor.h>

namespace Ui
{
// Every placeholder shares id 0 and the name "Null", so neither of these tells two placeholders
// apart.
NullRectangular::NullRectangular() : CompositeWidget(0, "Null", 0) {}

void NullRectangular::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(*this);
}

void NullRectangular::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(*this);
}

void NullRectangular::Show() {}

void NullRectangular::Hide() {}

bool NullRectangular::IsShown() const
{
    return false;
}

std::uint8_t NullRectangular::GetZDepth() const
{
    return 1;
}

void NullRectangular::SetZ(std::uint16_t z)
{
    m_z = z;
}

std::vector<IWidget*> NullRectangular::GetChildren()
{
    return {};
}

void NullRectangular::SetSize(const Pixels& size)
{
    m_size = size;
}

Pixels NullRectangular::GetSize() const
{
    return m_size;
}

void NullRectangular::SetPosition(const Pixels& position)
{
    m_position = position;
}

bool NullRectangular::NeedsRelayout() const
{
    return m_relayout;
}

// Only raises the flag that NeedsRelayout reports; RelayoutDone lowers it, and nothing is laid out
// in between.
void NullRectangular::Relayout()
{
    m_relayout = true;
}

void NullRectangular::RelayoutDone()
{
    m_relayout = false;
}
} // namespace Ui
