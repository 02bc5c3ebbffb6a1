/*
 * Makes a mode's six direction buttons and acts on the set as a whole. MakeRosettaButtons builds
 * each button from the mode's icon set and the slot's row in RosettaDirections, and adds it to the
 * window, which holds it. A RosettaButtons keeps only raw pointers to the buttons, and its methods
 * walk those pointers.
 */
#include "windows/RosettaButtons.h"

#include <portal/Key.h>
#include <toolbelt/Singleton.h>
#include <trellis/ButtonKind.h>
#include <trellis/UiFactory.h>

#include <string>

namespace Editor
{
void RosettaButtons::SetButtonsState(std::uint32_t state) const
{
    for (const RosettaSlot slot : {RosettaSlot::YPlus, RosettaSlot::YMinus, RosettaSlot::XPlus, RosettaSlot::XMinus,
                                   RosettaSlot::ZPlus, RosettaSlot::ZMinus})
    {
        Button(slot).SetState(state);
    }
}

void RosettaButtons::Show() const
{
    for (Ui::IButton* button : m_buttons)
    {
        button->Show();
    }
}

void RosettaButtons::Hide() const
{
    for (Ui::IButton* button : m_buttons)
    {
        button->Hide();
    }
}

boost::intrusive_ptr<Ui::IButton> MakeRosettaButton(const RosettaIconSet& iconSet, RosettaSlot slot, const CellGrid& grid)
{
    // The slot's value indexes both the direction table and the set's icons, so both must list
    // slots in RosettaSlot order.
    const auto index = static_cast<std::size_t>(slot);
    const RosettaDirection& direction = RosettaDirections[index];
    const RosettaIcons& icons = iconSet.m_icons[index];
    // The name is the set's name followed by the slot suffix, for example "Translate" and "_xp"
    // give "Translate_xp".
    auto button = Vyko::Singleton<Ui::SUiFactory>::Instance()->CreateButton(
        {std::string(iconSet.m_name) + direction.m_suffix, {2, 2}, icons.m_pressed, icons.m_released, Ui::ButtonKind::Push, 0,
         Window::Key::Other, {}},
        {});
    button->SetPosition(grid.Pixels(direction.m_cell));
    return button;
}

boost::intrusive_ptr<RosettaButtons> MakeRosettaButtons(const RosettaIconSet& iconSet, Ui::ITitledWindow& window,
                                                        const CellGrid& grid)
{
    RosettaButtons::Buttons buttons{};
    for (std::size_t index = 0; index < RosettaSlotCount; ++index)
    {
        auto button = MakeRosettaButton(iconSet, static_cast<RosettaSlot>(index), grid);
        // AddContent comes before the raw pointer is kept: the window's reference is what keeps
        // the button alive once the local pointer goes out of scope.
        window.AddContent(button);
        buttons[index] = button.get();
    }
    window.Move({0, 0});
    return new RosettaButtons(buttons);
}
} // namespace Editor
