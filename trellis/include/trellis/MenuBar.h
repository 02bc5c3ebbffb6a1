#pragma once
// A row of icon buttons, left to right, with thin separators after chosen options. It keeps no
// selection: its owner links to the options' events and shows, hides or closes it. Handed out as
// a counted reference; it owns its options. Main thread only.
#include <artkit/IconInfo.h>
#include <portal/Key.h>
#include <portal/Mode.h>
#include <trellis/Button.h>
#include <trellis/ButtonKind.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Ui
{
struct MenuOption
{
    Tools::IconId m_pressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_releasedIcon = Tools::IconId::Nothing;
    ButtonKind m_kind = ButtonKind::Push;
    Window::Key m_shortcutKey = Window::Key::Other;
    Window::ModeSet m_shortcutModes;
};

struct MenuBarDescription
{
    std::vector<MenuOption> m_options;
    // Indices of the options a separator follows, counted modulo 256; none follows the last.
    std::set<std::uint8_t> m_separators;
    // Of one option.
    Cells m_cells;
    std::string m_name;
    std::uint16_t m_z = 0;
};

class VYKO_API IMenuBar : public virtual IWidget, public virtual IRectangular
{
public:
    // The same buttons every time, in building order.
    virtual std::vector<boost::intrusive_ptr<IButton>> GetOptions() const = 0;
    virtual std::size_t GetOptionCount() const = 0;
};
} // namespace Ui
