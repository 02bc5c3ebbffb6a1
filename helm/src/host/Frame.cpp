#include "Frame.h"

#include "ActiveEditor.h"
#include "Built.h"
#include "Termination.h"
#include "WindowSystemFailure.h"

#include <bedrock/FrameUtility.h>
#include <bedrock/TimeProvider.h>
#include <helm/UserInput.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <sculptor/Sculptor.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <string>

namespace Core
{
namespace
{
constexpr std::uint64_t ReportPeriodMicroseconds = 1'000'000;
constexpr float MicrosecondsToSeconds = 0.000001f;

// How many frames run now, each inside the one before.
int runningFrames = 0;

struct Running
{
    Running() { ++runningFrames; }
    ~Running() { --runningFrames; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

using Vyko::Get;

std::uint64_t Now()
{
    return Get<Common::STimeProvider>().Now();
}

void ReportFrameRate(const FrameState& state)
{
    const float rate = static_cast<float>(state.frames) /
                       (static_cast<float>(state.measuredMicroseconds) * MicrosecondsToSeconds);
    const auto shown = static_cast<std::int32_t>(rate);
    if (Built::Uses<Ui::SUiFactory>(Built::Trellis))
    {
        Get<Ui::SUiFactory>().GetDebugPanel()->SetMessage(L"Frame rate: " + std::to_wstring(shown) + L" fps", 0);
    }
}

// One pass of the system; false once the run is to end.
bool RunPass(FrameState& state)
{
    RaiseWindowSystemFailure();
    // Without the input services nothing could ever ask the loop to end.
    if (TerminationRequested() || !Built::Uses<SUserInput>(Built::Portal) || !Get<SUserInput>().Update())
    {
        return false;
    }
    // The input tick above and the report below are not part of the measured frame.
    const std::uint64_t start = Now();
    ++state.frames;
    if (Built::Uses<Ui::SWindowManager>(Built::Trellis))
    {
        Get<Ui::SWindowManager>().Update();
    }
    if (Built::Uses<Ui::SCursor>(Built::Trellis))
    {
        Get<Ui::SCursor>().Update();
    }
    Get<Common::SFrameUtility>().Tick();
    Get<Window::SInputCollector>().QueryInputEvents();
    // The one service a run may leave out while its library is built (the system stage runs the
    // widget scenarios without it); the program cannot, since the host activates it before the
    // first frame and fails there when it is missing.
    if (Vyko::Singleton<Editor::SSculptor>::HasInstance())
    {
        Get<Editor::SSculptor>().Update();
    }
    if (Built::Uses<Vulkan::SPrism>(Built::Prism))
    {
        Get<Vulkan::SPrism>().RunOnscreenFrame();
    }
    state.measuredMicroseconds += Now() - start;

    if (state.measuredMicroseconds < ReportPeriodMicroseconds)
    {
        return true;
    }
    ReportFrameRate(state);
    state = FrameState{};
    if (Built::Uses<Ui::SWindowManager>(Built::Trellis))
    {
        Get<Ui::SWindowManager>().ReleaseClosed();
    }
    return true;
}
} // namespace

bool RunFrame(FrameState& state)
{
    const Running running;
    // A run that ends without the user's answer ends here, in the frame that learns of it, while
    // the window this frame runs under is still shown: the editor is told now, before that
    // window's loop unwinds, so that what the user answered about that window still holds.
    try
    {
        if (RunPass(state))
        {
            return true;
        }
    }
    catch (...)
    {
        EndWithoutAnswer();
        throw;
    }
    if (TerminationRequested())
    {
        EndWithoutAnswer();
    }
    return false;
}

bool InsideModalLoop()
{
    return runningFrames > 1;
}
} // namespace Core
