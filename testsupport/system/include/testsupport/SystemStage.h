#pragma once
// The whole program in a window on the test run's X server, for scenarios driven by input: the
// services as the host makes them (or the rows a test chooses), brought up and taken down as the
// host does, and frames run by the host's own frame function. Input is scripted as steps that
// reach the real input collector through SDL's queue, one dispatch each: the window manager and
// the cursor see what one step did before the next one arrives, as with a user's acts. The
// stage's frame is the window manager's frame function, so steps also run inside modal loops.
//
// The stage's user.txt polls input every millisecond, so a step costs about a frame rather than
// the default 60 ms. When a test swaps the time provider for Test::FakeTimeProvider (see
// WithFakeClock), every frame first moves that clock by one poll period, so input dispatch,
// delayed tasks and hold callbacks run on it.
//
// One stage per process, since the services' factories refuse a second call: group the checks of
// one scenario in one test case. Tests are declared NEEDS_DISPLAY and VULKAN_VALIDATION.
#include "host/ActiveEditor.h"
#include "host/Environment.h"
#include "host/Frame.h"

#include <bedrock/ConfigFile.h>
#include <portal/Mode.h>
#include <prism/Prism.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/InstalledProgram.h>
#include <testsupport/WorldPictures.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace Test
{
class SystemStage : public ::testing::Test
{
public:
    using Row = Core::Environment::Row;
    using Rows = std::vector<Row>;
    // For the steps that aim at the world.
    using WorldPoint = ::Test::WorldPoint;

    struct Setup
    {
        // Pictures go to build/screenshots/<deliverable>/.
        std::string deliverable;
        // The rows the environment is built from, in order.
        Rows rows = SystemRows();
        // Further "key = value" lines of user.txt, after the stage's own poll rate (a later line
        // for the same key wins). "Window/Resolution = {700,700}" keeps the window small.
        std::string userSettings{};
        // The first frames let the window settle so that scripted input is not lost; a host that
        // scripts no input and counts the frames from 1 turns them off.
        bool settle = true;
    };

    // The system's rows, as the program builds them.
    static Rows SystemRows();
    // The rows without the editor's (the same rows in a build whose editor is not ready yet).
    static Rows WithoutEditor(Rows rows);
    // The rows with the time provider's replaced by a Test::FakeTimeProvider.
    static Rows WithFakeClock(Rows rows);
    // The rows with replacement at the place of row; std::invalid_argument when row is missing.
    static Rows Replaced(Rows rows, Row row, Row replacement);

    // The factory of a fake, for RowOf.
    template <class Interface, class Implementation>
    static Interface* Make()
    {
        return new Implementation();
    }
    // The row that registers a new Implementation under Interface, to put a fake in a row's place.
    template <class Interface, class Implementation>
    static constexpr Row RowOf = &Core::Environment::Service<Interface, &Make<Interface, Implementation>>;

protected:
    explicit SystemStage(Setup setup);
    // Shuts the program down unless the test has done so.
    ~SystemStage() override;

    static Ui::SWindowManager& Windows();
    // The frontmost shown widget of that name (the windows front to back, each window before its
    // parts); null when none is shown.
    static Ui::IWidget* FindShownWidget(const std::string& name);
    static Ui::SUiFactory& Factory();
    static Vulkan::SPrism& Renderer();
    static Common::Config::SConfigFile& Config();
    // The fake clock, or null when the time provider is the real one.
    FakeTimeProvider* FakeClock() const { return m_fakeClock; }
    FakeMessageLog& Log() { return m_program.Log(); }
    const TempInstallation& Installation() const { return m_program.Installation(); }

    // ---- frames

    // One frame as the host runs it, after the next scripted step once its turn has come. False
    // once the program has been asked to quit, as the host's frame function.
    bool Frame();
    void RunFrames(int count);
    // Frames until the span has passed on the stage's clock (with the fake clock, one frame per
    // poll period).
    void RunFor(std::chrono::microseconds span);
    // Frames until every scripted step has run, been dispatched and shown. A step that has not run
    // within the limit after the one before it fails the test, naming where it was scripted.
    void RunScript(std::chrono::milliseconds limit = DefaultLimit,
                   std::source_location where = std::source_location::current());
    // Frames until the condition holds; false, and a failure of the test, when it still does not
    // within the limit of real time.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = DefaultLimit,
                  std::source_location where = std::source_location::current());
    // Frames until the frame function returns false, as the host's main loop runs them.
    bool RunUntilQuit(std::chrono::milliseconds limit = DefaultLimit,
                      std::source_location where = std::source_location::current());
    // Runs frames (RunScript, RunFor, ...) as the host runs its frame loop: an error that escapes
    // them ends the program's work as it ends the host's run (the editor ends without the user's
    // answer and is deactivated) and is logged with the host's tag. The host's exit code: 0 when
    // nothing escaped.
    int RunGuarded(const std::function<void()>& frames);

    // ---- scripted steps, each run at the start of the frame whose tick dispatches the one before

    void Then(std::function<void()> step, std::source_location where = std::source_location::current());
    // Runs the step once the step before it has been dispatched, so that it sees what that step
    // did (a Then sees the state just before): to read the program inside a modal loop, where the
    // test body waits.
    void Observe(std::function<void()> step, std::source_location where = std::source_location::current());
    void Push(SDL_Event event, std::source_location where = std::source_location::current());
    // The pointer to window pixels; to the centre of the frontmost shown widget of that name (looked
    // up when the step runs); to where the current camera shows the world point.
    void MoveTo(int x, int y, std::source_location where = std::source_location::current());
    void MoveTo(const std::string& widgetName, std::source_location where = std::source_location::current());
    void MoveTo(const WorldPoint& point, std::source_location where = std::source_location::current());
    // SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE or SDL_BUTTON_RIGHT.
    void Press(Uint8 button = SDL_BUTTON_LEFT, std::source_location where = std::source_location::current());
    void Release(Uint8 button = SDL_BUTTON_LEFT, std::source_location where = std::source_location::current());
    // Moves there, presses and releases the left button.
    void Click(int x, int y, std::source_location where = std::source_location::current());
    void Click(const std::string& widgetName, std::source_location where = std::source_location::current());
    void Click(const WorldPoint& point, std::source_location where = std::source_location::current());
    // With the left button, through the midpoint.
    void Drag(int fromX, int fromY, int toX, int toY, std::source_location where = std::source_location::current());
    // Presses and releases the key with exactly these modifiers held: they go down before the key
    // and up after it.
    void Key(SDL_Keycode key, const Window::ModeSet& modes = {},
             std::source_location where = std::source_location::current());
    // A key held down across the steps after it (a modifier under a button's press or release),
    // and let go of.
    void Hold(SDL_Keycode key, std::source_location where = std::source_location::current());
    void LetGo(SDL_Keycode key, std::source_location where = std::source_location::current());
    // Typed text (UTF-8), as text input delivers it; SDL drops it while no widget takes text.
    void Type(const std::string& text, std::source_location where = std::source_location::current());
    // The window's close button: the program ends as its Exit does (the editor's question about
    // unsaved changes first, when it has one), and then its frame loop.
    void CloseWindow(std::source_location where = std::source_location::current());

    // ---- pictures, written as build/screenshots/<deliverable>/<name>.png; null when the renderer
    // gives none

    // Every content kind: the world under the user interface.
    boost::intrusive_ptr<Tools::IPixelArray> Picture(const std::string& name) const;
    // The user interface's kinds alone.
    boost::intrusive_ptr<Tools::IPixelArray> InterfacePicture(const std::string& name) const;

    // As the host ends its run once the frame loop is over: the configuration saved, the editor
    // deactivated. The services stay for the test to read. Only once; ShutDown does it first when
    // the test has not.
    void EndRun();
    // As the host ends: the run ended (EndRun), the services destroyed in reverse order. The
    // installation and the log stay for the test to read. Only once.
    void ShutDown();

    static constexpr std::chrono::milliseconds DefaultLimit{10'000};

private:
    struct Step
    {
        std::function<void()> run;
        std::source_location where;
    };
    // Where the last scripted step stands: run (its events in SDL's queue), then queued in the
    // input collector by its frame's input query; ready for the next step once the frame that
    // dispatches it begins.
    enum class Phase
    {
        Ready,
        Pushed,
        Queued,
    };

    static std::string UserSettings(const std::string& more);
    static int OnlyPushedMotion(void*, SDL_Event* event);
    std::uint64_t Now() const;
    // Frames for a span of real time, whichever clock the stage runs on, and at least a few.
    void Settle(std::chrono::milliseconds span);
    // A motion step to the point found when the step runs; none when the finder fails the test.
    void MoveToWhenRun(std::function<std::optional<PicturePoint>()> find, std::source_location where);
    bool RunFramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                        const std::source_location& where, const char* failure);

    Core::FrameState m_frame;
    std::deque<Step> m_steps;
    Phase m_phase = Phase::Ready;
    bool m_running = true;
    std::uint64_t m_queuedAt = 0;
    std::uint64_t m_pollPeriod = 0;
    FakeTimeProvider* m_fakeClock = nullptr;
    std::string m_deliverable;
    std::optional<Core::ActiveEditor> m_editor;
    bool m_runEnded = false;
    bool m_shutDown = false;
    // Last, so that the services go before the state their frame function reaches.
    InstalledProgram<Core::Environment> m_program;
};
} // namespace Test
