#include "InputCollectorImpl.h"

#include "Keycodes.h"

#include <bedrock/ConfigFile.h>
#include <common/ApplicationErrorException.h>
#include <common/WindowKeys.h>
#include <portal/Utf8ToWide.h>
#include <toolbelt/Singleton.h>

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

namespace Window
{
namespace
{
template <class Reactor>
using Entry = InputCollectorImpl::Entry<Reactor>;

// Registries hold entries directly (sequences) or as map values (priorities, text ids).
template <class Reactor>
const Entry<Reactor>& EntryOf(const Entry<Reactor>& entry)
{
    return entry;
}

template <class MapKey, class Reactor>
const Entry<Reactor>& EntryOf(const std::pair<const MapKey, Entry<Reactor>>& element)
{
    return element.second;
}

template <class Element>
InputPriority PriorityOf(const Element&)
{
    return 0;
}

template <class Reactor>
InputPriority PriorityOf(const std::pair<const InputPriority, Entry<Reactor>>& element)
{
    return element.first;
}

template <class Container>
auto FindReactor(Container* container, std::int64_t id) -> decltype(EntryOf(*container->begin()).reactor)
{
    if (container != nullptr)
    {
        for (const auto& element : *container)
        {
            if (EntryOf(element).id == id)
            {
                return EntryOf(element).reactor;
            }
        }
    }
    return nullptr;
}

template <class Registry, class Input>
typename Registry::mapped_type* RegisteredFor(Registry& registry, Input input)
{
    const auto found = registry.find(input);
    return found == registry.end() ? nullptr : &found->second;
}

template <class Container>
bool EraseFirst(Container& container, std::int64_t id)
{
    const auto found = std::find_if(container.begin(), container.end(), [id](const auto& element) { return EntryOf(element).id == id; });
    if (found == container.end())
    {
        return false;
    }
    container.erase(found);
    return true;
}

template <class Registry>
void EraseFromInputs(Registry& registry, std::int64_t id)
{
    for (auto input = registry.begin(); input != registry.end(); ++input)
    {
        if (EraseFirst(input->second, id))
        {
            if (input->second.empty())
            {
                registry.erase(input);
            }
            return;
        }
    }
}

template <class Reactor, class Registry, class Input>
boost::intrusive_ptr<Reactor> Register(Registry& registry, Input input, boost::intrusive_ptr<Reactor> reactor)
{
    registry[input].push_back({reactor->Id(), reactor.get()});
    return reactor;
}

template <class Reactor, class Registry>
boost::intrusive_ptr<Reactor> RegisterByPriority(Registry& registry, InputPriority priority, boost::intrusive_ptr<Reactor> reactor)
{
    // A multimap inserts after the equal keys already there: equal priorities keep their order of creation.
    registry.emplace(priority, Entry<Reactor>{reactor->Id(), reactor.get()});
    return reactor;
}

// A callback may replace or clear the callbacks of its own reactor while it runs, which destroys
// the stored function object: every call runs on a copy instead.
template <class Callback, class... Arguments>
auto CallCopy(const Callback& callback, Arguments&&... arguments)
{
    const Callback running = callback;
    return running(std::forward<Arguments>(arguments)...);
}

// Hands the queued events out in order of arrival, each taken off the queue just before it is
// handled. A callback may run a modal loop (a click that opens a dialog) whose frames dispatch
// again: those dispatches go on with the rest of this queue, so the release of that click reaches
// its reactors inside the loop instead of after it, and the button does not count as held
// meanwhile.
template <class Handle>
void Drain(InputCollectorImpl::EventQueue& queue, Handle handle)
{
    while (!queue.empty())
    {
        const SDL_Event event = queue.front();
        queue.pop_front();
        handle(event);
    }
}

// Whether the input is down once the events already queued for it have been dispatched.
template <class Input, class Classify>
bool HeldOnceQueueIsDone(const std::set<Input>& held, Input input, const InputCollectorImpl::EventQueue& queue,
                         Classify classify)
{
    bool isHeld = held.count(input) > 0;
    for (const auto& event : queue)
    {
        if (classify(event.key.keysym) != input)
        {
            continue;
        }
        if (event.type == SDL_KEYUP)
        {
            isHeld = false;
        }
        else if (event.key.repeat == 0)
        {
            isHeld = true;
        }
    }
    return isHeld;
}

std::optional<Button> ButtonOf(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return Button::Left;
    case SDL_BUTTON_MIDDLE:
        return Button::Middle;
    case SDL_BUTTON_RIGHT:
        return Button::Right;
    default:
        return std::nullopt;
    }
}

std::optional<WindowEvent> WindowEventOf(const SDL_Event& event)
{
    // SDL turns SIGINT and SIGTERM into SDL_QUIT: ending like a closed window writes the
    // configuration and the log.
    if (event.type == SDL_QUIT)
    {
        return WindowEvent::Close;
    }
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        return WindowEvent::Close;
    case SDL_WINDOWEVENT_MINIMIZED:
        return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_MAXIMIZED:
        return WindowEvent::Maximized;
    default:
        return std::nullopt;
    }
}
} // namespace

// ---- poll

void InputCollectorImpl::QueryInputEvents()
{
    if (!m_dispatchReactor)
    {
        StartDispatch();
    }
    for (;;)
    {
        SDL_Event event{};
        if (SDL_PollEvent(&event) == 0)
        {
            return;
        }
        Sort(event);
    }
}

void InputCollectorImpl::StartDispatch()
{
    auto& frames = *Vyko::Singleton<Common::SFrameUtility>::Instance();
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    auto reactor = frames.CreateReactor(Common::Config::ReadPollPeriod(config));
    reactor->SetCallback([this](std::uint64_t) { DispatchQueuedInput(); });
    m_dispatchReactor = std::move(reactor);
}

void InputCollectorImpl::Sort(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (m_textInputStopped || KeepWhileTextInput(event.key))
        {
            m_keyEvents.push_back(event);
        }
        break;
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
        if (!m_textInputStopped)
        {
            m_textEvents.push_back(event);
        }
        break;
    case SDL_WINDOWEVENT:
    case SDL_QUIT:
        m_windowEvents.push_back(event);
        break;
    case SDL_MOUSEMOTION:
        DispatchCursorMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        m_buttonEvents.push_back(event);
        break;
    default:
        break;
    }
}

// Text input leaves the keys to the edit box, except Backspace. Releases of keys and modifiers
// that are down still count: dropping them would leave Ctrl stuck once text input ends.
bool InputCollectorImpl::KeepWhileTextInput(const SDL_KeyboardEvent& key) const
{
    if (key.repeat == 0 && KeyFromKeycode(key.keysym) == Key::Backspace)
    {
        return true;
    }
    if (key.type != SDL_KEYUP)
    {
        return false;
    }
    if (const auto mode = ModeFromKeycode(key.keysym.sym))
    {
        return HeldOnceQueueIsDone(m_activeModes, *mode, m_keyEvents,
                                   [](const SDL_Keysym& keysym) { return ModeFromKeycode(keysym.sym); });
    }
    const Key pressed = KeyFromKeycode(key.keysym);
    return pressed != Key::Other &&
           HeldOnceQueueIsDone(m_pressedKeys, pressed, m_keyEvents, [](const SDL_Keysym& keysym) {
               return ModeFromKeycode(keysym.sym) ? Key::Other : KeyFromKeycode(keysym);
           });
}

// ---- dispatch

void InputCollectorImpl::DispatchQueuedInput()
{
    DispatchKeys();
    DispatchWindowEvents();
    DispatchButtons();
    DispatchText();
    DispatchHeld();
}

void InputCollectorImpl::DispatchKeys()
{
    Drain(m_keyEvents, [this](const SDL_Event& event) {
        if (event.type == SDL_KEYUP)
        {
            KeyUp(event.key.keysym);
        }
        else if (event.type == SDL_KEYDOWN && event.key.repeat == 0)
        {
            KeyDown(event.key.keysym);
        }
    });
}

void InputCollectorImpl::KeyDown(const SDL_Keysym& keysym)
{
    if (const auto mode = ModeFromKeycode(keysym.sym))
    {
        CallModeReactors(*mode, &ModeReactorImpl::m_pressCallback);
        m_activeModes.insert(*mode);
        return;
    }
    const Key key = KeyFromKeycode(keysym);
    if (key == Key::Other)
    {
        return;
    }
    m_pressedKeys.insert(key);
    WalkKey(key, &KeyReactorImpl::m_pressCallback);
}

void InputCollectorImpl::KeyUp(const SDL_Keysym& keysym)
{
    if (const auto mode = ModeFromKeycode(keysym.sym))
    {
        CallModeReactors(*mode, &ModeReactorImpl::m_releaseCallback);
        m_activeModes.erase(*mode);
        return;
    }
    const Key key = KeyFromKeycode(keysym);
    if (key == Key::Other)
    {
        return;
    }
    m_pressedKeys.erase(key);
    WalkKey(key, &KeyReactorImpl::m_releaseCallback);
}

void InputCollectorImpl::DispatchWindowEvents()
{
    Drain(m_windowEvents, [this](const SDL_Event& event) {
        if (const auto which = WindowEventOf(event))
        {
            Walk([this, which] { return RegisteredFor(m_windowReactors, *which); }, false,
                 [](WindowReactorImpl& reactor) {
                     CallCopy(reactor.m_callback);
                     return false;
                 });
        }
    });
}

void InputCollectorImpl::DispatchButtons()
{
    Drain(m_buttonEvents, [this](const SDL_Event& event) {
        if (event.type == SDL_MOUSEWHEEL)
        {
            if (event.wheel.y != 0)
            {
                WalkButton(event.wheel.y > 0 ? Button::WheelUp : Button::WheelDown, &ButtonReactorImpl::m_pressCallback);
            }
            return;
        }
        const auto button = ButtonOf(event.button.button);
        if (!button)
        {
            return;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN)
        {
            m_pressedButtons.insert(*button);
            WalkButton(*button, &ButtonReactorImpl::m_pressCallback);
        }
        else
        {
            m_pressedButtons.erase(*button);
            WalkButton(*button, &ButtonReactorImpl::m_releaseCallback);
        }
    });
}

void InputCollectorImpl::DispatchText()
{
    if (m_textReactors.empty())
    {
        m_textEvents.clear();
        return;
    }
    Drain(m_textEvents, [this](const SDL_Event& event) {
        if (event.type != SDL_TEXTINPUT)
        {
            return;
        }
        const std::wstring text = Utf8ToWide(std::string(event.text.text, strnlen(event.text.text, sizeof(event.text.text))));
        Walk([this] { return &m_textReactors; }, true, [&text](TextReactorImpl& reactor) {
            CallCopy(reactor.m_callback, text);
            return false;
        });
    });
}

// A hold that is consumed ends the walk of its own button or key only.
void InputCollectorImpl::DispatchHeld()
{
    for (const Button button : std::set<Button>(m_pressedButtons))
    {
        WalkButton(button, &ButtonReactorImpl::m_holdCallback);
    }
    for (const Key key : std::set<Key>(m_pressedKeys))
    {
        WalkKey(key, &KeyReactorImpl::m_holdCallback);
    }
    for (const Mode mode : ModeSet(m_activeModes))
    {
        CallModeReactors(mode, &ModeReactorImpl::m_holdCallback);
    }
}

void InputCollectorImpl::DispatchCursorMotion(const SDL_MouseMotionEvent& motion)
{
    const Vyko::two_dimensional_coordinate<short> position{static_cast<short>(motion.x), static_cast<short>(motion.y)};
    Walk([this] { return &m_cursorTracers; }, false, [this, position](CursorTracerImpl& tracer) {
        tracer.m_lastPosition = position;
        return CallCopy(tracer.m_callback, position, m_activeModes);
    });
}

// ---- walks

void InputCollectorImpl::WalkKey(Key key, KeyCallback KeyReactorImpl::*role)
{
    Walk([this, key] { return RegisteredFor(m_keyReactors, key); }, true,
         [this, role](KeyReactorImpl& reactor) { return CallCopy(reactor.*role, m_activeModes); });
}

void InputCollectorImpl::WalkButton(Button button, ButtonCallback ButtonReactorImpl::*role)
{
    Walk([this, button] { return RegisteredFor(m_buttonReactors, button); }, false,
         [this, role](ButtonReactorImpl& reactor) { return CallCopy(reactor.*role, 1u, m_activeModes); });
}

void InputCollectorImpl::CallModeReactors(Mode mode, ModeCallback ModeReactorImpl::*role)
{
    Walk([this, mode] { return RegisteredFor(m_modeReactors, mode); }, true, [role](ModeReactorImpl& reactor) {
        CallCopy(reactor.*role);
        return false;
    });
}

// Callbacks may release reactors (their own included) and make new ones while the walk runs.
// The walk therefore visits the reactors registered when it began, looks each one up again
// before calling it (one released meanwhile is skipped; one made meanwhile waits for the next
// walk) and holds a reference during the call, so a reactor released by its own callback is
// destroyed only once that callback has returned. Ascending priority; after a callback consumed
// the input, the reactors of that same priority still see it and later ones do not.
template <class Lookup, class Call>
void InputCollectorImpl::Walk(Lookup registered, bool boundToLevel, Call call)
{
    struct Visit
    {
        InputPriority priority;
        std::int64_t id;
    };
    std::vector<Visit> visits;
    if (const auto* reactors = registered())
    {
        for (const auto& element : *reactors)
        {
            visits.push_back({PriorityOf(element), EntryOf(element).id});
        }
    }
    bool consumed = false;
    InputPriority lastPriority = 0;
    for (const auto& visit : visits)
    {
        auto* const reactor = FindReactor(registered(), visit.id);
        if (reactor == nullptr || (boundToLevel && reactor->Level() != m_modalLevel))
        {
            continue;
        }
        if (consumed && visit.priority != lastPriority)
        {
            return;
        }
        const boost::intrusive_ptr<std::remove_pointer_t<decltype(reactor)>> keepAlive(reactor);
        consumed = call(*reactor) || consumed;
        lastPriority = visit.priority;
    }
}

// ---- reactors

boost::intrusive_ptr<IWindowReactor> InputCollectorImpl::CreateWindowReactor(WindowEvent event)
{
    return Register(m_windowReactors, event, boost::intrusive_ptr<WindowReactorImpl>(new WindowReactorImpl(this, m_modalLevel)));
}

boost::intrusive_ptr<IKeyReactor> InputCollectorImpl::CreateKeyReactor(Key key, InputPriority priority)
{
    return RegisterByPriority(m_keyReactors[key], priority, boost::intrusive_ptr<KeyReactorImpl>(new KeyReactorImpl(this, m_modalLevel)));
}

boost::intrusive_ptr<IButtonReactor> InputCollectorImpl::CreateButtonReactor(Button button, InputPriority priority)
{
    return RegisterByPriority(m_buttonReactors[button], priority,
                              boost::intrusive_ptr<ButtonReactorImpl>(new ButtonReactorImpl(this, m_modalLevel)));
}

boost::intrusive_ptr<ITextReactor> InputCollectorImpl::CreateTextReactor()
{
    boost::intrusive_ptr<TextReactorImpl> reactor(new TextReactorImpl(this, m_modalLevel));
    m_textReactors.emplace(reactor->Id(), Entry<TextReactorImpl>{reactor->Id(), reactor.get()});
    return reactor;
}

boost::intrusive_ptr<ICursorTracer> InputCollectorImpl::CreateCursorTracer(InputPriority priority)
{
    return RegisterByPriority(m_cursorTracers, priority, boost::intrusive_ptr<CursorTracerImpl>(new CursorTracerImpl(this, m_modalLevel)));
}

boost::intrusive_ptr<IModeReactor> InputCollectorImpl::CreateModeReactor(Mode mode)
{
    return Register(m_modeReactors, mode, boost::intrusive_ptr<ModeReactorImpl>(new ModeReactorImpl(this, m_modalLevel)));
}

// The six registries are searched one after another on the calling thread. Handing them to
// threads only to wait for all of them cost a thread start per registry and reactor, and a
// thread that could not be started threw out of the releasing destructor.
void InputCollectorImpl::RemoveReactor(std::int64_t id)
{
    EraseFromInputs(m_keyReactors, id);
    EraseFromInputs(m_buttonReactors, id);
    EraseFromInputs(m_modeReactors, id);
    EraseFromInputs(m_windowReactors, id);
    EraseFirst(m_cursorTracers, id);
    m_textReactors.erase(id);
}

// ---- modal level and text input

std::uint8_t InputCollectorImpl::PushModal()
{
    if (m_modalLevel == 255)
    {
        throw Common::ApplicationErrorException("Too many modal windows");
    }
    return ++m_modalLevel;
}

std::uint8_t InputCollectorImpl::PopModal()
{
    if (m_modalLevel > 0)
    {
        --m_modalLevel;
    }
    return m_modalLevel;
}

void InputCollectorImpl::StartTextInput()
{
    SDL_StartTextInput();
    m_textInputStopped = false;
}

void InputCollectorImpl::StopTextInput()
{
    SDL_StopTextInput();
    m_textInputStopped = true;
}
} // namespace Window
