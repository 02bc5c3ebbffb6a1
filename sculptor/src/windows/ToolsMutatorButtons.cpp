/*
 * Creates the tool toggle buttons from the look table and keeps them exclusive. Each button's
 * press link calls ReleaseOthers with the id of the button that fired, and every other pressed
 * button is released. MakeToolsMutatorButtons places each button and adds it to the window before
 * building the holder, which keeps only raw pointers into the window's contents.
 */
#include "windows/ToolsMutatorButtons.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>

namespace Editor
{
ToolsMutatorButtons::ToolsMutatorButtons(const Buttons& buttons) : m_buttons(buttons)
{
    for (Ui::IButton* button : m_buttons)
    {
        auto link = button->OnPressed();
        // Kept in m_pressLinks, so the callbacks stay registered for as long as the holder exists.
        link->SetCallback([this](std::uint64_t pressedId) { ReleaseOthers(pressedId); });
        m_pressLinks.push_back(std::move(link));
    }
}

void ToolsMutatorButtons::ReleaseOthers(std::uint64_t pressedId) const
{
    for (Ui::IButton* button : m_buttons)
    {
        // Buttons that are already released are skipped, so Release runs only on those that are
        // actually pressed.
        if (!button->IsReleased() && button->GetId() != pressedId)
        {
            button->Release();
        }
    }
}

Ui::IButton* MakeToolButton(const ToolButtonPlacement& placement, Tools::IconId pressedIcon, Tools::IconId releasedIcon,
                            const std::string& name, const Ui::Cells& cells)
{
    auto button = Vyko::Singleton<Ui::SUiFactory>::Instance()->CreateButton(
        {name, {2, 2}, pressedIcon, releasedIcon, Ui::ButtonKind::Toggle, 0, Window::Key::Other, {}}, {});
    // The look's offset is added in cells before conversion; with origin {1, 20}, Erase at {4, 0}
    // lands on cell (5, 20).
    button->SetPosition(placement.m_grid.Pixels(placement.m_origin.m_x + cells.m_x, placement.m_origin.m_y + cells.m_y));
    placement.m_window.AddContent(button);
    // The window the button was added to owns it; the returned pointer stays valid only as long as
    // that window holds it.
    return button.get();
}

boost::intrusive_ptr<ToolsMutatorButtons> MakeToolsMutatorButtons(const Ui::Cells& origin, Ui::ITitledWindow& window)
{
    const ToolButtonPlacement placement{origin, CellGrid(), window};
    const std::string windowName = window.GetName();
    ToolsMutatorButtons::Buttons buttons{};
    for (std::size_t tool = 0; tool < ToolButtonCount; ++tool)
    {
        const ToolButtonLook& look = ToolButtonLooks[tool];
        buttons[tool] = MakeToolButton(placement, look.m_pressedIcon, look.m_releasedIcon, windowName + look.m_suffix, look.m_cells);
    }
    // Every content is placed in window pixels already; a move by nothing leaves them all there.
    window.Move({0, 0});
    return new ToolsMutatorButtons(buttons);
}
} // namespace Editor
