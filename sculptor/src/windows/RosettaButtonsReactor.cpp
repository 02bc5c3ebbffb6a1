/*
 * Binds each direction button of one set to the handler with its slot's axis in two ways: through
 * a UniversalReactor whose pressed callback calls the handler, and through the button's press
 * link. SetMuted sets the muted flag of every reactor.
 */
#include "windows/RosettaButtonsReactor.h"

#include <cstddef>
#include <optional>

namespace Editor
{
void RosettaButtonsReactor::UiAndInput::Construct(const RosettaHandler& action, const Axis& axis, Ui::IButton& button)
{
    m_reactor = new UniversalReactor(std::nullopt, std::nullopt, {});
    // The handler and axis are captured by copy, so the entry does not rely on the caller's
    // handler outliving it.
    m_reactor->SetOnPressed([action, axis] { return action(axis); });
    m_pressLink = button.OnPressed();
    // The link's callback discards the handler's result.
    m_pressLink->SetCallback([action, axis](std::uint64_t) { action(axis); });
}

RosettaButtonsReactor::RosettaButtonsReactor(const RosettaButtons& buttons, const RosettaHandler& handler)
{
    for (std::size_t index = 0; index < RosettaSlotCount; ++index)
    {
        // Index i pairs button i with RosettaDirections[i].m_axis, so the buttons must come in
        // slot order.
        m_entries[index].Construct(handler, RosettaDirections[index].m_axis, *buttons.All()[index]);
    }
}

void RosettaButtonsReactor::SetMuted(bool muted)
{
    for (UiAndInput& entry : m_entries)
    {
        entry.Reactor().m_muted = muted;
    }
}
} // namespace Editor
