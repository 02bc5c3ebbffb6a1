#pragma once
// The icon button: a framed box with an icon, in a released and a pressed look, each drawn in one
// of three states (0 elevated, 1 normal, 2 disabled; GetState and SetState). A click, its keyboard
// shortcut or its owner presses it; a timer (a Toggle button: its owner), the shortcut's release
// or its owner releases it. Its events carry its id. Handed out as a counted reference; it owns
// its parts. Main thread only.
#include <artkit/IconInfo.h>
#include <common/Rgb.h>
#include <portal/Key.h>
#include <portal/Mode.h>
#include <trellis/ButtonKind.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Ui
{
struct ButtonDescription
{
    std::string m_name;
    Cells m_cells;
    // Nothing: no icon over that look's frame.
    Tools::IconId m_pressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_releasedIcon = Tools::IconId::Nothing;
    ButtonKind m_kind = ButtonKind::Push;
    std::uint16_t m_z = 0;
    // Key::Other for a button without shortcut: no key event ever carries it.
    Window::Key m_shortcutKey = Window::Key::Other;
    // The shortcut presses only while exactly these modes are held.
    Window::ModeSet m_shortcutModes;
};

// Released panel, released frame, pressed panel, pressed frame, disabled, elevated. Empty: the
// configured "Ui/" colours.
using ButtonColors = std::optional<std::array<Common::Rgb, 6>>;

class VYKO_API IButton : public virtual IWidget, public virtual IRectangular
{
public:
    // Every press.
    virtual boost::intrusive_ptr<IUiLink> OnPressed() = 0;
    // Every release.
    virtual boost::intrusive_ptr<IUiLink> OnReleased() = 0;
    // A hover while pressed and not disabled.
    virtual boost::intrusive_ptr<IUiLink> OnHoveredPressed() = 0;
    // Every hover.
    virtual boost::intrusive_ptr<IUiLink> OnHovered() = 0;
    virtual bool IsReleased() const = 0;
    // Nothing while disabled. Unless a Toggle, the button releases itself 0.15 s after the last press.
    virtual void Press() = 0;
    // Nothing while disabled or released; a release ends in the normal state.
    virtual void Release() = 0;
    virtual void Hover() = 0;
    virtual ButtonKind GetKind() const = 0;
};
} // namespace Ui
