// Bindings on the real input collector, fed through SDL's queue on its dummy video driver.
#include "base/UniversalReactor.h"

#include <bedrock/FrameUtility.h>
#include <bedrock/RuntimeUniqueId.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/SdlEvents.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Window::Mode;
using Binding = boost::intrusive_ptr<Editor::UniversalReactor>;

class UniversalReactorTest : public testing::Test
{
protected:
    static constexpr std::uint64_t PollPeriod = 16666;

    // One dispatch of everything queued so far.
    void Dispatch()
    {
        m_collector->QueryInputEvents();
        m_clock->Advance(PollPeriod);
        m_frames->Tick();
    }
    // Queues one key event in SDL's queue; no reactor sees it until the next Dispatch.
    static void Key(SDL_Keycode key, bool down) { ::Test::SendEvent(::Test::KeyEvent(key, down)); }
    // Sends the same up or down event for each key in list order; an empty list sends nothing,
    // which is how a case asks for no modifiers.
    static void Hold(const std::vector<SDL_Keycode>& keys, bool down)
    {
        for (const auto key : keys)
        {
            Key(key, down);
        }
    }
    // A press and a release of the key while the modifiers are held, each dispatched at once.
    void Stroke(SDL_Keycode key, const std::vector<SDL_Keycode>& modifiers = {})
    {
        // Modifiers go down before the key, so the press is collected while they are already held.
        Hold(modifiers, true);
        Key(key, true);
        Dispatch();
        // The key comes up before the modifiers in the queue, so the release is collected under
        // the same modifiers as the press; releasing the modifiers first would turn the release
        // into one under no modifiers.
        Key(key, false);
        Hold(modifiers, false);
        // The second dispatch also collects the modifier releases, so the next stroke starts with
        // nothing held.
        Dispatch();
    }

    // The returned pointer is the test's reference to the reactor; the NoActionRuns test shows
    // that dropping it stops every action. An empty mode set means no modifier may be held, as the
    // modes cases show.
    Binding Bind(std::optional<Window::Key> key, std::optional<Window::Button> button, Window::ModeSet modes = {})
    {
        return Binding(new Editor::UniversalReactor(key, button, std::move(modes)));
    }
    // An action that notes its name and answers as told.
    Editor::UniversalReactor::Action Record(const std::string& name, bool consume = true)
    {
        // The bool returned is the action's answer to the collector: true keeps the event from
        // later priorities, false lets it go on.
        return [this, name, consume] {
            m_calls.push_back(name);
            return consume;
        };
    }
    // A plain reactor of the collector beside the bindings, noting what it sees.
    boost::intrusive_ptr<Window::IKeyReactor> Observe(Window::Key key, Window::InputPriority priority, const std::string& name)
    {
        // Keeps a plain key reactor beside the binding, so a test can see which priorities an
        // event still reaches; the caller must hold the pointer for as long as it should observe.
        auto reactor = m_collector->CreateKeyReactor(key, priority);
        reactor->SetPressCallback([this, name](Window::ModeSet) {
            m_calls.push_back(name);
            // Never consumes, so an observer never hides the event from anything after it.
            return false;
        });
        return reactor;
    }

    // Shared by every action and observer, so its order is the order in which the collector served
    // them.
    std::vector<std::string> m_calls;

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::SFrameUtility> m_frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Window::SWindowFactory> m_windows =
        ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    ::Test::Registered<Window::SInputCollector> m_collector =
        ::Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
};

struct ModesCase
{
    // Modifiers the binding demands.
    Window::ModeSet bound;
    // Keys held down around the stroke of K.
    std::vector<SDL_Keycode> held;
    // Whether both the press and release actions should run.
    bool fires;
};

TEST_F(UniversalReactorTest, FiresOnlyWhileExactlyTheBoundModifiersAreHeld)
{
    // Held modifiers must match the bound set exactly: an extra Shift blocks a Ctrl binding, Right
    // Ctrl does not stand in for Left Ctrl, and an empty set refuses any held modifier.
    const ModesCase cases[] = {
        {{Mode::LeftControl}, {SDLK_LCTRL}, true},
        {{Mode::LeftControl}, {SDLK_LCTRL, SDLK_LSHIFT}, false},
        {{Mode::LeftControl}, {}, false},
        {{Mode::LeftControl}, {SDLK_RCTRL}, false},
        {{}, {}, true},
        {{}, {SDLK_LSHIFT}, false},
        {{Mode::LeftShift, Mode::LeftControl}, {SDLK_LCTRL, SDLK_LSHIFT}, true},
        {{Mode::LeftShift, Mode::LeftControl}, {SDLK_LSHIFT}, false},
    };
    for (const auto& entry : cases)
    {
        // Each case builds its own binding; the one from the last case is released when its loop
        // pass ends, so it cannot add calls here.
        m_calls.clear();
        const auto binding = Bind(Window::Key::K, std::nullopt, entry.bound);
        binding->SetOnPressed(Record("pressed"));
        binding->SetOnReleased(Record("released"));

        Stroke(SDLK_k, entry.held);

        const std::vector<std::string> fired{"pressed", "released"};
        // Either both actions run or neither does.
        EXPECT_EQ(m_calls, entry.fires ? fired : std::vector<std::string>{})
            << entry.bound.size() << " modes bound, " << entry.held.size() << " keys held";
    }
}

TEST_F(UniversalReactorTest, AKeyAndAButtonBothReachTheActionsOfTheirPressHoldAndRelease)
{
    // Both the key and the button go through the same actions; Shift is pressed once and never
    // released, so it stays held through both halves.
    const auto binding = Bind(Window::Key::E, Window::Button::Right, {Mode::LeftShift});
    binding->SetOnPressed(Record("pressed"));
    binding->SetOnHold(Record("held"));
    binding->SetOnReleased(Record("released"));
    Key(SDLK_LSHIFT, true);

    Key(SDLK_e, true);
    // Two dispatches while E is down and one after it comes up give exactly one press, two holds
    // and one release.
    Dispatch();
    Dispatch();
    Key(SDLK_e, false);
    Dispatch();
    EXPECT_THAT(m_calls, testing::ElementsAre("pressed", "held", "held", "released"));

    m_calls.clear();
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_RIGHT, true));
    Dispatch();
    Dispatch();
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_RIGHT, false));
    Dispatch();
    EXPECT_THAT(m_calls, testing::ElementsAre("pressed", "held", "held", "released"));
}

// The camera input serves after the editor, and the user interface before it.
TEST_F(UniversalReactorTest, TrueKeepsTheEventFromLaterPrioritiesOnlyAndFalseLetsItThrough)
{
    // Fresh binding and observers each pass, so the consuming pass cannot affect the other.
    for (const bool consume : {true, false})
    {
        m_calls.clear();
        const auto binding = Bind(Window::Key::K, std::nullopt);
        binding->SetOnPressed(Record("binding", consume));
        // Priority 100 is served first and 300 last; the binding sits at its own Priority between
        // them.
        const auto interface = Observe(Window::Key::K, 100, "interface");
        // An observer at the binding's own priority, registered after it.
        const auto sameLevel = Observe(Window::Key::K, Editor::UniversalReactor::Priority, "editor");
        const auto camera = Observe(Window::Key::K, 300, "camera");

        Stroke(SDLK_k);

        if (consume)
        {
            // A consumed event still reaches the other reactor at the same priority, which follows
            // the binding, and is kept only from priority 300.
            EXPECT_THAT(m_calls, testing::ElementsAre("interface", "binding", "editor"));
        }
        else
        {
            EXPECT_THAT(m_calls, testing::ElementsAre("interface", "binding", "editor", "camera"));
        }
    }
}

// Shows that muting silences both the key and the button and leaves the event for later reactors.
TEST_F(UniversalReactorTest, AMutedBindingCallsNothingAndLetsTheEventPass)
{
    const auto binding = Bind(Window::Key::K, Window::Button::Left);
    binding->SetOnPressed(Record("binding"));
    binding->SetOnHold(Record("held"));
    const auto camera = Observe(Window::Key::K, 300, "camera");
    // Set directly on the reactor after the actions, so muting does not depend on the order of
    // setup.
    binding->m_muted = true;

    Stroke(SDLK_k);
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
    Dispatch();
    // Only the camera saw the key; the muted binding did not consume it, and the button reached
    // nothing.
    EXPECT_THAT(m_calls, testing::ElementsAre("camera"));

    binding->m_muted = false;
    Stroke(SDLK_k);
    // Unmuted, the binding's press consumes the key, so the camera does not appear a second time.
    EXPECT_THAT(m_calls, testing::ElementsAre("camera", "binding", "held"));
}

TEST_F(UniversalReactorTest, ABindingWithoutKeyOrButtonNeverFires)
{
    // No key and no button: neither keyboard strokes nor mouse clicks reach any action.
    const auto binding = Bind(std::nullopt, std::nullopt);
    binding->SetOnPressed(Record("pressed"));
    binding->SetOnHold(Record("held"));
    binding->SetOnReleased(Record("released"));

    Stroke(SDLK_k);
    Stroke(SDLK_RETURN);
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
    Dispatch();
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
    Dispatch();

    EXPECT_TRUE(m_calls.empty());
}

TEST_F(UniversalReactorTest, NoActionRunsOnceTheLastReferenceIsReleased)
{
    auto binding = Bind(Window::Key::K, Window::Button::Left);
    binding->SetOnPressed(Record("pressed"));
    binding->SetOnReleased(Record("released"));
    // Drops the only reference before any input arrives; the collector does not keep the reactor
    // alive.
    binding.reset();

    Stroke(SDLK_k);
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
    Dispatch();

    EXPECT_TRUE(m_calls.empty());
}

// A stroke ends when its button comes up, whatever modifiers the user has taken up meanwhile;
// a plain release keeps to the bound modifiers.
TEST_F(UniversalReactorTest, ALetGoFollowsAPressItSawWhateverModifiersAreHeldAtTheRelease)
{
    const struct
    {
        // Label printed when a case fails.
        const char* what;
        // True binds the release action with SetOnLetGo, false with SetOnReleased.
        bool letGo;
        // Modifiers held during the button press.
        std::vector<SDL_Keycode> atPress;
        // Modifiers held during the button release.
        std::vector<SDL_Keycode> atRelease;
        // For example, "let go, press not seen": Shift blocks the press, so the let-go has nothing
        // to follow and Shift at release blocks a plain release too; without Shift at release, the
        // same let-go runs.
        std::vector<std::string> expected;
    } cases[] = {
        {"let go, Shift taken up", true, {}, {SDLK_LSHIFT}, {"pressed", "released"}},
        {"let go, Ctrl taken up", true, {}, {SDLK_LCTRL}, {"pressed", "released"}},
        {"let go, press not seen", true, {SDLK_LSHIFT}, {SDLK_LSHIFT}, {}},
        {"let go, press not seen, plain release", true, {SDLK_LSHIFT}, {}, {"released"}},
        {"plain release, Shift taken up", false, {}, {SDLK_LSHIFT}, {"pressed"}},
    };
    for (const auto& c : cases)
    {
        m_calls.clear();
        // Bound with no modes, so any held modifier blocks a press or plain release.
        const auto binding = Bind(std::nullopt, Window::Button::Left);
        binding->SetOnPressed(Record("pressed"));
        if (c.letGo)
        {
            binding->SetOnLetGo(Record("released"));
        }
        else
        {
            binding->SetOnReleased(Record("released"));
        }

        // Press with the first set held, then swap to the second set before the button comes up.
        Hold(c.atPress, true);
        ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
        Dispatch();
        Hold(c.atPress, false);
        Hold(c.atRelease, true);
        ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
        Dispatch();
        Hold(c.atRelease, false);
        // Lifts the release-time modifiers so the next case starts with none held.
        Dispatch();

        EXPECT_EQ(m_calls, c.expected) << c.what;
    }
}

// A tool that lets go of itself from its own binding, as Escape drops the current tool.
TEST_F(UniversalReactorTest, AnActionMayReleaseItsOwnBinding)
{
    // Held in a local that the action captures by reference and resets from inside its own call.
    Binding binding = Bind(Window::Key::Escape, std::nullopt);
    binding->SetOnPressed([this, &binding] {
        m_calls.push_back("pressed");
        // Releases the last reference while the collector is still dispatching to this reactor.
        binding.reset();
        return true;
    });
    const auto camera = Observe(Window::Key::Escape, 300, "camera");

    Stroke(SDLK_ESCAPE);
    // The second stroke finds no binding, so the key reaches the camera; the first was consumed
    // before the reset.
    Stroke(SDLK_ESCAPE);

    EXPECT_EQ(binding, nullptr);
    EXPECT_THAT(m_calls, testing::ElementsAre("pressed", "camera"));
}
} // namespace
