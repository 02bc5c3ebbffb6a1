#include "UniversalReactor.h"

#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>

#include <utility>

namespace Editor
{
UniversalReactor::UniversalReactor(std::optional<Window::Key> key, std::optional<Window::Button> button, Window::ModeSet modes)
    : m_modes(std::move(modes))
{
    if (!key && !button)
    {
        return;
    }
    auto& input = *Vyko::Singleton<Window::SInputCollector>::Instance();
    if (key)
    {
        m_keyReactor = input.CreateKeyReactor(*key, Priority);
    }
    if (button)
    {
        m_buttonReactor = input.CreateButtonReactor(*button, Priority);
    }
}

void UniversalReactor::SetOnPressed(Action action)
{
    Install(std::move(action), &Window::IKeyReactor::SetPressCallback, &Window::IButtonReactor::SetPressCallback);
}

void UniversalReactor::SetOnReleased(Action action)
{
    Install(std::move(action), &Window::IKeyReactor::SetReleaseCallback, &Window::IButtonReactor::SetReleaseCallback);
}

void UniversalReactor::SetOnHold(Action action)
{
    Install(std::move(action), &Window::IKeyReactor::SetHoldCallback, &Window::IButtonReactor::SetHoldCallback);
}

void UniversalReactor::Install(Action action, void (Window::IKeyReactor::*setKeyCallback)(Window::KeyCallback),
                               void (Window::IButtonReactor::*setButtonCallback)(Window::ButtonCallback))
{
    // The reactors belong to this binding and go with it, so their callbacks may point back at it:
    // none of them runs once it is gone. The count a button reports is always 1 and means nothing.
    const Window::KeyCallback guarded = [this, action = std::move(action)](Window::ModeSet held) {
        if (m_muted || held != m_modes)
        {
            return false;
        }
        return action();
    };
    if (m_keyReactor)
    {
        ((*m_keyReactor).*setKeyCallback)(guarded);
    }
    if (m_buttonReactor)
    {
        ((*m_buttonReactor).*setButtonCallback)([guarded](unsigned int, Window::ModeSet held) { return guarded(std::move(held)); });
    }
}
} // namespace Editor
