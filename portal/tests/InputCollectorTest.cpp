/*
 * Drives the input collector through SDL's event queue and checks, by the order of names the
 * callbacks record, how a dispatch serves reactors. It covers walks in ascending priority that end
 * after the priority whose callback consumed, modal levels and text input filtering keys and text,
 * presses served before holds, and releases. It also covers dispatches started from inside a
 * callback, reactors released or replaced mid-walk, cursor tracers served at query time, window
 * events, unmapped input, the configured poll rate and the bounds of the modal level. Tests create
 * reactors, keep their pointers alive, push SDL events and call Dispatch.
 */
#include "InputCollectorFixture.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>

namespace
{
using Window::Button;
using Window::Key;
using Window::Mode;
using Window::ModeSet;
using Window::WindowEvent;
using Calls = std::vector<std::string>;

// One reactor to create in a priority case; consumes is what its press callback returns.
struct Walker
{
    Window::InputPriority priority;
    bool consumes;
    std::string name;
};

struct PriorityCase
{
    // Names the instantiated test and is what PrintTo shows for a failing case.
    const char* title;
    std::vector<Walker> walkers; // in order of creation
    // Names of the walkers whose callbacks run, in order, used for both the key walk and the
    // button walk.
    Calls expected;

    friend void PrintTo(const PriorityCase& value, std::ostream* stream) { *stream << value.title; }
};

class PriorityWalk : public InputCollectorTest, public testing::WithParamInterface<PriorityCase>
{
};

TEST_P(PriorityWalk, ServesAscendingPrioritiesAndStopsAfterTheOneThatConsumed)
{
    // The pointers are kept so the reactors stay registered through the dispatch; a released
    // reactor is never called.
    std::vector<boost::intrusive_ptr<Window::IKeyReactor>> keys;
    std::vector<boost::intrusive_ptr<Window::IButtonReactor>> buttons;
    for (const auto& walker : GetParam().walkers)
    {
        keys.push_back(m_collector->CreateKeyReactor(Key::A, walker.priority));
        keys.back()->SetPressCallback(Record("key " + walker.name, walker.consumes));
        buttons.push_back(m_collector->CreateButtonReactor(Button::Left, walker.priority));
        buttons.back()->SetPressCallback(RecordButton("button " + walker.name, walker.consumes));
    }
    KeyDown(SDLK_a);
    ButtonDown(SDL_BUTTON_LEFT);
    // One dispatch serves the A press before the left button press, so every key name comes before
    // every button name.
    Dispatch();

    Calls expected;
    for (const auto& name : GetParam().expected)
    {
        expected.push_back("key " + name);
    }
    for (const auto& name : GetParam().expected)
    {
        // A single press reports a count of 1.
        expected.push_back("button " + name + " x1");
    }
    EXPECT_EQ(m_calls, expected);
}

// "Ascending" creates 300, 100, 200 and is served 100, 200, 300. In the second case 100a consumes,
// yet 100b of the same priority still runs, and the walk stops only before 200. A consuming
// callback at the last priority has nothing left to stop.
INSTANTIATE_TEST_SUITE_P(
    InputCollector, PriorityWalk,
    testing::Values(
        PriorityCase{"Ascending", {{300, false, "300"}, {100, false, "100"}, {200, false, "200"}}, {"100", "200", "300"}},
        PriorityCase{"ConsumedAtOneHundredStillReachesItsEqual",
                     {{200, false, "200"}, {100, true, "100a"}, {100, false, "100b"}},
                     {"100a", "100b"}},
        PriorityCase{"NothingConsumedReachesAll",
                     {{100, false, "100a"}, {100, false, "100b"}, {200, false, "200"}},
                     {"100a", "100b", "200"}},
        PriorityCase{"ConsumedAtTheLastPriorityStopsNothing", {{100, false, "100"}, {200, true, "200"}}, {"100", "200"}},
        PriorityCase{"EqualPrioritiesInOrderOfCreation", {{100, false, "first"}, {100, false, "second"}, {100, false, "third"}},
                     {"first", "second", "third"}}),
    [](const testing::TestParamInfo<PriorityCase>& info) { return info.param.title; });

// silent never had a callback and cleared lost its consuming ones, so neither ends the walk at
// 100, and later at 200 still runs.
TEST_F(InputCollectorTest, NewReactorsConsumeNothing)
{
    const auto silent = m_collector->CreateKeyReactor(Key::A, 100);
    const auto cleared = m_collector->CreateKeyReactor(Key::A, 100);
    cleared->SetPressCallback(Record("replaced", true));
    // Replaces the first callback, so "replaced" is never recorded, even before the clear.
    cleared->SetPressCallback(Record("cleared", true));
    cleared->ClearAllCallbacks();
    const auto later = m_collector->CreateKeyReactor(Key::A, 200);
    later->SetPressCallback(Record("later"));

    KeyDown(SDLK_a);
    Dispatch();

    EXPECT_EQ(m_calls, Calls{"later"});
}

TEST_F(InputCollectorTest, KeyModeAndTextReactorsHearOnlyTheirModalLevelOthersHearAll)
{
    // A level-0 key reactor behind a consuming level-1 one: at level 0 the skipped reactor
    // neither consumes nor ends the walk.
    const auto behind = m_collector->CreateKeyReactor(Key::A, 200);
    behind->SetPressCallback(Record("behind"));
    // PushModal returns the new level; the reactors created below belong to level 1.
    EXPECT_EQ(m_collector->PushModal(), 1);
    const auto key = m_collector->CreateKeyReactor(Key::A, 100);
    key->SetPressCallback(Record("key", true));
    const auto mode = m_collector->CreateModeReactor(Mode::LeftAlt);
    mode->SetPressCallback(RecordEvent("mode"));
    const auto text = m_collector->CreateTextReactor();
    text->SetCallback([this](const std::wstring&) { m_calls.push_back("text"); });
    const auto button = m_collector->CreateButtonReactor(Button::Left, 100);
    button->SetPressCallback(RecordButton("button"));
    // Window, button and cursor reactors are made at level 1 too, yet are heard at level 0 below.
    const auto window = m_collector->CreateWindowReactor(WindowEvent::Close);
    window->SetCallback(RecordEvent("window"));
    const auto cursor = m_collector->CreateCursorTracer(100);
    cursor->SetCallback([this](Vyko::two_dimensional_coordinate<short>, ModeSet) {
        m_calls.push_back("cursor");
        return false;
    });

    // The second dispatch releases everything pressed in the first, so every round starts with
    // nothing held; with press callbacks only, releases record nothing.
    const auto sendEverything = [this] {
        KeyDown(SDLK_a);
        KeyDown(SDLK_LALT);
        WindowSubEvent(SDL_WINDOWEVENT_CLOSE);
        ButtonDown(SDL_BUTTON_LEFT);
        Text("x");
        Motion(1, 2);
        Dispatch();
        KeyUp(SDLK_a);
        KeyUp(SDLK_LALT);
        ButtonUp(SDL_BUTTON_LEFT);
        Dispatch();
    };
    m_collector->StartTextInput();
    // Back at level 0 with text input on.
    EXPECT_EQ(m_collector->PopModal(), 0);
    // While text input is on, only Backspace of the keys gets through, so keys go in a second round.
    sendEverything();
    // The cursor comes first because motion is served when events are queried, before the
    // dispatch; text input drops the keys, and the text reactor belongs to level 1.
    EXPECT_EQ(m_calls, (Calls{"cursor", "window", "button x1"}));

    m_calls.clear();
    m_collector->StopTextInput();
    sendEverything();
    // With text input off, behind at level 0 hears A, although the level-1 key at priority 100
    // would have consumed it.
    EXPECT_EQ(m_calls, (Calls{"cursor", "behind", "window", "button x1"}));

    m_calls.clear();
    EXPECT_EQ(m_collector->PushModal(), 1);
    m_collector->StartTextInput();
    sendEverything();
    // At level 1 with text input on, the text reactor hears "x", after the button, since a
    // dispatch serves text after buttons.
    EXPECT_EQ(m_calls, (Calls{"cursor", "window", "button x1", "text"}));
    m_calls.clear();
    m_collector->StopTextInput();
    sendEverything();
    // At level 1 with text input off, the key and mode reactors hear their presses; behind, at
    // level 0, is not reached.
    EXPECT_EQ(m_calls, (Calls{"cursor", "key", "mode", "window", "button x1"}));
}

TEST_F(InputCollectorTest, OneDispatchServesKeysWindowEventsButtonsTextThenHeldInput)
{
    const auto backspace = m_collector->CreateKeyReactor(Key::Backspace, 100);
    backspace->SetPressCallback(Record("key press"));
    backspace->SetHoldCallback(Record("key hold"));
    const auto button = m_collector->CreateButtonReactor(Button::Right, 100);
    button->SetPressCallback(RecordButton("button press"));
    button->SetHoldCallback(RecordButton("button hold"));
    const auto window = m_collector->CreateWindowReactor(WindowEvent::Minimized);
    window->SetCallback(RecordEvent("window"));
    const auto text = m_collector->CreateTextReactor();
    text->SetCallback([this](const std::wstring& typed) { m_calls.push_back("text " + std::string(typed.begin(), typed.end())); });

    m_collector->StartTextInput();
    Text("a");
    ButtonDown(SDL_BUTTON_RIGHT);
    WindowSubEvent(SDL_WINDOWEVENT_MINIMIZED);
    KeyDown(SDLK_BACKSPACE);
    Dispatch();

    // Queued as text, button, window, key, but served by kind: key presses, window events, button
    // presses, text, then button holds and key holds. A press is already held in its own dispatch,
    // and Backspace is the one key that passes while text input is on.
    EXPECT_EQ(m_calls, (Calls{"key press", "window", "button press x1", "text a", "button hold x1", "key hold"}));
}

TEST_F(InputCollectorTest, HoldCallbacksRunAtEveryDispatchWhileHeldAndRepeatsPressNothing)
{
    const auto key = m_collector->CreateKeyReactor(Key::Down, 100);
    key->SetPressCallback(Record("press"));
    key->SetHoldCallback(Record("hold"));
    key->SetReleaseCallback(Record("release"));

    KeyDown(SDLK_DOWN);
    Dispatch();
    // A repeat (last argument 1) presses nothing; the held key only holds again.
    KeyDown(SDLK_DOWN, 1);
    Dispatch();
    Dispatch();
    KeyUp(SDLK_DOWN);
    Dispatch();

    // Traced: the first dispatch gives press and hold, the second and third hold, and the fourth
    // gives release with no hold.
    EXPECT_EQ(m_calls, (Calls{"press", "hold", "hold", "hold", "release"}));
}

// A press may start a modal loop whose frames dispatch again before the press's own dispatch is
// over. Those dispatches go on with what was queued behind the press, so its release arrives
// inside the loop and nothing counts as held there.
TEST_F(InputCollectorTest, ADispatchFromInsideAPressGoesOnWithTheEventsQueuedBehindIt)
{
    // Builds a press callback that dispatches twice from inside the press, as a modal loop's
    // frames would, then consumes.
    const auto runsALoop = [this](const std::string& input) {
        return [this, input] {
            m_calls.push_back(input + " press");
            Dispatch();
            Dispatch();
            m_calls.push_back(input + " loop over");
            return true;
        };
    };
    const auto left = m_collector->CreateButtonReactor(Button::Left, 100);
    left->SetPressCallback([loop = runsALoop("button")](unsigned int, ModeSet) { return loop(); });
    left->SetHoldCallback(RecordButton("button hold"));
    left->SetReleaseCallback(RecordButton("button release"));
    const auto key = m_collector->CreateKeyReactor(Key::Return, 100);
    key->SetPressCallback([loop = runsALoop("key")](ModeSet) { return loop(); });
    key->SetHoldCallback(Record("key hold"));
    key->SetReleaseCallback(Record("key release"));

    // Queue: Return down and up, left down and up. The outer dispatch presses Return, and its
    // inner dispatch goes on with Return up and left down. The left press's own inner dispatch
    // takes left up. Each release comes before any hold phase, so no hold runs.
    KeyDown(SDLK_RETURN);
    KeyUp(SDLK_RETURN);
    ButtonDown(SDL_BUTTON_LEFT);
    ButtonUp(SDL_BUTTON_LEFT);
    Dispatch();
    // The nested dispatches already emptied the queue, so this one records nothing.
    Dispatch();

    EXPECT_EQ(m_calls, (Calls{"key press", "key release", "button press", "button release x1", "button loop over",
                              "key loop over"}));
}

TEST_F(InputCollectorTest, AConsumedHoldEndsOnlyTheWalkOfItsOwnKey)
{
    const auto first = m_collector->CreateKeyReactor(Key::A, 100);
    // With no press callbacks, holds run in the first dispatch; A 100 consumes, which skips A 200
    // but leaves B's walk alone.
    first->SetHoldCallback(Record("A 100", true));
    const auto second = m_collector->CreateKeyReactor(Key::A, 200);
    second->SetHoldCallback(Record("A 200"));
    const auto other = m_collector->CreateKeyReactor(Key::B, 200);
    other->SetHoldCallback(Record("B 200"));

    KeyDown(SDLK_a);
    KeyDown(SDLK_b);
    Dispatch();

    EXPECT_EQ(m_calls, (Calls{"A 100", "B 200"}));
}

TEST_F(InputCollectorTest, WheelStepsPressOnceAndAreNeverHeld)
{
    std::vector<boost::intrusive_ptr<Window::IButtonReactor>> wheel;
    for (const auto& [button, name] : {std::pair{Button::WheelUp, std::string("up")}, std::pair{Button::WheelDown, std::string("down")}})
    {
        wheel.push_back(m_collector->CreateButtonReactor(button, 100));
        wheel.back()->SetPressCallback(RecordButton(name + " press"));
        wheel.back()->SetReleaseCallback(RecordButton(name + " release"));
        wheel.back()->SetHoldCallback(RecordButton(name + " hold"));
    }

    // Each vertical step presses once with a count of 1 whatever its size, so y = 3 still gives
    // x1; the step with x only reaches neither reactor.
    Wheel(0, 3);
    Wheel(2, 0);
    Wheel(0, -1);
    Dispatch();
    // A second dispatch shows that no release or hold follows a wheel step.
    Dispatch();

    EXPECT_EQ(m_calls, (Calls{"up press x1", "down press x1"}));
}

TEST_F(InputCollectorTest, TextArrivesOnlyWhileTextInputIsOnAndKeysThenOnlyForBackspace)
{
    std::vector<std::wstring> typed;
    const auto text = m_collector->CreateTextReactor();
    text->SetCallback([&typed](const std::wstring& value) { typed.push_back(value); });
    const auto letter = m_collector->CreateKeyReactor(Key::A, 100);
    letter->SetPressCallback(Record("A"));
    const auto backspace = m_collector->CreateKeyReactor(Key::Backspace, 100);
    backspace->SetPressCallback(Record("backspace press"));
    backspace->SetReleaseCallback(Record("backspace release"));

    // Text queued while text input is off never arrives.
    Text("lost");
    Dispatch();
    m_collector->StartTextInput();
    // A pressed while text input is on is never pressed for the collector, so its later release
    // reports nothing either.
    KeyDown(SDLK_a);
    // Arrives decoded from UTF-8 as the wide string expected below.
    Text("\xC3\xA4h");
    KeyDown(SDLK_BACKSPACE);
    // The repeat adds no second press.
    KeyDown(SDLK_BACKSPACE, 1);
    KeyUp(SDLK_BACKSPACE);
    KeyUp(SDLK_a);
    Dispatch();

    EXPECT_EQ(typed, std::vector<std::wstring>{L"\u00E4h"});
    EXPECT_EQ(m_calls, (Calls{"backspace press", "backspace release"}));
}

TEST_F(InputCollectorTest, WithoutTextReactorsTextIsDiscardedUnread)
{
    m_collector->StartTextInput();
    // Empty text cannot be decoded; no reactor means no decoding and no error.
    Text("");
    EXPECT_NO_THROW(Dispatch());

    const auto text = m_collector->CreateTextReactor();
    Text("");
    // Queried and ticked apart: decoding happens in the tick's dispatch, not when events are
    // queried, so only the tick throws.
    m_collector->QueryInputEvents();
    m_time->Advance(defaultPeriod);
    ::Test::ExpectApplicationError([this] { m_frames->Tick(); }, "Failed to decode UTF-8 string: ");
}

TEST_F(InputCollectorTest, CallbacksGetTheModesHeldAtTheirCall)
{
    std::vector<ModeSet> seen;
    const auto key = m_collector->CreateKeyReactor(Key::S, 300);
    key->SetPressCallback([&seen](ModeSet modes) {
        seen.push_back(modes);
        return false;
    });

    // One dispatch walks the queue in order: the first S press sees Shift and Control, and the
    // second, after Shift's release, sees Control alone.
    KeyDown(SDLK_LSHIFT);
    KeyDown(SDLK_LCTRL);
    KeyDown(SDLK_s);
    KeyUp(SDLK_s);
    KeyUp(SDLK_LSHIFT);
    KeyDown(SDLK_s);
    Dispatch();

    EXPECT_EQ(seen, (std::vector<ModeSet>{{Mode::LeftShift, Mode::LeftControl}, {Mode::LeftControl}}));
}

TEST_F(InputCollectorTest, TheActiveModesAreThoseDispatchedDownAtAnyModalLevel)
{
    KeyDown(SDLK_LCTRL);
    KeyDown(SDLK_RSHIFT);
    // Queued presses count as active only once dispatched.
    EXPECT_EQ(m_collector->GetActiveModes(), ModeSet{});
    Dispatch();
    EXPECT_EQ(m_collector->GetActiveModes(), (ModeSet{Mode::LeftControl, Mode::RightShift}));

    // A release heard while a modal window raises the level counts once the window has gone.
    m_collector->PushModal();
    KeyUp(SDLK_LCTRL);
    Dispatch();
    m_collector->PopModal();
    EXPECT_EQ(m_collector->GetActiveModes(), ModeSet{Mode::RightShift});
}

// Releases made while text input is on must still count, whether the press had been dispatched
// before text input started or was still waiting in the collector's queue.
class StuckModifier : public InputCollectorTest, public testing::WithParamInterface<bool>
{
};

TEST_P(StuckModifier, KeysAndModesReleasedDuringTextInputAreReleased)
{
    // true dispatches the presses before text input starts; false only queries them into the
    // collector's queue.
    const bool dispatchBeforeTextInput = GetParam();
    std::vector<ModeSet> seen;
    const auto key = m_collector->CreateKeyReactor(Key::Z, 100);
    key->SetPressCallback([&seen](ModeSet modes) {
        seen.push_back(modes);
        return false;
    });
    const auto held = m_collector->CreateKeyReactor(Key::Left, 100);
    held->SetHoldCallback(Record("Left held"));
    held->SetReleaseCallback(Record("Left released"));
    const auto control = m_collector->CreateModeReactor(Mode::LeftControl);
    control->SetReleaseCallback(RecordEvent("Control released"));

    KeyDown(SDLK_LCTRL);
    KeyDown(SDLK_LEFT);
    if (dispatchBeforeTextInput)
    {
        // Left is pressed here and, with no press callback, already held in this dispatch, which
        // records "Left held".
        Dispatch();
    }
    else
    {
        m_collector->QueryInputEvents();
    }
    m_collector->StartTextInput();
    KeyUp(SDLK_LCTRL);
    KeyUp(SDLK_LEFT);
    // A key that went down during text input was never pressed for the collector.
    KeyDown(SDLK_c);
    KeyUp(SDLK_c);
    // Both releases are served although text input is on; in the queued case Left is released in
    // the dispatch that pressed it, before any hold phase, so no hold is recorded.
    Dispatch();
    const Calls released = dispatchBeforeTextInput ? Calls{"Left held", "Control released", "Left released"}
                                                   : Calls{"Control released", "Left released"};
    EXPECT_EQ(m_calls, released);
    m_collector->StopTextInput();
    m_calls.clear();
    KeyDown(SDLK_z);
    Dispatch();
    Dispatch();

    // Z sees no modes, so Control is not stuck, and no hold of Left follows, so Left is not stuck
    // either.
    EXPECT_EQ(seen, std::vector<ModeSet>{ModeSet{}});
    EXPECT_EQ(m_calls, Calls{});
}

INSTANTIATE_TEST_SUITE_P(InputCollector, StuckModifier, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "PressDispatchedFirst" : "PressStillQueued";
                         });

TEST_F(InputCollectorTest, CallbackReleasingItsOwnReactorAndASiblingSkipsNoOther)
{
    boost::intrusive_ptr<Window::IKeyReactor> first = m_collector->CreateKeyReactor(Key::Q, 100);
    boost::intrusive_ptr<Window::IKeyReactor> second = m_collector->CreateKeyReactor(Key::Q, 100);
    boost::intrusive_ptr<Window::IKeyReactor> third = m_collector->CreateKeyReactor(Key::Q, 200);
    boost::intrusive_ptr<Window::IKeyReactor> added;
    // Captures by reference so the callback can release reactors through the test's own pointers.
    first->SetPressCallback([&](ModeSet) {
        m_calls.push_back("first");
        first.reset();
        second.reset();
        added = m_collector->CreateKeyReactor(Key::Q, 100);
        added->SetPressCallback(Record("added"));
        return false;
    });
    second->SetPressCallback(Record("second"));
    third->SetPressCallback(Record("third"));

    KeyDown(SDLK_q);
    Dispatch();
    // second was released before the walk reached it and is skipped; added, made during the walk,
    // waits for the next press; third still runs.
    EXPECT_EQ(m_calls, (Calls{"first", "third"}));

    m_calls.clear();
    KeyUp(SDLK_q);
    // Q is released and pressed again to give a second press.
    KeyDown(SDLK_q);
    Dispatch();
    EXPECT_EQ(m_calls, (Calls{"added", "third"}));
}

// Each callback goes on using what it captured after it has replaced or cleared itself; the
// captured text is long enough to live on the heap, where a destroyed callback would leave it freed.
TEST_F(InputCollectorTest, CallbackMayReplaceOrClearItsOwnCallbacksWhileItRuns)
{
    const std::string tail(40, '.');
    const auto key = m_collector->CreateKeyReactor(Key::A, 100);
    key->SetPressCallback([this, &key, tail](ModeSet) {
        key->SetPressCallback(Record("key again"));
        m_calls.push_back("key" + tail);
        return false;
    });
    const auto button = m_collector->CreateButtonReactor(Button::Left, 100);
    button->SetPressCallback([this, &button, tail](unsigned int, ModeSet) {
        button->ClearAllCallbacks();
        m_calls.push_back("button" + tail);
        return false;
    });
    const auto mode = m_collector->CreateModeReactor(Mode::LeftAlt);
    mode->SetPressCallback([this, &mode, tail] {
        mode->ClearAllCallbacks();
        m_calls.push_back("mode" + tail);
    });
    const auto window = m_collector->CreateWindowReactor(WindowEvent::Close);
    window->SetCallback([this, &window, tail] {
        window->SetCallback(RecordEvent("window again"));
        m_calls.push_back("window" + tail);
    });
    const auto text = m_collector->CreateTextReactor();
    text->SetCallback([this, &text, tail](const std::wstring&) {
        text->ClearCallback();
        m_calls.push_back("text" + tail);
    });
    const auto cursor = m_collector->CreateCursorTracer(100);
    cursor->SetCallback([this, &cursor, tail](Vyko::two_dimensional_coordinate<short>, ModeSet) {
        cursor->ClearAllCallbacks();
        m_calls.push_back("cursor" + tail);
        return false;
    });

    const auto sendEverything = [this] {
        Motion(1, 1);
        KeyDown(SDLK_a);
        KeyDown(SDLK_LALT);
        WindowSubEvent(SDL_WINDOWEVENT_CLOSE);
        ButtonDown(SDL_BUTTON_LEFT);
        // The keys are queried into the collector before text input starts, so they still count as
        // presses; text input is on only around the text event.
        m_collector->QueryInputEvents();
        m_collector->StartTextInput();
        Text("x");
        m_collector->QueryInputEvents();
        m_collector->StopTextInput();
        Dispatch();
        KeyUp(SDLK_a);
        KeyUp(SDLK_LALT);
        ButtonUp(SDL_BUTTON_LEFT);
        Dispatch();
    };
    sendEverything();
    EXPECT_EQ(m_calls, (Calls{"cursor" + tail, "key" + tail, "mode" + tail, "window" + tail, "button" + tail, "text" + tail}));

    m_calls.clear();
    sendEverything();
    // Replaced callbacks run in the second round, and cleared ones stay silent.
    EXPECT_EQ(m_calls, (Calls{"key again", "window again"}));
}

TEST_F(InputCollectorTest, ReleasedReactorsAreNeverCalledAgain)
{
    auto cursor = m_collector->CreateCursorTracer(100);
    cursor->SetCallback([this](Vyko::two_dimensional_coordinate<short>, ModeSet) {
        m_calls.push_back("cursor");
        return false;
    });
    auto window = m_collector->CreateWindowReactor(WindowEvent::Close);
    window->SetCallback(RecordEvent("window"));
    auto mode = m_collector->CreateModeReactor(Mode::RightShift);
    mode->SetPressCallback(RecordEvent("mode"));
    auto text = m_collector->CreateTextReactor();
    text->SetCallback([this](const std::wstring&) { m_calls.push_back("text"); });
    auto button = m_collector->CreateButtonReactor(Button::Middle, 100);
    button->SetPressCallback(RecordButton("button"));
    // Releasing one reactor leaves the others of its kind in place.
    const auto keptText = m_collector->CreateTextReactor();

    cursor.reset();
    window.reset();
    mode.reset();
    text.reset();
    button.reset();
    // An id that no reactor has is ignored without an error.
    m_collector->RemoveReactor(987654321);
    // Text input is on so that "t" is queued; the released text reactor gets nothing, and keptText
    // has no callback to record with.
    m_collector->StartTextInput();
    Motion(3, 4);
    WindowSubEvent(SDL_WINDOWEVENT_CLOSE);
    ButtonDown(SDL_BUTTON_MIDDLE);
    Text("t");
    Dispatch();
    m_collector->StopTextInput();
    // Pressed after text input stops, where a mode key is heard again.
    KeyDown(SDLK_RSHIFT);
    Dispatch();

    EXPECT_EQ(m_calls, Calls{});
}

TEST_F(InputCollectorTest, CursorMotionReachesTracersAtOnceUntilConsumed)
{
    const auto first = m_collector->CreateCursorTracer(100);
    // first consumes every motion at priority 100.
    first->SetCallback([](Vyko::two_dimensional_coordinate<short>, ModeSet) { return true; });
    const auto equal = m_collector->CreateCursorTracer(100);
    const auto later = m_collector->CreateCursorTracer(200);
    // A tracer starts at {0,0}.
    EXPECT_EQ(later->GetLastPosition(), (Vyko::two_dimensional_coordinate<short>{0, 0}));

    Motion(120, 45);
    // Tracers are served during QueryInputEvents itself, with no tick needed.
    m_collector->QueryInputEvents();

    EXPECT_EQ(first->GetLastPosition(), (Vyko::two_dimensional_coordinate<short>{120, 45}));
    // equal, at the consuming tracer's priority, still gets the position although it has no
    // callback; later, at 200, does not.
    EXPECT_EQ(equal->GetLastPosition(), (Vyko::two_dimensional_coordinate<short>{120, 45}));
    EXPECT_EQ(later->GetLastPosition(), (Vyko::two_dimensional_coordinate<short>{0, 0}));

    first->ClearAllCallbacks();
    Motion(-5, 70000);
    m_collector->QueryInputEvents();
    // With first no longer consuming, the motion reaches later; 70000 does not fit a short and
    // wraps to 70000 − 65536 = 4464.
    EXPECT_EQ(later->GetLastPosition(), (Vyko::two_dimensional_coordinate<short>{-5, static_cast<short>(70000 - 65536)}));
}

TEST_F(InputCollectorTest, WindowEventsReachTheirReactorsAndQuitCountsAsClose)
{
    std::vector<boost::intrusive_ptr<Window::IWindowReactor>> reactors;
    for (const auto& [event, name] : {std::pair{WindowEvent::Close, "close"}, std::pair{WindowEvent::Minimized, "minimized"},
                                      std::pair{WindowEvent::Maximized, "maximized"}, std::pair{WindowEvent::Close, "close too"}})
    {
        reactors.push_back(m_collector->CreateWindowReactor(event));
        reactors.back()->SetCallback(RecordEvent(name));
    }

    WindowSubEvent(SDL_WINDOWEVENT_MAXIMIZED);
    // Moved and resized events have no reactor here and record nothing.
    WindowSubEvent(SDL_WINDOWEVENT_MOVED);
    WindowSubEvent(SDL_WINDOWEVENT_RESIZED);
    WindowSubEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_QUIT counts as a close and reaches both close reactors in order of creation.
    Push(quit);
    Dispatch();

    // Window events are served in queue order.
    EXPECT_EQ(m_calls, (Calls{"maximized", "minimized", "close", "close too"}));
}

TEST_F(InputCollectorTest, InputWithoutANumberReachesNoReactor)
{
    const auto other = m_collector->CreateKeyReactor(Key::Other, 100);
    other->SetPressCallback(Record("other"));
    const auto extra = m_collector->CreateButtonReactor(static_cast<Button>(5), 100);
    extra->SetPressCallback(RecordButton("extra"));

    // None of these keys or buttons maps to Key::Other or to button 5, so nothing is called.
    KeyDown(SDLK_SPACE);
    KeyDown(SDLK_INSERT);
    KeyDown(SDLK_LGUI);
    ButtonDown(SDL_BUTTON_X1);
    ButtonDown(SDL_BUTTON_X2);
    Dispatch();

    EXPECT_EQ(m_calls, Calls{});
}

struct PollRateCase
{
    const char* name;
    const char* stored; // nothing stored: the default
    // Expected wait for a dispatch: 1,000,000 divided by the stored rate, rounded down (1000 gives
    // 1000, 3 gives 333333); 16666, which a rate of 60 gives, when nothing valid is stored.
    std::uint64_t period;
};

class PollRate : public InputCollectorTest, public testing::WithParamInterface<PollRateCase>
{
};

// The rate stored under "Window/Input/PollRate" sets how long queued input waits for its dispatch.
TEST_P(PollRate, DispatchComesOncePerPeriod)
{
    if (GetParam().stored != nullptr)
    {
        m_config->Set("Window/Input/PollRate", GetParam().stored);
    }
    const auto key = m_collector->CreateKeyReactor(Key::P, 100);
    key->SetPressCallback(Record("press"));
    key->SetReleaseCallback(Record("release"));
    // The period is counted from the tick after the long wait: one tick short of it dispatches
    // nothing, and the tick at it serves the press.
    Dispatch();
    m_time->Advance(1000000);
    m_frames->Tick();

    KeyDown(SDLK_p);
    m_collector->QueryInputEvents();
    m_time->Advance(GetParam().period - 1);
    m_frames->Tick();
    EXPECT_EQ(m_calls, Calls{});
    m_time->Advance(1);
    m_frames->Tick();
    EXPECT_EQ(m_calls, Calls{"press"});
    // The key is in the configuration afterwards, whether the test stored it or not.
    EXPECT_EQ(m_config->Values().count("Window/Input/PollRate"), 1u);
}

// Rates of 0, negative ones and those above 1,000,000 fall back to the default period.
INSTANTIATE_TEST_SUITE_P(InputCollector, PollRate,
                         testing::Values(PollRateCase{"Default", nullptr, 16666}, PollRateCase{"Thousand", "1000", 1000},
                                         PollRateCase{"Three", "3", 333333}, PollRateCase{"Zero", "0", 16666},
                                         PollRateCase{"Negative", "-5", 16666}, PollRateCase{"AboveAMillion", "1000001", 16666},
                                         PollRateCase{"AMillion", "1000000", 1}),
                         [](const testing::TestParamInfo<PollRateCase>& info) { return info.param.name; });

TEST_F(InputCollectorTest, ModalLevelStaysBetweenZeroAnd255)
{
    // Popping at level 0 leaves the level at 0.
    EXPECT_EQ(m_collector->PopModal(), 0);
    for (int level = 1; level <= 255; ++level)
    {
        ASSERT_EQ(m_collector->PushModal(), level);
    }
    ::Test::ExpectApplicationError([this] { m_collector->PushModal(); }, "Too many modal windows");
    // The refused push left the level at 255, so one pop gives 254.
    EXPECT_EQ(m_collector->PopModal(), 254);
}
} // namespace
