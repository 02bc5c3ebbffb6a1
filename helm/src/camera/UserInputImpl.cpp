/*
 * Implements the user input service. Construction reads the poll period, fills one callback table
 * per event kind keyed by action, then makes the default bindings. Each binding turns table
 * entries into a reactor or tracer from the input collector, and Unbind erases the stored one. Key
 * commands, drags and looks keep their modes in the CommandBlock, which the callbacks compare on
 * every event. Quit comes from the Quit key, a posted action 0 or a window close request, and
 * Update reports it on the next poll.
 */
#include "UserInputImpl.h"

#include <bedrock/MessageTotem.h>
#include <bedrock/TimeProvider.h>
#include <common/WindowKeys.h>
#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>
#include <trellis/WithinReach.h>

#include <utility>

namespace Core
{
namespace
{
constexpr Window::InputPriority CameraPriority = 300;

std::uint64_t Now()
{
    return Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
}

Window::SInputCollector& Collector()
{
    return *Vyko::Singleton<Window::SInputCollector>::Instance();
}

// Actions that act once per press, never again while their key is held.
bool ActsOncePerPress(InputAction action)
{
    switch (action)
    {
    case InputAction::Quit:
    case InputAction::ZoomIn:
    case InputAction::ZoomOut:
    case InputAction::ToggleProjection:
    case InputAction::ToggleDebugPanel:
        return true;
    default:
        return false;
    }
}

template <class Handlers>
const typename Handlers::mapped_type* Find(const Handlers& handlers, InputAction action)
{
    const auto found = handlers.find(action);
    return found == handlers.end() ? nullptr : &found->second;
}
} // namespace

SUserInput* ManufactureUserInput()
{
    // The caller owns the result and may delete it through SUserInput, whose destructor is
    // virtual.
    return new UserInputImpl();
}

UserInputImpl::UserInputImpl()
{
    m_pollPeriod = Common::Config::ReadPollPeriod(*Vyko::Singleton<Common::Config::SConfigFile>::Instance());
    m_lastPoll = Now();
    // The tables must be filled before the defaults are bound, because every Bind call looks up
    // its handler and returns silently when there is none.
    FillHandlerTables();
    MakeDefaultBindings();
    m_windowReactor = Collector().CreateWindowReactor(Window::WindowEvent::Close);
    // This callback captures this; the destructor resets the reactor.
    m_windowReactor->SetCallback([this] { OnCloseRequest(); });
}

UserInputImpl::~UserInputImpl()
{
    // Releases every reactor, whose callbacks capture this, before any member is destroyed.
    // Without the reset, m_windowReactor, declared first, would be the last member destroyed.
    m_keyReactors.clear();
    m_buttonReactors.clear();
    m_cursorTracers.clear();
    m_windowReactor.reset();
}

template <class Visit>
void UserInputImpl::ForEachKeyCommand(Visit visit)
{
    // Lists only the key actions whose command modes BindKey stores. ResetAtRecall and the wheel
    // zooms keep the modes their commands already hold.
    auto& commands = m_block.m_commands;
    visit(InputAction::FovIn, commands.m_fovIn);
    visit(InputAction::FovOut, commands.m_fovOut);
    visit(InputAction::NearClipIn, commands.m_nearClipIn);
    visit(InputAction::NearClipOut, commands.m_nearClipOut);
    visit(InputAction::FarClipIn, commands.m_farClipIn);
    visit(InputAction::FarClipOut, commands.m_farClipOut);
    visit(InputAction::MoveForward, commands.m_moveForward);
    visit(InputAction::MoveBackward, commands.m_moveBackward);
    visit(InputAction::RootMoveLeft, commands.m_rootMoveLeft);
    visit(InputAction::RootMoveRight, commands.m_rootMoveRight);
    visit(InputAction::RootMoveUp, commands.m_rootMoveUp);
    visit(InputAction::RootMoveDown, commands.m_rootMoveDown);
    visit(InputAction::RootMoveZMinus, commands.m_rootMoveZMinus);
    visit(InputAction::RootMoveZPlus, commands.m_rootMoveZPlus);
    visit(InputAction::RootMoveXMinus, commands.m_rootMoveXMinus);
    visit(InputAction::RootMoveXPlus, commands.m_rootMoveXPlus);
}

void UserInputImpl::FillHandlerTables()
{
    // A command fires only when the held modifiers equal the modes stored with it.
    const auto command = [this](auto& target) -> Window::KeyCallback {
        // Target points into m_block, which lives as long as this object. The command runs scaled
        // by m_speedFactor from the last poll.
        return [this, &target](Window::ModeSet modes) {
            if (modes == target.m_modes)
            {
                target.Execute(m_speedFactor);
            }
            return false;
        };
    };
    // The wheel's click count plays no part.
    const auto wheel = [&command](auto& target) -> Window::ButtonCallback {
        return [handler = command(target)](unsigned int, Window::ModeSet modes) { return handler(std::move(modes)); };
    };

    ForEachKeyCommand([&](InputAction action, auto& target) { m_keyHandlers.emplace(action, command(target)); });
    auto& commands = m_block.m_commands;
    m_keyHandlers.emplace(InputAction::ResetAtRecall, command(commands.m_resetAtRecall));
    // Quit ignores modes and returns true, unlike the other key handlers.
    m_keyHandlers.emplace(InputAction::Quit, [this](Window::ModeSet) {
        m_quit = true;
        return true;
    });
    m_keyHandlers.emplace(InputAction::ToggleProjection, [](Window::ModeSet) {
        CurrentCamera().ToggleProjectionMode();
        return false;
    });
    m_keyHandlers.emplace(InputAction::ToggleDebugPanel, [this](Window::ModeSet) { return ToggleDebugPanel(); });

    m_cursorHandlers.emplace(InputAction::MouseLook, [this](CursorPosition position, Window::ModeSet modes) {
        return m_block.m_mouseLook.OnMotion(position, modes);
    });
    m_cursorHandlers.emplace(InputAction::ApertureLook, [this](CursorPosition position, Window::ModeSet modes) {
        return m_block.m_apertureLook.OnMotion(position, modes);
    });

    m_buttonPressHandlers.emplace(InputAction::ZoomIn, wheel(commands.m_zoomIn));
    m_buttonPressHandlers.emplace(InputAction::ZoomOut, wheel(commands.m_zoomOut));
    // Both drags get all three handlers, each holding a pointer into m_block.
    for (const InputAction action : {InputAction::PanDrag, InputAction::YawDrag})
    {
        ButtonDrag* drag = Drag(action);
        m_buttonPressHandlers.emplace(action,
                                      [drag](unsigned int, Window::ModeSet modes) { return drag->OnPress(modes); });
        m_buttonHoldHandlers.emplace(action,
                                     [drag](unsigned int, Window::ModeSet modes) { return drag->OnHold(modes); });
        m_buttonReleaseHandlers.emplace(action, [drag](unsigned int, Window::ModeSet) { return drag->OnRelease(); });
    }
}

void UserInputImpl::MakeDefaultBindings()
{
    BindKey(InputAction::ToggleDebugPanel, Window::Key::Backquote, {});
    BindKey(InputAction::RootMoveLeft, Window::Key::Left, {});
    BindKey(InputAction::RootMoveRight, Window::Key::Right, {});
    BindKey(InputAction::RootMoveUp, Window::Key::Up, {});
    BindKey(InputAction::RootMoveDown, Window::Key::Down, {});
    BindKey(InputAction::ResetAtRecall, Window::Key::L, {});
    BindCursor(InputAction::MouseLook, {Window::Mode::LeftAlt});
    BindButton(InputAction::PanDrag, Window::Button::Left, {});
    BindButton(InputAction::ZoomIn, Window::Button::WheelUp, {});
    BindButton(InputAction::ZoomOut, Window::Button::WheelDown, {});
}

bool UserInputImpl::Update()
{
    const std::uint64_t elapsed = Now() - m_lastPoll;
    // Until a full period has passed, the function returns true even when m_quit is already set,
    // so quit is reported on the first poll that gets through.
    if (elapsed < m_pollPeriod)
    {
        return true;
    }
    // The elapsed time over the period: an elapsed time twice the period gives 2, so commands run
    // twice as far after a late poll.
    m_speedFactor = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(m_pollPeriod));
    m_lastPoll = Now();
    // Posted actions are checked only for the Quit value.
    for (const unsigned int action : m_pendingActions)
    {
        if (action == static_cast<unsigned int>(InputAction::Quit))
        {
            m_quit = true;
        }
    }
    return !m_quit;
}

void UserInputImpl::BindKey(InputAction action, Window::Key key, std::set<Window::Mode> modes)
{
    const auto* handler = Find(m_keyHandlers, action);
    // Actions with no key handler, such as the drags, looks and wheel zooms, return here before
    // Unbind and keep their current binding.
    if (!handler)
    {
        return;
    }
    // Unbind drops key, button and cursor bindings alike, so a key binding replaces any other
    // binding for the same action.
    Unbind(action);
    auto reactor = Collector().CreateKeyReactor(key, CameraPriority);
    reactor->SetPressCallback(*handler);
    // The hold callback repeats the handler while the key is down, except for the actions in
    // ActsOncePerPress.
    if (!ActsOncePerPress(action))
    {
        reactor->SetHoldCallback(*handler);
    }
    m_keyReactors[action] = reactor;
    // Only commands listed in ForEachKeyCommand store modes; for other actions the modes argument
    // is dropped.
    if (auto* commandModes = CommandModes(action))
    {
        *commandModes = std::move(modes);
    }
}

void UserInputImpl::BindButton(InputAction action, Window::Button button, std::set<Window::Mode> modes)
{
    const auto* press = Find(m_buttonPressHandlers, action);
    const auto* hold = Find(m_buttonHoldHandlers, action);
    const auto* release = Find(m_buttonReleaseHandlers, action);
    // Only ZoomIn, ZoomOut, PanDrag and YawDrag have button handlers.
    if (!press && !hold && !release)
    {
        return;
    }
    Unbind(action);
    auto reactor = Collector().CreateButtonReactor(button, CameraPriority);
    if (press)
    {
        reactor->SetPressCallback(*press);
    }
    if (hold)
    {
        reactor->SetHoldCallback(*hold);
    }
    if (release)
    {
        reactor->SetReleaseCallback(*release);
    }
    m_buttonReactors[action] = reactor;
    // The wheel zooms store no modes here; their commands keep the modes they already hold.
    if (auto* drag = Drag(action))
    {
        drag->m_modes = std::move(modes);
    }
}

void UserInputImpl::BindCursor(InputAction action, std::set<Window::Mode> modes)
{
    // Only the two looks follow the cursor; binding anything else keeps what was bound.
    const auto* handler = Find(m_cursorHandlers, action);
    if (!handler)
    {
        return;
    }
    Unbind(action);
    auto tracer = Collector().CreateCursorTracer(CameraPriority);
    tracer->SetCallback(*handler);
    m_cursorTracers[action] = tracer;
    // Only MouseLook and ApertureLook have cursor handlers, so the else branch is MouseLook.
    if (action == InputAction::ApertureLook)
    {
        m_block.m_apertureLook.m_modes = std::move(modes);
    }
    else
    {
        m_block.m_mouseLook.m_modes = std::move(modes);
    }
}

void UserInputImpl::Unbind(InputAction action)
{
    // Erasing an action that is absent has no effect, so unbinding twice changes nothing.
    m_keyReactors.erase(action);
    m_cursorTracers.erase(action);
    m_buttonReactors.erase(action);
}

void UserInputImpl::PostAction(unsigned int action)
{
    // Queued without checks; Update looks only for the Quit value.
    m_pendingActions.push_back(action);
}

void UserInputImpl::SetCloseAction(std::function<void()> action)
{
    m_closeAction = std::move(action);
}

void UserInputImpl::OnCloseRequest()
{
    // Out before it runs: a request from inside it, where its question is shown, finds none and
    // ends the loop, and with it the question's.
    if (const auto action = std::exchange(m_closeAction, nullptr))
    {
        action();
    }
    // Set whether or not a close action ran; Update returns false at the next poll that passes the
    // period check.
    m_quit = true;
}

Window::ModeSet* UserInputImpl::CommandModes(InputAction action)
{
    Window::ModeSet* modes = nullptr;
    // Scans every listed command; each action appears once in the list.
    ForEachKeyCommand([action, &modes](InputAction commandAction, auto& command) {
        if (commandAction == action)
        {
            modes = &command.m_modes;
        }
    });
    return modes;
}

ButtonDrag* UserInputImpl::Drag(InputAction action)
{
    switch (action)
    {
    case InputAction::PanDrag: return &m_block.m_panDrag;
    case InputAction::YawDrag: return &m_block.m_yawDrag;
    default: return nullptr;
    }
}

bool UserInputImpl::ToggleDebugPanel()
{
    const auto panel = Vyko::Singleton<Ui::SUiFactory>::Instance()->GetDebugPanel();
    const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    // The bottom-left corner of the drawable area as it is now.
    const auto placeInCorner = [&] {
        // The y position is the drawable height minus the panel height: a drawable 720 high and a
        // panel 200 high give 520.
        panel->SetPosition({0, static_cast<unsigned short>(drawable.m_y - panel->GetSize().m_y)});
    };
    // Only the first toggle places the panel in the corner unconditionally; later toggles keep the
    // user's placement while it stays within reach.
    if (m_firstToggle)
    {
        placeInCorner();
        m_firstToggle = false;
    }
    // Shown again where the user can take hold of it: the drawable area may have shrunk from under
    // the place it was left at.
    const auto show = [&] {
        if (!Ui::IsWithinReach(*panel, drawable))
        {
            placeInCorner();
        }
        panel->Show();
    };
    auto& windows = *Vyko::Singleton<Ui::SWindowManager>::Instance();
    // A panel that the window manager does not hold yet is shown and handed to it with 0; after
    // that, toggles flip its visibility.
    if (windows.HasWindow(panel->GetId()))
    {
        if (panel->IsShown())
        {
            panel->Hide();
        }
        else
        {
            show();
        }
    }
    else
    {
        show();
        windows.Show(panel, 0);
    }
    return false;
}
} // namespace Core
