#pragma once
// The program with its editor active, as the host starts it, for the editor's benchmarks: one
// frame run as the host runs it with only the editor's part timed, and the two documents of
// 100,000 bricks each, opened through the editor as files:
// - block: 100 × 10 × 100 unit cubes in the default palette's colours, the top layer of every
//   kind and orientation; the cubes walled in on all sides are hidden by the edit limits' rule;
// - checkerboard: 100 × 20 × 100 cells, every other one a cube: no brick walls in another, so every
//   brick is shown.
// Times are the main thread's own CPU time (the software rasteriser's threads are left out);
// allocations are operator new calls on the main thread inside the timed part. Autosave is off:
// its copy is periodic, not part of the work timed. Needs an X server (see README.md).
#include "service/SculptorImpl.h"
#include "ThreadClock.h"
#include "host/Environment.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>
#include <helm/UserInput.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <sculptor/Sculptor.h>
#include <testsupport/AllocationCount.h>
#include <testsupport/InstalledProgram.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>
#include <trellis/WindowManager.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Bench
{
// What the timed part of one frame cost.
struct PassCost
{
    double seconds = 0.0;
    std::uint64_t allocations = 0;
};

inline PassCost& operator+=(PassCost& sum, const PassCost& cost)
{
    sum.seconds += cost.seconds;
    sum.allocations += cost.allocations;
    return sum;
}

// The part of the frame it stands for alone, timed and counted as a frame's pass is.
template <class Work>
PassCost Measure(Work&& work)
{
    const std::uint64_t allocationsBefore = Test::AllocationsOnThisThread();
    const double start = ThreadSeconds();
    work();
    const double seconds = ThreadSeconds() - start;
    return {seconds, Test::AllocationsOnThisThread() - allocationsBefore};
}

// The host's frame with the given pass in the editor's place; only the pass is timed and counted.
template <class Pass>
PassCost RunFrame(Pass&& pass)
{
    using Vyko::Get;
    Get<Core::SUserInput>().Update();
    Get<Ui::SWindowManager>().Update();
    Get<Ui::SCursor>().Update();
    Get<Common::SFrameUtility>().Tick();
    Get<Window::SInputCollector>().QueryInputEvents();
    const PassCost cost = Measure(pass);
    Get<Vulkan::SPrism>().RunOnscreenFrame();
    return cost;
}

Editor::SculptorImpl& TheEditor();
// The open document's model.
Model::IModel& TheModel();
// The editor's own step of the frame.
void EditorUpdate();

enum class DocumentKind
{
    Block,
    Checkerboard,
};

// One document open at a time, each opened once. The services' factories refuse a second call,
// so there is one setting for the whole run, made at first use.
class Setting
{
public:
    Setting();
    ~Setting();
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // Opens the document unless it is open already; false when the editor refused it.
    bool Open(DocumentKind kind);
    // The update after the document opened, which makes every shown brick's instance.
    const PassCost& FirstUpdate() const { return m_firstUpdate; }

private:
    Test::InstalledProgram<Core::Environment> m_program;
    std::optional<DocumentKind> m_open;
    PassCost m_firstUpdate;
};

Setting& TheSetting();

// Opens the document as Setting::Open does; when the editor refused it, the benchmark is skipped
// with the reason and false comes back.
inline bool OpenOrSkip(benchmark::State& state, DocumentKind kind)
{
    if (TheSetting().Open(kind))
    {
        return true;
    }
    state.SkipWithError("the editor did not open the document");
    return false;
}

// How many of the model's bricks are shown.
inline std::size_t ShownBricks()
{
    std::size_t shown = 0;
    for (const auto& brick : TheModel().Bricks())
    {
        shown += brick->IsShown() ? 1 : 0;
    }
    return shown;
}

// Frames of the document until the state has its iterations; the iteration time is the pass alone.
// Counters: frame_us, per_brick_ns and allocations per frame, bricks, shown, first_update_ms.
template <class Pass>
void TimeFrames(benchmark::State& state, DocumentKind document, Pass&& pass)
{
    if (!OpenOrSkip(state, document))
    {
        return;
    }
    const Setting& setting = TheSetting();
    const auto bricks = static_cast<double>(TheModel().Bricks().size());
    // One frame untimed: the steady state starts after the last change.
    RunFrame(pass);
    PassCost sum;
    for (auto _ : state)
    {
        const PassCost cost = RunFrame(pass);
        state.SetIterationTime(cost.seconds);
        sum += cost;
    }
    state.counters["frame_us"] = benchmark::Counter(sum.seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["per_brick_ns"] = benchmark::Counter(sum.seconds * 1e9 / bricks, benchmark::Counter::kAvgIterations);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(sum.allocations), benchmark::Counter::kAvgIterations);
    state.counters["bricks"] = bricks;
    state.counters["shown"] = static_cast<double>(ShownBricks());
    state.counters["first_update_ms"] = setting.FirstUpdate().seconds * 1e3;
}
} // namespace Bench
