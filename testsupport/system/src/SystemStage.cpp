#include <testsupport/SystemStage.h>

#include "host/Host.h"
#include "host/InstallationFolders.h"
#include "host/WindowSystemFailure.h"

#include <bedrock/MessageTotem.h>
#include <bedrock/TimeProvider.h>
#include <common/WindowKeys.h>
#include <sculptor/Sculptor.h>
#include <testsupport/SdlEvents.h>
#include <trellis/Rectangular.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Test
{
namespace
{
using RealClock = std::chrono::steady_clock;

using Vyko::Get;

SDL_Keycode KeycodeOf(Window::Mode mode)
{
    switch (mode)
    {
    case Window::Mode::LeftShift:
        return SDLK_LSHIFT;
    case Window::Mode::LeftAlt:
        return SDLK_LALT;
    case Window::Mode::LeftControl:
        return SDLK_LCTRL;
    case Window::Mode::RightShift:
        return SDLK_RSHIFT;
    case Window::Mode::RightAlt:
        return SDLK_RALT;
    case Window::Mode::RightControl:
        return SDLK_RCTRL;
    }
    return SDLK_UNKNOWN;
}

// The frontmost shown widget of that name: the windows front to back, each window before its parts.
Ui::IWidget* FindShown(Ui::IWidget& widget, const std::string& name)
{
    if (!widget.IsShown())
    {
        return nullptr;
    }
    if (widget.GetName() == name)
    {
        return &widget;
    }
    for (Ui::IWidget* part : widget.GetChildren())
    {
        if (Ui::IWidget* found = FindShown(*part, name))
        {
            return found;
        }
    }
    return nullptr;
}

// SDL numbers its windows from 1 in the order they are made, and the program makes one.
Uint32 ProgramWindowId()
{
    for (Uint32 id = 1; id < 256; ++id)
    {
        if (SDL_GetWindowFromID(id) != nullptr)
        {
            return id;
        }
    }
    return 0;
}

// Pieces of at most what one text-input event holds, cut between characters.
std::vector<std::string> TextPieces(const std::string& text)
{
    constexpr std::size_t Capacity = sizeof(SDL_TextInputEvent::text) - 1;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = std::min(text.size(), start + Capacity);
        // Back off continuation bytes (10xxxxxx), so no character is split.
        while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        {
            --end;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string Where(const std::source_location& where)
{
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}
} // namespace

SystemStage::Rows SystemStage::SystemRows()
{
    const auto rows = Core::Environment::SystemRows();
    return {rows.begin(), rows.end()};
}

SystemStage::Rows SystemStage::WithoutEditor(Rows rows)
{
#if HEWMARK_HAS_SCULPTOR
    std::erase(rows, &Core::Environment::Service<Editor::SSculptor, &Editor::ManufactureSculptor>);
#endif
    return rows;
}

SystemStage::Rows SystemStage::WithFakeClock(Rows rows)
{
    return Replaced(std::move(rows), &Core::Environment::Service<Common::STimeProvider, &Common::ManufactureTimeProvider>,
                    RowOf<Common::STimeProvider, FakeTimeProvider>);
}

SystemStage::Rows SystemStage::Replaced(Rows rows, Row row, Row replacement)
{
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found == rows.end())
    {
        throw std::invalid_argument("The row to replace is not among the rows.");
    }
    *found = replacement;
    return rows;
}

SystemStage::SystemStage(Setup setup)
    : m_deliverable(std::move(setup.deliverable)),
      m_program(InstalledProgram<Core::Environment>::Settings{{}, UserSettings(setup.userSettings)}, setup.rows)
{
    // The host's start from here on, but for its shader step: the installation holds the shaders
    // the build compiled.
    Core::CatchWindowSystemFailures();
    Core::EnsureLateFolders();
    if (Vyko::Singleton<Editor::SSculptor>::HasInstance())
    {
        m_editor.emplace();
    }
    Windows().SetFrameFunction([this] { return Frame(); });
    Renderer().GetStudio()->GetCamera(0)->SetProjectionMode(Vulkan::ProjectionMode::Orthographic);

    m_fakeClock = dynamic_cast<FakeTimeProvider*>(&Get<Common::STimeProvider>());
    m_pollPeriod = Common::Config::ReadPollPeriod(Config());
    SDL_SetEventFilter(&OnlyPushedMotion, nullptr);
    // The first frames start the input dispatch and let the new window settle on the X server;
    // input pushed before them can be lost.
    if (setup.settle)
    {
        Settle(std::chrono::milliseconds(250));
    }
}

SystemStage::~SystemStage()
{
    try
    {
        ShutDown();
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << "The program's shut-down failed: " << error.what();
    }
}

void SystemStage::EndRun()
{
    if (m_runEnded)
    {
        return;
    }
    m_runEnded = true;
    Config().Save();
    if (m_editor)
    {
        m_editor->Deactivate();
    }
}

void SystemStage::ShutDown()
{
    if (m_shutDown)
    {
        return;
    }
    m_shutDown = true;
    SDL_SetEventFilter(nullptr, nullptr);
    EndRun();
    m_fakeClock = nullptr;
    m_program.ReleaseServices();
}

std::string SystemStage::UserSettings(const std::string& more)
{
    std::string text = "Window/Input/PollRate = 1000\n" + more;
    if (text.back() != '\n')
    {
        text += '\n';
    }
    return text;
}

// Other tests' windows come and go on the same X server. Whenever one uncovers this window while
// the server's own pointer lies over it, the window hears the pointer enter there, and that
// position would overwrite the one the test pushed. Pushed motion names no window.
int SystemStage::OnlyPushedMotion(void*, SDL_Event* event)
{
    return event->type != SDL_MOUSEMOTION || event->motion.windowID == 0;
}

Ui::SWindowManager& SystemStage::Windows()
{
    return Get<Ui::SWindowManager>();
}

Ui::SUiFactory& SystemStage::Factory()
{
    return Get<Ui::SUiFactory>();
}

Vulkan::SPrism& SystemStage::Renderer()
{
    return Get<Vulkan::SPrism>();
}

Common::Config::SConfigFile& SystemStage::Config()
{
    return Get<Common::Config::SConfigFile>();
}

std::uint64_t SystemStage::Now() const
{
    return Get<Common::STimeProvider>().Now();
}

// ---- frames

bool SystemStage::Frame()
{
    if (m_fakeClock != nullptr)
    {
        m_fakeClock->Advance(m_pollPeriod);
    }
    // The collector dispatches once a poll period has passed since its last dispatch, which was no
    // later than the last step's events were queued: then this frame's tick dispatches them, and
    // the next step's events, queued after that tick, wait for the next one.
    if (m_phase == Phase::Queued && Now() - m_queuedAt >= m_pollPeriod)
    {
        m_phase = Phase::Ready;
    }
    if (m_phase == Phase::Ready && !m_steps.empty())
    {
        // Off the queue before it runs: a step that shows a modal window runs the frames of its
        // loop, and the steps after it, from inside.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        m_phase = Phase::Pushed;
        step.run();
    }
    m_running = Core::RunFrame(m_frame);
    if (m_phase == Phase::Pushed)
    {
        // The frame's input query has taken the step's events from SDL's queue.
        m_phase = Phase::Queued;
        m_queuedAt = Now();
    }
    return m_running;
}

void SystemStage::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        Frame();
    }
}

void SystemStage::RunFor(std::chrono::microseconds span)
{
    const std::uint64_t end = Now() + static_cast<std::uint64_t>(span.count());
    while (Now() < end)
    {
        Frame();
    }
}

void SystemStage::Settle(std::chrono::milliseconds span)
{
    const auto end = RealClock::now() + span;
    for (int frame = 0; frame < 4 || RealClock::now() < end; ++frame)
    {
        Frame();
    }
}

void SystemStage::RunScript(std::chrono::milliseconds limit, std::source_location where)
{
    // The limit holds for each step, from the one before: a long script on a slow run (a
    // sanitizer build on a busy machine) goes on as long as its steps keep running.
    auto end = RealClock::now() + limit;
    std::size_t waiting = m_steps.size();
    while (!m_steps.empty() || m_phase != Phase::Ready)
    {
        if (m_steps.size() < waiting)
        {
            waiting = m_steps.size();
            end = RealClock::now() + limit;
        }
        if (RealClock::now() >= end)
        {
            if (m_steps.empty())
            {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "The last scripted step was not dispatched within " << limit.count() << " ms.";
            }
            else
            {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << m_steps.size() << " scripted steps had not run within " << limit.count()
                    << " ms; the first of them is scripted at " << Where(m_steps.front().where) << ".";
            }
            m_steps.clear();
            m_phase = Phase::Ready;
            return;
        }
        Frame();
    }
    // The last step was dispatched by the frame before; this one shows what it did.
    Frame();
}

bool SystemStage::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                           std::source_location where)
{
    return RunFramesUntil(condition, limit, where, "The condition did not hold");
}

bool SystemStage::RunUntilQuit(std::chrono::milliseconds limit, std::source_location where)
{
    return RunFramesUntil([this] { return !m_running; }, limit, where, "The program did not quit");
}

int SystemStage::RunGuarded(const std::function<void()>& frames)
{
    return Core::RunGuarded([this, &frames] {
        try
        {
            frames();
        }
        catch (...)
        {
            // The host's active editor is unwound with its run.
            m_editor.reset();
            throw;
        }
    });
}

bool SystemStage::RunFramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                                 const std::source_location& where, const char* failure)
{
    const auto end = RealClock::now() + limit;
    int frames = 0;
    while (!condition())
    {
        if (RealClock::now() >= end)
        {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << failure << " within " << limit.count() << " ms (" << frames << " frames).";
            return false;
        }
        Frame();
        ++frames;
    }
    return true;
}

// ---- steps

void SystemStage::Then(std::function<void()> step, std::source_location where)
{
    m_steps.push_back({std::move(step), where});
}

void SystemStage::Observe(std::function<void()> step, std::source_location where)
{
    // A step with nothing to dispatch waits for the dispatch of the one before.
    Then([] {}, where);
    Then(std::move(step), where);
}

void SystemStage::Push(SDL_Event event, std::source_location where)
{
    Then([event] { SendEvent(event); }, where);
}

void SystemStage::MoveTo(int x, int y, std::source_location where)
{
    Push(MouseMotionEvent(x, y), where);
}

Ui::IWidget* SystemStage::FindShownWidget(const std::string& name)
{
    for (const auto& window : Windows().GetWindows())
    {
        if (Ui::IWidget* widget = FindShown(*window, name))
        {
            return widget;
        }
    }
    return nullptr;
}

void SystemStage::MoveTo(const std::string& widgetName, std::source_location where)
{
    MoveToWhenRun(
        [widgetName, where]() -> std::optional<PicturePoint> {
            const Ui::IWidget* widget = FindShownWidget(widgetName);
            if (widget == nullptr)
            {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "No shown widget is named \"" << widgetName << "\".";
                return std::nullopt;
            }
            const auto* rectangle = dynamic_cast<const Ui::IRectangular*>(widget);
            if (rectangle == nullptr)
            {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "The widget \"" << widgetName << "\" has no place on the screen.";
                return std::nullopt;
            }
            const auto at = rectangle->GetPosition();
            const auto size = rectangle->GetSize();
            return PicturePoint{at.m_x + size.m_x / 2, at.m_y + size.m_y / 2};
        },
        where);
}

void SystemStage::MoveTo(const WorldPoint& point, std::source_location where)
{
    MoveToWhenRun(
        [point, where]() -> std::optional<PicturePoint> {
            const auto size = Get<Common::SMessageTotem>().DrawableSize.Read();
            const PicturePoint pixel = PixelOf(Renderer(), point, size.m_x, size.m_y);
            if (pixel.m_x < 0 || pixel.m_y < 0 || pixel.m_x >= size.m_x || pixel.m_y >= size.m_y)
            {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "The world point (" << point.m_x << ", " << point.m_y << ", " << point.m_z
                    << ") lies outside the window, at pixel (" << pixel.m_x << ", " << pixel.m_y << ").";
                return std::nullopt;
            }
            return pixel;
        },
        where);
}

void SystemStage::MoveToWhenRun(std::function<std::optional<PicturePoint>()> find, std::source_location where)
{
    Then(
        [find = std::move(find)] {
            if (const auto at = find())
            {
                SendEvent(MouseMotionEvent(at->m_x, at->m_y));
            }
        },
        where);
}

void SystemStage::Press(Uint8 button, std::source_location where)
{
    Push(MouseButtonEvent(button, true), where);
}

void SystemStage::Release(Uint8 button, std::source_location where)
{
    Push(MouseButtonEvent(button, false), where);
}

void SystemStage::Hold(SDL_Keycode key, std::source_location where)
{
    Push(KeyEvent(key, true), where);
}

void SystemStage::LetGo(SDL_Keycode key, std::source_location where)
{
    Push(KeyEvent(key, false), where);
}

void SystemStage::Click(int x, int y, std::source_location where)
{
    MoveTo(x, y, where);
    Press(SDL_BUTTON_LEFT, where);
    Release(SDL_BUTTON_LEFT, where);
}

void SystemStage::Click(const std::string& widgetName, std::source_location where)
{
    MoveTo(widgetName, where);
    Press(SDL_BUTTON_LEFT, where);
    Release(SDL_BUTTON_LEFT, where);
}

void SystemStage::Click(const WorldPoint& point, std::source_location where)
{
    MoveTo(point, where);
    Press(SDL_BUTTON_LEFT, where);
    Release(SDL_BUTTON_LEFT, where);
}

void SystemStage::Drag(int fromX, int fromY, int toX, int toY, std::source_location where)
{
    MoveTo(fromX, fromY, where);
    Press(SDL_BUTTON_LEFT, where);
    MoveTo((fromX + toX) / 2, (fromY + toY) / 2, where);
    MoveTo(toX, toY, where);
    Release(SDL_BUTTON_LEFT, where);
}

void SystemStage::Key(SDL_Keycode key, const Window::ModeSet& modes, std::source_location where)
{
    Then(
        [key, modes] {
            for (const Window::Mode mode : modes)
            {
                SendEvent(KeyEvent(KeycodeOf(mode), true));
            }
            SendEvent(KeyEvent(key, true));
        },
        where);
    Then(
        [key, modes] {
            SendEvent(KeyEvent(key, false));
            for (auto mode = modes.rbegin(); mode != modes.rend(); ++mode)
            {
                SendEvent(KeyEvent(KeycodeOf(*mode), false));
            }
        },
        where);
}

void SystemStage::Type(const std::string& text, std::source_location where)
{
    Then(
        [pieces = TextPieces(text)] {
            for (const std::string& piece : pieces)
            {
                SendEvent(TextEvent(piece));
            }
        },
        where);
}

void SystemStage::CloseWindow(std::source_location where)
{
    Then([] { SendEvent(WindowCloseEvent(ProgramWindowId())); }, where);
}

// ---- pictures

boost::intrusive_ptr<Tools::IPixelArray> SystemStage::Picture(const std::string& name) const
{
    return InstalledProgram<Core::Environment>::WholePicture(m_deliverable, name);
}

boost::intrusive_ptr<Tools::IPixelArray> SystemStage::InterfacePicture(const std::string& name) const
{
    return InstalledProgram<Core::Environment>::InterfacePicture(m_deliverable, name);
}
} // namespace Test
