#pragma once
// Index: registries and queues (fields) · poll (QueryInputEvents, Sort) · dispatch of queued
// input (keys, window events, buttons, text, held) · the walks over reactors · RemoveReactor.
#include "Reactors.h"

#include <bedrock/FrameUtility.h>
#include <portal/InputCollector.h>

#include <SDL2/SDL_events.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace Window
{
class InputCollectorImpl final : public SInputCollector
{
public:
    InputCollectorImpl() = default;
    ~InputCollectorImpl() override = default;

    void QueryInputEvents() override;
    boost::intrusive_ptr<IWindowReactor> CreateWindowReactor(WindowEvent event) override;
    boost::intrusive_ptr<IKeyReactor> CreateKeyReactor(Key key, InputPriority priority) override;
    boost::intrusive_ptr<IButtonReactor> CreateButtonReactor(Button button, InputPriority priority) override;
    boost::intrusive_ptr<ITextReactor> CreateTextReactor() override;
    boost::intrusive_ptr<ICursorTracer> CreateCursorTracer(InputPriority priority) override;
    boost::intrusive_ptr<IModeReactor> CreateModeReactor(Mode mode) override;
    std::uint8_t PushModal() override;
    std::uint8_t PopModal() override;
    void RemoveReactor(std::int64_t id) override;
    void StartTextInput() override;
    void StopTextInput() override;
    ModeSet GetActiveModes() const override { return m_activeModes; }

    // Run by the dispatch reactor: keys, window events, buttons and wheel, text, then held input.
    void DispatchQueuedInput();
    void DispatchHeld();
    void DispatchCursorMotion(const SDL_MouseMotionEvent& motion);

    // A registry keeps each reactor's id beside it, so that removal never touches a reactor that
    // is already half destroyed.
    template <class Reactor>
    struct Entry
    {
        std::int64_t id;
        Reactor* reactor;
    };
    template <class Reactor>
    using ByPriority = std::multimap<InputPriority, Entry<Reactor>>;
    template <class Input, class Reactor>
    using PriorityRegistry = std::map<Input, ByPriority<Reactor>>;
    template <class Input, class Reactor>
    using SequenceRegistry = std::map<Input, std::vector<Entry<Reactor>>>;
    using EventQueue = std::deque<SDL_Event>;

private:
    void StartDispatch();
    void Sort(const SDL_Event& event);
    bool KeepWhileTextInput(const SDL_KeyboardEvent& key) const;

    void DispatchKeys();
    void KeyDown(const SDL_Keysym& keysym);
    void KeyUp(const SDL_Keysym& keysym);
    void DispatchWindowEvents();
    void DispatchButtons();
    void DispatchText();

    void WalkKey(Key key, KeyCallback KeyReactorImpl::*role);
    void WalkButton(Button button, ButtonCallback ButtonReactorImpl::*role);
    void CallModeReactors(Mode mode, ModeCallback ModeReactorImpl::*role);
    // Visits the reactors of one input as they stood when the walk began, skipping those released
    // meanwhile; see the definition.
    template <class Lookup, class Call>
    void Walk(Lookup registered, bool boundToLevel, Call call);

    // Each event leaves its queue just before it is handled; see Drain.
    EventQueue m_keyEvents;
    EventQueue m_textEvents;
    EventQueue m_windowEvents;
    EventQueue m_buttonEvents;
    boost::intrusive_ptr<Common::IFrameReactor> m_dispatchReactor;
    ModeSet m_activeModes;
    std::set<Key> m_pressedKeys;
    std::set<Button> m_pressedButtons;
    bool m_textInputStopped = true;
    PriorityRegistry<Key, KeyReactorImpl> m_keyReactors;
    SequenceRegistry<Mode, ModeReactorImpl> m_modeReactors;
    std::map<std::int64_t, Entry<TextReactorImpl>> m_textReactors;
    PriorityRegistry<Button, ButtonReactorImpl> m_buttonReactors;
    ByPriority<CursorTracerImpl> m_cursorTracers;
    SequenceRegistry<WindowEvent, WindowReactorImpl> m_windowReactors;
    std::uint8_t m_modalLevel = 0;
};
} // namespace Window
