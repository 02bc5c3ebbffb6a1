/*
 * Makes one entry per tool button, in ToolButton order, from the holder's buttons. Each entry
 * pairs the button's press link with a binding that has no key and no mouse button, and Link gives
 * both the same action.
 */
#include "windows/ToolsMutatorButtonsReactor.h"

#include <utility>

namespace Editor
{
ToolsMutatorButtonsReactor::UiAndInput::UiAndInput(boost::intrusive_ptr<Ui::IUiLink> pressLink)
    : m_reactor(new UniversalReactor(std::nullopt, std::nullopt, {})), m_pressLink(std::move(pressLink))
{
}

void ToolsMutatorButtonsReactor::UiAndInput::Link(UniversalReactor::Action action)
{
    m_pressLink->SetCallback([action](std::uint64_t) { action(); });
    m_reactor->SetOnPressed(std::move(action));
}

ToolsMutatorButtonsReactor::ToolsMutatorButtonsReactor(const ToolsMutatorButtons& buttons)
{
    // Exactly sixteen entries are added, so the vector never reallocates while it is being filled.
    m_entries.reserve(ToolButtonCount);
    for (Ui::IButton* button : buttons.All())
    {
        m_entries.emplace_back(button->OnPressed());
    }
}
} // namespace Editor
