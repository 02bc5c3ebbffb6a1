#include "base/UniversalReactor.h"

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

// The reactors belong to this binding and go with it, so their callbacks may point back at it:
// none of them runs once it is gone. An action may let go of the binding, so nothing of it is
// touched once the action has run.
void UniversalReactor::SetOnPressed(Action action)
{
    Install(
        [this, action = std::move(action)](const Window::ModeSet& held) {
            m_sawPress = Fires(held);
            return m_sawPress && action();
        },
        &Window::IKeyReactor::SetPressCallback, &Window::IButtonReactor::SetPressCallback);
}

void UniversalReactor::SetOnReleased(Action action)
{
    Install(Guarded(std::move(action)), &Window::IKeyReactor::SetReleaseCallback, &Window::IButtonReactor::SetReleaseCallback);
}

void UniversalReactor::SetOnLetGo(Action action)
{
    Install(
        [this, action = std::move(action)](const Window::ModeSet& held) {
            const bool sawPress = std::exchange(m_sawPress, false);
            return !m_muted && (sawPress || held == m_modes) && action();
        },
        &Window::IKeyReactor::SetReleaseCallback, &Window::IButtonReactor::SetReleaseCallback);
}

void UniversalReactor::SetOnHold(Action action)
{
    Install(Guarded(std::move(action)), &Window::IKeyReactor::SetHoldCallback, &Window::IButtonReactor::SetHoldCallback);
}

Window::KeyCallback UniversalReactor::Guarded(Action action)
{
    return [this, action = std::move(action)](const Window::ModeSet& held) { return Fires(held) && action(); };
}

void UniversalReactor::Install(Window::KeyCallback callback, void (Window::IKeyReactor::*setKeyCallback)(Window::KeyCallback),
                               void (Window::IButtonReactor::*setButtonCallback)(Window::ButtonCallback))
{
    if (m_buttonReactor)
    {
        // The count a button reports is always 1 and means nothing.
        ((*m_buttonReactor).*setButtonCallback)([callback](unsigned int, Window::ModeSet held) { return callback(std::move(held)); });
    }
    if (m_keyReactor)
    {
        ((*m_keyReactor).*setKeyCallback)(std::move(callback));
    }
}
} // namespace Editor
