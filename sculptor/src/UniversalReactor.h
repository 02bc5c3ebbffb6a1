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
    // Called at every dispatch of the input collector while the key or button is down.
    void SetOnHold(Action action);

    // While set, the binding calls nothing and lets every event pass; its holder sets and clears it.
    bool m_muted = false;

private:
    // Hands the action, guarded, to the reactors that exist, each through its own setter.
    void Install(Action action, void (Window::IKeyReactor::*setKeyCallback)(Window::KeyCallback),
                 void (Window::IButtonReactor::*setButtonCallback)(Window::ButtonCallback));

    boost::intrusive_ptr<Window::IKeyReactor> m_keyReactor;
    boost::intrusive_ptr<Window::IButtonReactor> m_buttonReactor;
    Window::ModeSet m_modes;
};
} // namespace Editor
