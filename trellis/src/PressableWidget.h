#pragma once
// What the icon button and the text button share: the released flag, the kind and the four
// events, all fired with the button's id. Each button decides how it looks when pressed.
#include "CompositeWidget.h"
#include "UiEventSource.h"

#include <trellis/ButtonKind.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace Ui
{
template <class Interface>
class PressableWidget : public Interface, public CompositeWidget
{
public:
    boost::intrusive_ptr<IUiLink> OnPressed() override { return m_onPressed.CreateLink(); }
    boost::intrusive_ptr<IUiLink> OnReleased() override { return m_onReleased.CreateLink(); }
    boost::intrusive_ptr<IUiLink> OnHoveredPressed() override { return m_onHoveredPressed.CreateLink(); }
    boost::intrusive_ptr<IUiLink> OnHovered() override { return m_onHovered.CreateLink(); }
    bool IsReleased() const override { return m_released; }
    ButtonKind GetKind() const override { return m_kind; }

    // The pressed event only while pressed and not disabled.
    void Hover() override
    {
        // The first event's callbacks may let go of the button.
        const boost::intrusive_ptr<PressableWidget> keepAlive(this);
        m_onHovered.Fire(GetId());
        if (!m_released && GetState() != 2)
        {
            m_onHoveredPressed.Fire(GetId());
        }
    }

protected:
    PressableWidget(std::uint64_t id, std::string name, std::uint16_t z, ButtonKind kind)
        : CompositeWidget(id, std::move(name), z), m_kind(kind)
    {
    }

    void FirePressed() { m_onPressed.Fire(GetId()); }
    void FireReleased() { m_onReleased.Fire(GetId()); }

    bool m_released = true;

private:
    ButtonKind m_kind;
    UiEventSource m_onPressed;
    UiEventSource m_onReleased;
    UiEventSource m_onHovered;
    UiEventSource m_onHoveredPressed;
};
} // namespace Ui
