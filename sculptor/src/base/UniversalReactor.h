#pragma once
// One key or one mouse button bound, under an exact set of held modifiers, to what the editor does
// when it goes down, comes up and is held. Every binding of the editor serves at one priority,
// after the user interface and before the camera input, which a binding that returns true keeps
// from seeing the event. Held through intrusive pointers; releasing the last one takes its
// reactors out of the input collector, so no callback of it runs afterwards. Main thread only.
#include <portal/Button.h>
#include <portal/ButtonReactor.h>
#include <portal/InputCallbacks.h>
#include <portal/Key.h>
#include <portal/KeyReactor.h>
#include <portal/Mode.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <optional>

namespace Editor
{
class UniversalReactor : public Vyko::Intrudable
{
public:
    static constexpr Window::InputPriority Priority = 200;
    // True consumes the event.
    using Action = std::function<bool()>;

    // The modes are the set that must be held, no more and no fewer (empty: no modifier at all).
    // A binding with neither a key nor a button makes no reactor and never fires; the button pads
    // make such bindings and act through their buttons' links instead.
    UniversalReactor(std::optional<Window::Key> key, std::optional<Window::Button> button, Window::ModeSet modes);

    void SetOnPressed(Action action);
    void SetOnReleased(Action action);
    // In place of SetOnReleased, for what a press begins and its release must end (a stroke): the
    // release also reaches the action after a press the binding saw, whatever modifiers are held
    // by the time the key or button comes up.
    void SetOnLetGo(Action action);
    // Called at every dispatch of the input collector while the key or button is down.
    void SetOnHold(Action action);

    // While set, the binding calls nothing and lets every event pass; its holder sets and clears it.
    bool m_muted = false;

private:
    // Whether an event under the held modifiers reaches the binding's actions.
    bool Fires(const Window::ModeSet& held) const { return !m_muted && held == m_modes; }
    // The action behind Fires.
    Window::KeyCallback Guarded(Action action);
    // Hands the callback to the reactors that exist, each through its own setter.
    void Install(Window::KeyCallback callback, void (Window::IKeyReactor::*setKeyCallback)(Window::KeyCallback),
                 void (Window::IButtonReactor::*setButtonCallback)(Window::ButtonCallback));

    boost::intrusive_ptr<Window::IKeyReactor> m_keyReactor;
    boost::intrusive_ptr<Window::IButtonReactor> m_buttonReactor;
    Window::ModeSet m_modes;
    // The last press reached the press action; set before that action runs, which may let go of
    // the binding.
    bool m_sawPress = false;
};
} // namespace Editor
