/*
 * Keeps the state every composite shares (id, name, z, position, focus, closed flag) and runs
 * closing, refreshing and moving over the parts that the derived class lists through GetChildren.
 * A position change becomes one delta that is applied to the composite's corner and then to each
 * part's rectangle. Everything else answers as a widget that draws nothing itself.
 */
#include "CompositeWidget.h"

#include "PixelOffset.h"
#include "UiLinkImpl.h"

#include <utility>

namespace Ui
{
CompositeWidget::CompositeWidget(std::uint64_t id, std::string name, std::uint16_t z)
    : m_z(z), m_id(id), m_name(std::move(name))
{
}

void CompositeWidget::Close()
{
    // Hidden before the parts close, so nothing of the composite stays drawn while its parts are
    // being closed.
    Hide();
    for (IWidget* child : std::as_const(*this).GetChildren())
    {
        child->Close();
    }
    m_closed = true;
}

bool CompositeWidget::IsClosed() const
{
    return m_closed;
}

std::uint64_t CompositeWidget::GetId() const
{
    return m_id;
}

std::uint16_t CompositeWidget::GetZ() const
{
    return m_z;
}

std::string CompositeWidget::GetName() const
{
    return m_name;
}

std::vector<IWidget*> CompositeWidget::GetChildren() const
{
    // Casting away const only reaches the derived class's changeable twin; this works because that
    // twin lists parts without changing them.
    return const_cast<CompositeWidget*>(this)->GetChildren();
}

void CompositeWidget::SetFocus(Vyko::ConstHandle<IFocusToken> token)
{
    m_focus.Set(*this, token);
}

bool CompositeWidget::HasFocus() const
{
    return m_focus.IsSet();
}

std::uint32_t CompositeWidget::GetState() const
{
    return 1;
}

void CompositeWidget::SetState(std::uint32_t) {}

void CompositeWidget::Refresh()
{
    for (IWidget* child : std::as_const(*this).GetChildren())
    {
        child->Refresh();
    }
}

boost::intrusive_ptr<IUiLink> CompositeWidget::CreateLink()
{
    return InertLink();
}

void CompositeWidget::Actuate(Pixels) {}

std::optional<SignedPixels> CompositeWidget::GetActuation(bool)
{
    return std::nullopt;
}

void CompositeWidget::SetSize(const Pixels&) {}

Pixels CompositeWidget::GetPosition() const
{
    return m_position;
}

void CompositeWidget::SetPosition(const Pixels& position)
{
    // Offset with the negated old position gives the delta. For example, from (10, 10) to (30, 20)
    // the delta is (20, 10), and Move applies it to the corner and to every part.
    Move(Offset(position, -m_position.m_x, -m_position.m_y));
}

void CompositeWidget::Move(const Pixels& delta)
{
    m_position = Offset(m_position, delta);
    for (IWidget* child : std::as_const(*this).GetChildren())
    {
        // Throws std::bad_cast for a part that is not IRectangular, since the dynamic_cast is to a
        // reference.
        RectangleOf(*child).Move(delta);
    }
}

bool CompositeWidget::NeedsRelayout() const
{
    return false;
}

void CompositeWidget::Relayout() {}

void CompositeWidget::RelayoutDone() {}

IRectangular& RectangleOf(IWidget& widget)
{
    // Cast to a reference, so a widget without a rectangle throws instead of yielding null.
    return dynamic_cast<IRectangular&>(widget);
}
} // namespace Ui
