/*
 * Tests the user input service wired to the real input collector, frame utility and runtime ids,
 * with faked settings, clock, renderer and user interface. Tests push SDL events with Send, Press
 * and Release. Dispatch drains them through the collector, ticks a frame and moves the fake clock
 * one default period, and Update then polls and returns false once quitting is due. Settings and
 * totem values are read when Start makes the service, so each test writes them before Start.
 * Parameterised suites cover poll rates, ending events, default bindings, look sensitivity, bound
 * commands and the ground angle under the cursor.
 */
#include "camera/LookAndDrag.h"
#include "camera/UserInputImpl.h"

#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/FakeUserInterface.h>
#include <testsupport/Registered.h>
#include <testsupport/SdlEvents.h>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
using Core::InputAction;
using Window::Mode;
using Vector3 = Vyko::three_dimensional_coordinate<float>;

// The fake clock counts microseconds: the cases below give "60" a period of 16'666, "100" one of
// 10'000 and "1000000" one of 1. 16'666 is also the period for rejected settings.
constexpr std::uint64_t DefaultPeriod = 16'666;
// Every test polls once with this speed factor before it sends input.
constexpr float Speed = 2.0f;
// Single-precision value of pi used for the angle expectations, which EXPECT_FLOAT_EQ compares
// within a few ULPs.
constexpr float Pi = 3.1415927f;

// Type and state are set to agree; the cursor position is left at zero, since the tests set
// positions through the fake cursor.
SDL_Event ButtonEvent(std::uint8_t button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event WheelEvent(int amount)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Only the sign counts for zooming, as the wheel test shows.
    event.wheel.y = amount;
    return event;
}

SDL_Event MotionEvent(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The user input service with the real input collector fed by injected SDL events, the real
// frame utility on a hand-moved clock, and fakes of the renderer and the user interface.
class UserInput : public testing::Test
{
protected:
    // Settings are read when the service is made, so each test makes it when they are in place.
    void Start()
    {
        // The optional lets each test choose when the service is made, after its config->Set and
        // totem writes.
        m_input.emplace(::Test::Registered<Core::SUserInput, Core::UserInputImpl>::Adopt(Core::ManufactureUserInput()));
    }

    void StartPolledAtSpeed()
    {
        Start();
        // Two default periods pass before the first poll, which the service takes as speed 2.
        // Every movement checked below is scaled by Speed.
        time->Advance(static_cast<std::uint64_t>(Speed) * DefaultPeriod);
        ASSERT_TRUE(Input().Update());
    }

    Core::SUserInput& Input() { return *m_input->get(); }
    // The binding of mouse buttons is the host's own, outside the service's interface.
    Core::UserInputImpl& Impl() { return *m_input->get(); }

    static void Send(SDL_Event event) { ::Test::SendEvent(event); }
    void Press(SDL_Keycode key) { Send(::Test::KeyEvent(key, true)); }
    void Release(SDL_Keycode key) { Send(::Test::KeyEvent(key, false)); }

    // Hands the queued input out, as one frame and one poll period would.
    void Dispatch()
    {
        // The order matters: events reach their reactors first, then a frame tick runs held keys,
        // and the clock step makes the next Update a due poll.
        collector->QueryInputEvents();
        frames->Tick();
        time->Advance(DefaultPeriod);
    }
    void Tap(SDL_Keycode key)
    {
        Press(key);
        Dispatch();
        Release(key);
        Dispatch();
    }
    // Cursor motion reaches its tracers while the events are drained, without a dispatch.
    void MoveCursor(int x, int y)
    {
        Send(MotionEvent(x, y));
        // Nothing ticks and the clock does not move, so in SweepCursor only the pause separates
        // the two motions.
        collector->QueryInputEvents();
    }
    // Two motions the pause apart: from (100, 100) by 10 to the right and 20 down.
    void SweepCursor(std::uint64_t pause)
    {
        MoveCursor(100, 100);
        // The pause decides whether mouse look acts: 10'000 turns, while 25'001 in the AfterAPause
        // case does nothing.
        time->Advance(pause);
        MoveCursor(110, 120);
    }

    // The totem carries the values shared with the rest of the program: DrawableSize,
    // LightAttached, RecallPosition and LookSensitivity.
    Common::SMessageTotem& Totem() { return *Vyko::Singleton<Common::SMessageTotem>::Instance(); }
    ::Test::FakeCamera& Camera() { return *prism->Studio().Camera(); }
    ::Test::FakeRootPositioner& Root() { return Camera().m_positioner->m_root; }
    ::Test::FakeAperturePositioner& Aperture() { return Camera().m_positioner->m_aperture; }
    ::Test::FakeSun& Sun() { return *prism->Studio().Sun(); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> time;
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Common::SFrameUtility> frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Window::SWindowFactory> windowFactory =
        ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    ::Test::Registered<Window::SInputCollector> collector =
        ::Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> prism;
    ::Test::Registered<Ui::SUiFactory, ::Test::FakeUiFactory> uiFactory;
    ::Test::Registered<Ui::SWindowManager, ::Test::FakeWindowManager> windows;
    ::Test::Registered<Ui::SCursor, ::Test::FakeCursor> cursor;

private:
    // Empty until Start, so the service is made only after the test's settings are in place.
    std::optional<::Test::Registered<Core::SUserInput, Core::UserInputImpl>> m_input;
};

// -- Polling and quitting ---------------------------------------------------------------------

struct PollRate
{
    const char* setting;
    std::uint64_t period;
};

// Gives gtest a readable name for the parameter in failure output.
void PrintTo(const PollRate& rate, std::ostream* stream)
{
    *stream << '"' << rate.setting << '"';
}

class UserInputPollRate : public UserInput, public testing::WithParamInterface<PollRate>
{
};

// Posting action 7 does not end the service. After action 0 is posted, a poll one microsecond
// before the period is not yet due and still returns true, and the microsecond that completes the
// period makes it return false.
TEST_P(UserInputPollRate, PollsOncePerPeriodAndQuitsAtTheFirstPollAfterQuitIsPosted)
{
    config->Set("Window/Input/PollRate", GetParam().setting);
    Start();
    Input().PostAction(7);
    time->Advance(GetParam().period);
    ASSERT_TRUE(Input().Update());

    Input().PostAction(0);
    time->Advance(GetParam().period - 1);
    EXPECT_TRUE(Input().Update());
    time->Advance(1);
    EXPECT_FALSE(Input().Update());
}

// The last three settings, zero, negative and above 1000000, fall back to the default period.
INSTANTIATE_TEST_SUITE_P(Rates, UserInputPollRate,
                         testing::Values(PollRate{"60", 16'666}, PollRate{"100", 10'000}, PollRate{"1000000", 1},
                                         PollRate{"0", 16'666}, PollRate{"-5", 16'666},
                                         PollRate{"1000001", 16'666}));

struct EndingEvent
{
    const char* label;
    SDL_Event event;
};

void PrintTo(const EndingEvent& ending, std::ostream* stream)
{
    *stream << ending.label;
}

SDL_Event WindowClose()
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    return event;
}

SDL_Event ProcessQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

class UserInputEnding : public UserInput, public testing::WithParamInterface<EndingEvent>
{
};

TEST_P(UserInputEnding, ClosingTheWindowQuitsAtTheNextPoll)
{
    Start();
    Send(GetParam().event);
    // Dispatch moves the clock a full period, so the following Update is a due poll.
    Dispatch();

    EXPECT_FALSE(Input().Update());
}

INSTANTIATE_TEST_SUITE_P(Events, UserInputEnding,
                         testing::Values(EndingEvent{"WindowClose", WindowClose()},
                                         EndingEvent{"TerminationSignal", ProcessQuit()}),
                         [](const testing::TestParamInfo<EndingEvent>& info) { return info.param.label; });

// -- Default bindings -------------------------------------------------------------------------

struct ArrowKey
{
    const char* label;
    SDL_Keycode key;
    float right;
    float up;
};

void PrintTo(const ArrowKey& arrow, std::ostream* stream)
{
    *stream << arrow.label;
}

class UserInputArrow : public UserInput, public testing::WithParamInterface<ArrowKey>
{
};

TEST_P(UserInputArrow, HeldArrowKeyMovesTheRootOnEveryDispatch)
{
    StartPolledAtSpeed();

    Press(GetParam().key);
    Dispatch();
    Dispatch();
    Dispatch();
    Release(GetParam().key);
    Dispatch();
    Dispatch();

    // The press itself, then one hold in each of the three dispatches.
    constexpr float moves = 4.0f;
    // For Left: 4 × -1 × 0.5 × 2 = -4. The two dispatches after the release add nothing.
    EXPECT_FLOAT_EQ(Root().m_movedRight, moves * GetParam().right * 0.5f * Speed);
    EXPECT_FLOAT_EQ(Root().m_movedUp, moves * GetParam().up * 0.5f * Speed);
}

INSTANTIATE_TEST_SUITE_P(Keys, UserInputArrow,
                         testing::Values(ArrowKey{"Left", SDLK_LEFT, -1, 0}, ArrowKey{"Right", SDLK_RIGHT, 1, 0},
                                         ArrowKey{"Up", SDLK_UP, 0, 1}, ArrowKey{"Down", SDLK_DOWN, 0, -1}),
                         [](const testing::TestParamInfo<ArrowKey>& info) { return info.param.label; });

TEST_F(UserInput, BackQuoteTogglesTheDebugPanelOncePerPressAndPlacesItBottomLeftFirst)
{
    // Written before Start so the first placement sees an 800 × 600 area; the panel's y is the
    // height minus 120.
    Totem().DrawableSize.Write({800, 600});
    StartPolledAtSpeed();
    auto& panel = *uiFactory->m_panel;

    // The key stays down through three dispatches, yet the panel is shown once: it toggles on the
    // press, not on the hold.
    Press(SDLK_BACKQUOTE);
    Dispatch();
    Dispatch();
    Dispatch();

    EXPECT_TRUE(panel.m_shown);
    ASSERT_TRUE(windows->HasWindow(panel.m_id));
    EXPECT_EQ(windows->m_windows.at(panel.m_id).layer, 0);
    EXPECT_EQ(panel.m_position, (Vyko::two_dimensional_coordinate<unsigned short>{0, 600 - 120}));

    Release(SDLK_BACKQUOTE);
    Dispatch();
    Tap(SDLK_BACKQUOTE);
    EXPECT_FALSE(panel.m_shown);
    Tap(SDLK_BACKQUOTE);
    EXPECT_TRUE(panel.m_shown);
    // Only the first showing places the panel; later showings keep its position unless it is out
    // of reach.
    EXPECT_EQ(panel.m_placements, 1);
}

// Shown again, a panel the user could not take hold of (the drawable area shrank from under it)
// goes back to the bottom-left corner; one left partly off the edge but within reach stays.
TEST_F(UserInput, BackQuoteShowsThePanelAgainWithinReach)
{
    Totem().DrawableSize.Write({800, 600});
    StartPolledAtSpeed();
    auto& panel = *uiFactory->m_panel;
    Tap(SDLK_BACKQUOTE);
    Tap(SDLK_BACKQUOTE);
    ASSERT_FALSE(panel.m_shown);

    // -200 wraps to 65336 in an unsigned short, which the service reads as lying partly off the
    // left edge.
    const Vyko::two_dimensional_coordinate<unsigned short> leftPartlyOff{static_cast<unsigned short>(-200), 100};
    panel.m_position = leftPartlyOff;
    Tap(SDLK_BACKQUOTE);
    EXPECT_TRUE(panel.m_shown);
    EXPECT_EQ(panel.m_position, leftPartlyOff);

    Tap(SDLK_BACKQUOTE);
    Totem().DrawableSize.Write({400, 300});
    // An x of 500 lies beyond the new 400-wide area, so the panel returns to {0, 300 - 120}.
    panel.m_position = {500, 100};
    Tap(SDLK_BACKQUOTE);
    EXPECT_TRUE(panel.m_shown);
    EXPECT_EQ(panel.m_position, (Vyko::two_dimensional_coordinate<unsigned short>{0, 300 - 120}));
}

TEST_F(UserInput, WheelZoomsTheApertureOneStepPerEvent)
{
    StartPolledAtSpeed();

    Send(WheelEvent(3));
    Dispatch();
    EXPECT_FLOAT_EQ(Aperture().m_movedForward, 7.5f * Speed);

    Send(WheelEvent(-1));
    Send(WheelEvent(-1));
    Dispatch();
    // The two events take the total from 15 to -15, one step of 15 each: a wheel event moves one
    // step whatever its amount.
    EXPECT_FLOAT_EQ(Aperture().m_movedForward, -7.5f * Speed);
}

struct PanProjection
{
    Vulkan::ProjectionMode mode;
    float depth;
};

void PrintTo(const PanProjection& projection, std::ostream* stream)
{
    *stream << (projection.mode == Vulkan::ProjectionMode::Perspective ? "perspective" : "orthographic");
}

class UserInputPan : public UserInput, public testing::WithParamInterface<PanProjection>
{
};

TEST_P(UserInputPan, LeftButtonDragKeepsTheGrabbedPointUnderTheCursor)
{
    StartPolledAtSpeed();
    Camera().m_mode = GetParam().mode;
    // The recorded depths show where the grab is unprojected: at the near plane (3) in perspective
    // and at 0 in orthographic mode.
    Camera().m_perspective.m_near = 3.0f;
    std::vector<float> depths;
    Camera().m_unproject = [&depths](const Vector3& point) {
        depths.push_back(point.m_z);
        return point;
    };
    cursor->m_normalizedPosition = {0.5f, 0.5f};

    Send(ButtonEvent(SDL_BUTTON_LEFT, true));
    Dispatch();
    cursor->m_normalizedPosition = {0.75f, 0.25f};
    Dispatch();
    Send(ButtonEvent(SDL_BUTTON_LEFT, false));
    Dispatch();
    cursor->m_normalizedPosition = {0.0f, 0.0f};
    Dispatch();

    // The identity unprojection makes world and cursor coordinates equal, so the root moves
    // against the drag: from (0.5, 0.5) to (0.75, 0.25) gives right -0.25 and up +0.25. The motion
    // after the release adds nothing.
    EXPECT_FLOAT_EQ(Root().m_movedRight, 0.5f - 0.75f);
    EXPECT_FLOAT_EQ(Root().m_movedUp, 0.5f - 0.25f);
    EXPECT_THAT(depths, testing::Each(GetParam().depth));
}

INSTANTIATE_TEST_SUITE_P(Projections, UserInputPan,
                         testing::Values(PanProjection{Vulkan::ProjectionMode::Perspective, 3.0f},
                                         PanProjection{Vulkan::ProjectionMode::Orthographic, 0.0f}));

struct SunFollowing
{
    const char* label;
    bool lightAttached;
    float pitchBefore;
    float pitchAfter;
    float sunX;
    float sunY;
};

void PrintTo(const SunFollowing& sun, std::ostream* stream)
{
    *stream << sun.label;
}

class UserInputSun : public UserInput, public testing::WithParamInterface<SunFollowing>
{
};

// Left Alt with the mouse turns the root; the sun follows only a light that is attached, and only
// by the angles the root really turned.
TEST_P(UserInputSun, MouseLookTurnsTheRootAndTheSunOnlyAsFarAsTheRootTurned)
{
    Totem().LightAttached.Write(GetParam().lightAttached);
    StartPolledAtSpeed();
    Root().m_pitch = GetParam().pitchBefore;
    Press(SDLK_LALT);
    Dispatch();

    SweepCursor(10'000);

    // SweepCursor moves 10 right and 20 down, giving a yaw of 10 × 0.0015 and a pitch of 20 ×
    // 0.0015. At the pitch limit the pitch stays put, and the sun's X rotation stays 0 with it.
    EXPECT_FLOAT_EQ(Root().m_pitch, GetParam().pitchAfter);
    EXPECT_FLOAT_EQ(Root().m_yaw, 10 * 0.0015f);
    EXPECT_FLOAT_EQ(Sun().m_rotationX, GetParam().sunX);
    EXPECT_FLOAT_EQ(Sun().m_rotationY, GetParam().sunY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserInputSun,
    testing::Values(SunFollowing{"LightAttached", true, 0.0f, 20 * 0.0015f, 20 * 0.0015f, 10 * 0.0015f},
                    SunFollowing{"LightDetached", false, 0.0f, 20 * 0.0015f, 0.0f, 0.0f},
                    SunFollowing{"PitchAtItsLimit", true, ::Test::FakeRootPositioner::PitchLimit,
                                 ::Test::FakeRootPositioner::PitchLimit, 0.0f, 10 * 0.0015f}),
    [](const testing::TestParamInfo<SunFollowing>& info) { return info.param.label; });

TEST_F(UserInput, ApertureLookTurnsTheApertureAgainstTheMotionUnderItsOwnModes)
{
    StartPolledAtSpeed();
    // Aperture look turns by 0.0005 per pixel with the sign opposite to the motion, and the root
    // is not turned.
    Input().BindCursor(InputAction::ApertureLook, {Mode::LeftControl});
    Press(SDLK_LCTRL);
    Dispatch();

    SweepCursor(10'000);

    EXPECT_FLOAT_EQ(Aperture().m_yaw, -10 * 0.0005f);
    EXPECT_FLOAT_EQ(Aperture().m_pitch, -20 * 0.0005f);
    EXPECT_EQ(Root().m_yaw, 0.0f);
}

TEST_F(UserInput, QuitKeyConsumesItsPressAndEndsAtTheNextPoll)
{
    StartPolledAtSpeed();
    Input().BindKey(InputAction::Quit, Window::Key::Escape, {});
    bool laterSawIt = false;
    // A second reactor on Escape, made with 400 as its second argument. Its callback never running
    // shows that the quit binding consumed the press.
    const auto later = collector->CreateKeyReactor(Window::Key::Escape, 400);
    later->SetPressCallback([&laterSawIt](Window::ModeSet) {
        laterSawIt = true;
        return false;
    });

    Press(SDLK_ESCAPE);
    Dispatch();

    EXPECT_FALSE(laterSawIt);
    EXPECT_FALSE(Input().Update());
}

struct LookThatDoesNothing
{
    const char* label;
    std::vector<SDL_Keycode> modifiers;
    std::uint64_t pause;
};

void PrintTo(const LookThatDoesNothing& look, std::ostream* stream)
{
    *stream << look.label;
}

class UserInputNoLook : public UserInput, public testing::WithParamInterface<LookThatDoesNothing>
{
};

TEST_P(UserInputNoLook, MotionOnlyRecordsTheCursor)
{
    StartPolledAtSpeed();
    for (const SDL_Keycode modifier : GetParam().modifiers)
    {
        Press(modifier);
    }
    Dispatch();

    SweepCursor(GetParam().pause);

    EXPECT_EQ(Root().m_pitch, 0.0f);
    EXPECT_EQ(Root().m_yaw, 0.0f);
}

// Each case sweeps the cursor without turning anything: no Alt, Left Alt together with Left Shift,
// Right Alt, or Left Alt with a pause of 25'001 between the motions.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserInputNoLook,
    testing::Values(LookThatDoesNothing{"WithoutLeftAlt", {}, 10'000},
                    LookThatDoesNothing{"LeftAltWithLeftShift", {SDLK_LALT, SDLK_LSHIFT}, 10'000},
                    LookThatDoesNothing{"RightAlt", {SDLK_RALT}, 10'000},
                    LookThatDoesNothing{"AfterAPause", {SDLK_LALT}, 25'001}),
    [](const testing::TestParamInfo<LookThatDoesNothing>& info) { return info.param.label; });

// -- Look sensitivity -------------------------------------------------------------------------

struct Sensitivity
{
    const char* label;
    const char* sensitivity;
    const char* inverted;
    float vertical;
    float horizontal;
};

void PrintTo(const Sensitivity& sensitivity, std::ostream* stream)
{
    *stream << sensitivity.label;
}

class UserInputSensitivity : public UserInput, public testing::WithParamInterface<Sensitivity>
{
};

TEST_P(UserInputSensitivity, SensitivityIsClampedPerAxisAndPublishedInTheTotem)
{
    config->Set("Mouse/LookSensitivity", GetParam().sensitivity);
    config->Set("Mouse/InvertedVertical", GetParam().inverted);
    Start();
    // The totem is read after one frame tick.
    frames->Tick();

    const auto factors = Totem().LookSensitivity.Read();
    EXPECT_FLOAT_EQ(factors.vertical, GetParam().vertical);
    EXPECT_FLOAT_EQ(factors.horizontal, GetParam().horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UserInputSensitivity,
    testing::Values(Sensitivity{"Default", "{2500,2500}", "0", 1.0f, 1.0f},
                    Sensitivity{"Clamped", "{50,20000}", "0", 4.0f, 0.04f},
                    Sensitivity{"Inverted", "{5000,1250}", "1", -0.5f, 2.0f},
                    Sensitivity{"NegativeIsNotInverted", "{2500,2500}", "-1", 1.0f, 1.0f}),
    [](const testing::TestParamInfo<Sensitivity>& info) { return info.param.label; });

TEST_F(UserInput, UnreadableSensitivityStopsTheService)
{
    config->Set("Mouse/LookSensitivity", "{fast}");

    ::Test::ExpectApplicationError([] { delete Core::ManufactureUserInput(); },
                                   "Failed to read configuration key: Mouse/LookSensitivity.");
}

// -- Bindings and commands --------------------------------------------------------------------

TEST_F(UserInput, BindingAnActionAgainReplacesItsKey)
{
    StartPolledAtSpeed();

    // Rebinding replaces the Left arrow, so only A moves the root left afterwards.
    Input().BindKey(InputAction::RootMoveLeft, Window::Key::A, {});
    Tap(SDLK_LEFT);
    EXPECT_EQ(Root().m_movedRight, 0.0f);
    Tap(SDLK_a);
    EXPECT_LT(Root().m_movedRight, 0.0f);
}

struct KeyCommand
{
    const char* label;
    InputAction action;
    // What the command changed on the camera, and how much one run at speed 1 changes it.
    std::function<float(::Test::FakeCamera&)> measure;
    float step;
};

void PrintTo(const KeyCommand& command, std::ostream* stream)
{
    *stream << command.label;
}

class UserInputCommand : public UserInput, public testing::WithParamInterface<KeyCommand>
{
};

TEST_P(UserInputCommand, BoundCommandRunsOnlyWithExactlyItsModes)
{
    StartPolledAtSpeed();
    auto& camera = Camera();
    const float before = GetParam().measure(camera);
    // Bound to exactly Left Control: plain F and Control+Shift+F must both leave the camera
    // unchanged, and only Control+F runs the command.
    Input().BindKey(GetParam().action, Window::Key::F, {Mode::LeftControl});

    Tap(SDLK_f);
    Press(SDLK_LCTRL);
    Press(SDLK_LSHIFT);
    Dispatch();
    Tap(SDLK_f);
    EXPECT_EQ(GetParam().measure(camera), before);

    Release(SDLK_LSHIFT);
    // Set before the working tap so the check below shows that the perspective commands marked the
    // projection stale.
    camera.m_perspective.m_upToDate = true;
    Dispatch();
    Tap(SDLK_f);

    // A tap runs the command twice: on the press and on the hold of the same dispatch.
    EXPECT_NEAR(GetParam().measure(camera) - before, 2 * GetParam().step * Speed, 1e-5f);
    // The range check relies on FovIn through FarClipOut being contiguous in InputAction.
    if (GetParam().action >= InputAction::FovIn && GetParam().action <= InputAction::FarClipOut)
    {
        EXPECT_FALSE(camera.m_perspective.m_upToDate);
    }
}

float FieldOfView(::Test::FakeCamera& camera)
{
    return camera.m_perspective.m_fieldOfViewDegrees;
}
float Near(::Test::FakeCamera& camera)
{
    return camera.m_perspective.m_near;
}
float Far(::Test::FakeCamera& camera)
{
    return camera.m_perspective.m_far;
}
float Forward(::Test::FakeCamera& camera)
{
    return camera.m_positioner->m_aperture.m_movedForward;
}
float Right(::Test::FakeCamera& camera)
{
    return camera.m_positioner->m_root.m_movedRight;
}
float Up(::Test::FakeCamera& camera)
{
    return camera.m_positioner->m_root.m_movedUp;
}
float RootX(::Test::FakeCamera& camera)
{
    return camera.m_positioner->m_root.m_position.m_x;
}
float RootZ(::Test::FakeCamera& camera)
{
    return camera.m_positioner->m_root.m_position.m_z;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UserInputCommand,
    testing::Values(KeyCommand{"FovIn", InputAction::FovIn, FieldOfView, 0.1f},
                    KeyCommand{"FovOut", InputAction::FovOut, FieldOfView, -0.1f},
                    KeyCommand{"NearClipIn", InputAction::NearClipIn, Near, 0.5f},
                    KeyCommand{"NearClipOut", InputAction::NearClipOut, Near, -0.5f},
                    KeyCommand{"FarClipIn", InputAction::FarClipIn, Far, 0.5f},
                    KeyCommand{"FarClipOut", InputAction::FarClipOut, Far, -0.5f},
                    KeyCommand{"MoveForward", InputAction::MoveForward, Forward, 0.75f},
                    KeyCommand{"MoveBackward", InputAction::MoveBackward, Forward, -0.75f},
                    KeyCommand{"RootMoveLeft", InputAction::RootMoveLeft, Right, -0.5f},
                    KeyCommand{"RootMoveRight", InputAction::RootMoveRight, Right, 0.5f},
                    KeyCommand{"RootMoveUp", InputAction::RootMoveUp, Up, 0.5f},
                    KeyCommand{"RootMoveDown", InputAction::RootMoveDown, Up, -0.5f},
                    KeyCommand{"RootMoveZPlus", InputAction::RootMoveZPlus, RootX, 0.02f},
                    KeyCommand{"RootMoveZMinus", InputAction::RootMoveZMinus, RootX, -0.02f},
                    KeyCommand{"RootMoveXPlus", InputAction::RootMoveXPlus, RootZ, 0.02f},
                    KeyCommand{"RootMoveXMinus", InputAction::RootMoveXMinus, RootZ, -0.02f}),
    [](const testing::TestParamInfo<KeyCommand>& info) { return info.param.label; });

TEST_F(UserInput, ResetAtRecallPutsTheCameraOverTheRecallPositionAndTheSunBack)
{
    Totem().RecallPosition.Write({1.0f, 2.0f, 3.0f});
    StartPolledAtSpeed();
    Sun().m_rotationX = 0.5f;
    Sun().m_rotationY = 0.25f;
    Aperture().m_movedForward = 9.0f;

    // EXPECT_GE rather than EXPECT_EQ, because a tap may run the reset on both the press and the
    // hold.
    Tap(SDLK_l);

    EXPECT_GE(Camera().m_positioner->m_resets, 1);
    EXPECT_EQ(Aperture().m_movedForward, 0.0f);
    EXPECT_EQ(Root().m_position, (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Sun().m_rotationX, 0.0f);
    EXPECT_EQ(Sun().m_rotationY, 0.0f);
}

TEST_F(UserInput, ToggleProjectionSwitchesTheCameraOncePerPress)
{
    StartPolledAtSpeed();
    Input().BindKey(InputAction::ToggleProjection, Window::Key::P, {Mode::LeftControl});

    Press(SDLK_p);
    Dispatch();
    Dispatch();

    EXPECT_EQ(Camera().m_mode, Vulkan::ProjectionMode::Orthographic);
}

// -- Yaw drag and the angle under the cursor --------------------------------------------------

// A camera looking straight down: the device point (u, v) lies over the ground point (10u, 0, 10v).
void LookDown(::Test::FakeCamera& camera)
{
    // The ray runs straight down from y = 1 to y = -1 at a fixed x and z, so it meets the ground y
    // = 0 at (10u, 0, 10v).
    camera.m_pickingRay = [](const Vyko::two_dimensional_coordinate<float>& point) {
        return Vulkan::PickingRay{{10 * point.m_x, 1.0f, 10 * point.m_y}, {10 * point.m_x, -1.0f, 10 * point.m_y}};
    };
}

struct CursorAngle
{
    const char* label;
    Vyko::two_dimensional_coordinate<float> cursor;
    float angle;
};

void PrintTo(const CursorAngle& angle, std::ostream* stream)
{
    *stream << angle.label;
}

class UserInputAngle : public UserInput, public testing::WithParamInterface<CursorAngle>
{
};

TEST_P(UserInputAngle, AngleUnderCursorRunsAroundTheGroundPointOfTheCentre)
{
    LookDown(Camera());
    cursor->m_normalizedPosition = GetParam().cursor;

    EXPECT_FLOAT_EQ(Core::AngleUnderCursor(), GetParam().angle);
}

// The angle grows from 0 on the left through Back (π/2), Right (π) and Front (3π/2), with the
// diagonal at 5π/4. The centre itself has no direction and gives NoAngle.
INSTANTIATE_TEST_SUITE_P(Cursors, UserInputAngle,
                         testing::Values(CursorAngle{"Left", {-1, 0}, 0}, CursorAngle{"Back", {0, -1}, Pi / 2},
                                         CursorAngle{"Right", {1, 0}, Pi}, CursorAngle{"Front", {0, 1}, 3 * Pi / 2},
                                         CursorAngle{"Diagonal", {1, 1}, 5 * Pi / 4},
                                         CursorAngle{"AtTheCentre", {0, 0}, Core::NoAngle}),
                         [](const testing::TestParamInfo<CursorAngle>& info) { return info.param.label; });

TEST_F(UserInput, LevelRayHasNoAngle)
{
    cursor->m_normalizedPosition = {0.5f, 0.5f};

    EXPECT_EQ(Core::AngleUnderCursor(), Core::NoAngle);
}

TEST_F(UserInput, YawDragTurnsRootAndSunByTheAngleSinceThePress)
{
    StartPolledAtSpeed();
    LookDown(Camera());
    // The cursor goes from Right (π) to Front (3π/2), so the drag turns by π/2. The dispatch after
    // the release adds nothing.
    Impl().BindButton(InputAction::YawDrag, Window::Button::Right, {});
    cursor->m_normalizedPosition = {1, 0};

    Send(ButtonEvent(SDL_BUTTON_RIGHT, true));
    Dispatch();
    cursor->m_normalizedPosition = {0, 1};
    Dispatch();
    Send(ButtonEvent(SDL_BUTTON_RIGHT, false));
    Dispatch();
    Dispatch();

    EXPECT_FLOAT_EQ(Root().m_yaw, Pi / 2);
    EXPECT_FLOAT_EQ(Sun().m_rotationY, Pi / 2);
}
} // namespace
