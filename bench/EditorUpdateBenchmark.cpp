// The editor's per-frame update over a document of 100,000 bricks, with the services as the host
// makes them, in the program's window, over the two documents of EditorProgram.h. Each frame runs
// as the host runs it, but only the editor's Update is timed. Beside it, in the same run, the
// floor: a bare walk over the same model's Bricks() reading the flags and boxes the update reads, in
// the update's place in the frame. Counters: microseconds and allocations per frame, nanoseconds
// per brick, bricks shown. The update after the document opens makes every shown brick's
// instance; it is left out of the steady frames and reported on its own. Goal: at most 100 ns per
// brick for the block and no allocation per frame.
//
// Needs an X server: run it through scripts/xvfb.sh (see README.md).
#include "EditorProgram.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using namespace Bench;

// The update's reads without its decisions: the flags and the box of every brick.
void WalkBricks()
{
    std::uint64_t sum = 0;
    for (const auto& brick : TheModel().Bricks())
    {
        const auto& box = brick->GetBox();
        sum += (brick->Flags() & Model::IBrick::Enclosed) + static_cast<std::uint64_t>(box.m_max.m_y) +
               static_cast<std::uint64_t>(box.m_min.m_y);
    }
    benchmark::DoNotOptimize(sum);
}

void Update(benchmark::State& state, DocumentKind document)
{
    TimeFrames(state, document, EditorUpdate);
}

void BareWalk(benchmark::State& state, DocumentKind document)
{
    TimeFrames(state, document, WalkBricks);
}
} // namespace

// Each document's update beside its floor; the block is opened first, the checkerboard after it.
// A frame also runs the renderer's on-screen frame, slow on lavapipe: the iterations are fixed.
constexpr int FramesPerRun = 20;
BENCHMARK_CAPTURE(Update, block, DocumentKind::Block)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareWalk, block, DocumentKind::Block)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, checkerboard, DocumentKind::Checkerboard)
    ->Iterations(FramesPerRun)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareWalk, checkerboard, DocumentKind::Checkerboard)
    ->Iterations(FramesPerRun)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
