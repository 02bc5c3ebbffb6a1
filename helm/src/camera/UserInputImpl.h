#pragma once
// The user input service: action handler tables filled once, reactors made by bindings at
// priority 300, polling at "Window/Input/PollRate" and the quit flag. Main thread only.
#include "LookAndDrag.h"
#include "ViewCommands.h"

#include <helm/UserInput.h>
#include <portal/Button.h>
#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <portal/InputCallbacks.h>
#include <portal/KeyReactor.h>
#include <portal/WindowReactor.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Core
{
class UserInputImpl final : public SUserInput
{
public:
    UserInputImpl();
    ~UserInputImpl() override;
    UserInputImpl(const UserInputImpl&) = delete;
    UserInputImpl& operator=(const UserInputImpl&) = delete;

    bool Update() override;
    void BindKey(InputAction action, Window::Key key, std::set<Window::Mode> modes) override;
    void BindCursor(InputAction action, std::set<Window::Mode> modes) override;
    void Unbind(InputAction action) override;
    void PostAction(unsigned int action) override;
    void SetCloseAction(std::function<void()> action) override;

    void BindButton(InputAction action, Window::Button button, std::set<Window::Mode> modes);

private:
    // The camera commands and the drag and look states.
    struct CommandBlock
    {
        ViewCommands m_commands;
        ApertureLookState m_apertureLook;
        MouseLookState m_mouseLook;
        YawDragState m_yawDrag;
        PanDragState m_panDrag;
    };

    // The key actions that run a camera command whose modes a binding stores, with their commands.
    template <class Visit>
    void ForEachKeyCommand(Visit visit);
    void FillHandlerTables();
    void MakeDefaultBindings();
    // The command a key action runs, whose modes its binding stores; null for other actions.
    Window::ModeSet* CommandModes(InputAction action);
    // The drag a button action runs; null for other actions.
    ButtonDrag* Drag(InputAction action);
    bool ToggleDebugPanel();
    void OnCloseRequest();

    boost::intrusive_ptr<Window::IWindowReactor> m_windowReactor;
    std::function<void()> m_closeAction;
    bool m_quit = false;
    float m_speedFactor = 0.0f;
    CommandBlock m_block;
    bool m_firstToggle = true;
    std::map<InputAction, boost::intrusive_ptr<Window::IKeyReactor>> m_keyReactors;
    std::map<InputAction, Window::KeyCallback> m_keyHandlers;
    std::map<InputAction, boost::intrusive_ptr<Window::IButtonReactor>> m_buttonReactors;
    std::map<InputAction, Window::ButtonCallback> m_buttonPressHandlers;
    std::map<InputAction, Window::ButtonCallback> m_buttonHoldHandlers;
    std::map<InputAction, Window::ButtonCallback> m_buttonReleaseHandlers;
    std::map<InputAction, boost::intrusive_ptr<Window::ICursorTracer>> m_cursorTracers;
    std::map<InputAction, Window::CursorCallback> m_cursorHandlers;
    std::uint64_t m_pollPeriod = 0;
    std::uint64_t m_lastPoll = 0;
    std::vector<unsigned int> m_pendingActions;
};
} // namespace Core
