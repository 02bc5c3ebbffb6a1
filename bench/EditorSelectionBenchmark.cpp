// The editor with the whole block of EditorProgram.h (100,000 bricks) selected, dragged over,
// copied, cut, deleted and pasted, through the editor's own parts, each beside its baseline in the
// same run. All times are the main thread's CPU time of the editor's part alone; the renderer's
// frame runs between the steps, untimed, as the host runs it.
// - Update and RefreshUi, with the block selected and with nothing selected (frame_us,
//   allocations per frame). Goals: Update selected within 1.5 × Update with nothing selected, no
//   allocation per frame either way; RefreshUi selected at most 1 ms.
// - The floor: 100,000 instances of one box shape made directly from its renderable, named as the
//   highlights name theirs.
// - A select drag with the select tool from the block's front bottom corner to its far top
//   corner: the first update that reaches the whole block (the iteration time), a later step onto
//   the same brick (later_step_us), the release that selects the block (release_ms). Goals: the
//   first update and the release each within 5 × the floor, the later step at most 1 ms.
// - Copy, cut and delete of the selected block (the iteration time) and the undo of each
//   (undo_ms). Goal: each within 3 × the floor.
// - The paste preview of the block copied whole, moved one cell at every frame (the iteration
//   time); first_place_ms is its first, full drawing, first_sweep_ms a step of the first sweep to
//   and fro, which makes the boxes of the new classes. Goal: at most 10 ms per new cell.
//
// Needs an X server: run it through scripts/xvfb.sh (see README.md).
#include "EditorProgram.h"

#include "commands/CopyToClipboardCommand.h"
#include "commands/CutToClipboardCommand.h"
#include "tools/MutatorSupport.h"
#include "tools/PastePreview.h"
#include "tools/SelectBrickMutator.h"
#include "highlights/Selection.h"

#include <artkit/RenderableFactory.h>
#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <prism/Renderable.h>
#include <testsupport/SdlEvents.h>
#include <testsupport/WorldPictures.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace Bench;
using Vyko::Get;

constexpr std::size_t FloorInstances = 100'000;

Editor::Selection& TheSelection()
{
    return *TheEditor().GetSelection();
}

Vyko::CommandExecutor& TheExecutor()
{
    return *TheEditor().GetCommandExecutor();
}

// Whole frames with nothing timed, so the editor catches up (bricks shown again, highlights).
void Settle()
{
    for (int i = 0; i < 2; ++i)
    {
        RunFrame(EditorUpdate);
    }
}

// The block open, each of its bricks selected (or none), as the select tool leaves it.
bool Prepare(benchmark::State& state, bool selected)
{
    if (!OpenOrSkip(state, DocumentKind::Block))
    {
        return false;
    }
    const std::size_t wanted = selected ? TheModel().Bricks().size() : 0;
    if (TheSelection().Bricks().size() != wanted)
    {
        TheSelection().Clear();
        TheSelection().SetMultipleSelectionMode(1);
        if (selected)
        {
            for (const auto& brick : TheModel().Bricks())
            {
                TheSelection().Add(brick.get());
            }
        }
        Settle();
    }
    return true;
}

void Update(benchmark::State& state, bool selected)
{
    if (Prepare(state, selected))
    {
        TimeFrames(state, DocumentKind::Block, EditorUpdate);
    }
}

void RefreshUi(benchmark::State& state, bool selected)
{
    if (Prepare(state, selected))
    {
        TimeFrames(state, DocumentKind::Block, [] { TheEditor().RefreshUi(); });
    }
}

void Report(benchmark::State& state, const char* counter, const PassCost& sum, double scale)
{
    state.counters[counter] = benchmark::Counter(sum.seconds * scale, benchmark::Counter::kAvgIterations);
}

void MakePoolInstances(benchmark::State& state)
{
    if (!OpenOrSkip(state, DocumentKind::Block))
    {
        return;
    }
    const auto factory = Get<Tools::Content::STools>().CreateRenderableFactory();
    Vulkan::IRenderable* renderable = factory->GetBox({1.0f, 1.0f, 1.0f}, {255, 255, 255}, "FloorBox");
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> instances;
    instances.reserve(FloorInstances);
    for (auto _ : state)
    {
        const PassCost cost = Measure([&] {
            for (std::size_t i = 0; i < FloorInstances; ++i)
            {
                instances.push_back(renderable->CreateInstance(Get<Common::Unique::SRuntimeUniqueId>().NextIdText()));
            }
        });
        state.SetIterationTime(cost.seconds);
        instances.clear();
        RunFrame([] {});
    }
}

// The pointer over a world point, as the window system reports a motion; the next frame's input
// query hands it to the cursor. Empty when the brick at the cell is not the one hovered then,
// else what went wrong.
std::string PointAt(const Test::WorldPoint& point, const Model::IBrick::Position& cell)
{
    const auto size = Get<Common::SMessageTotem>().DrawableSize.Read();
    const auto pixel = Test::PixelOf(Get<Vulkan::SPrism>(), point, size.m_x, size.m_y);
    SDL_Event motion = Test::MouseMotionEvent(pixel.m_x, pixel.m_y);
    SDL_PushEvent(&motion);
    RunFrame([] {});
    Editor::CatchUpWithPointer(TheEditor());
    const Model::IBrick* hovered = Editor::FreshHoveredBrick(TheEditor());
    if (hovered != nullptr && hovered->GetPosition() == cell)
    {
        return {};
    }
    const auto text = [](int x, int y, int z) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    };
    const std::string found = hovered == nullptr ? "none" : text(hovered->GetPosition().m_x, hovered->GetPosition().m_y, hovered->GetPosition().m_z);
    return "the pointer at pixel " + std::to_string(pixel.m_x) + ", " + std::to_string(pixel.m_y) + " hovers " + found +
           ", not " + text(cell.m_x, cell.m_y, cell.m_z);
}

// On the top of the block's far corner brick, which is no cube, near its front edge: the picking
// ray through a pixel meets the model a little behind the point the pixel shows.
constexpr Test::WorldPoint FarTopCorner{99.5f, 9.95f, 99.1f};

void SelectDrag(benchmark::State& state)
{
    if (!Prepare(state, false))
    {
        return;
    }
    // The whole block in view, its near (z = 0) side facing the camera.
    Test::AimCamera(Get<Vulkan::SPrism>(), {50.0f, 5.0f, 50.0f}, 0.0f, 0.7f, 240.0f, 1280.0f / 720.0f);
    const boost::intrusive_ptr<Editor::SelectBrickMutator> tool = new Editor::SelectBrickMutator(&TheEditor());
    PassCost later;
    PassCost release;
    for (auto _ : state)
    {
        if (const std::string failure = PointAt({0.5f, 0.5f, 0.0f}, {0, 0, 0}); !failure.empty() || !tool->BeginDrag())
        {
            state.SkipWithError(("the drag did not start: " + failure).c_str());
            return;
        }
        if (const std::string failure = PointAt(FarTopCorner, {99, 9, 99}); !failure.empty())
        {
            state.SkipWithError(failure.c_str());
            return;
        }
        const PassCost first = RunFrame([&] { tool->UpdateDrag(); });
        state.SetIterationTime(first.seconds);
        if (const std::string failure = PointAt({FarTopCorner.m_x - 0.2f, FarTopCorner.m_y, FarTopCorner.m_z - 0.2f}, {99, 9, 99});
            !failure.empty())
        {
            state.SkipWithError(failure.c_str());
            return;
        }
        later += RunFrame([&] { tool->UpdateDrag(); });
        release += RunFrame([&] { tool->OnCommit(Editor::SelectionKind::Replace); });
        if (TheSelection().Bricks().size() != TheModel().Bricks().size())
        {
            state.SkipWithError("the drag did not select the whole block");
            return;
        }
        TheSelection().Clear();
        Settle();
    }
    Report(state, "later_step_us", later, 1e6);
    Report(state, "release_ms", release, 1e3);
}

enum class Operation
{
    Copy,
    Cut,
    Delete,
};

void SelectionCommand(benchmark::State& state, Operation operation)
{
    PassCost undo;
    // The editor's update in the frame after the undo: it runs the enclosure tests of the bricks
    // the undo put back, unless the undo ran them itself.
    PassCost updateAfterUndo;
    for (auto _ : state)
    {
        if (!Prepare(state, true))
        {
            return;
        }
        const std::size_t bricks = TheModel().Bricks().size();
        const PassCost cost = RunFrame([operation] {
            switch (operation)
            {
            case Operation::Copy:
                TheExecutor().Execute(Editor::MakeCopyToClipboardCommand(TheEditor()));
                break;
            case Operation::Cut:
                TheExecutor().Execute(new Editor::CutToClipboardCommand(TheEditor(), TheModel()));
                break;
            case Operation::Delete:
                TheEditor().OnEraseSelection();
                break;
            }
        });
        state.SetIterationTime(cost.seconds);
        Settle();
        undo += RunFrame([] { TheExecutor().Undo(); });
        updateAfterUndo += RunFrame(EditorUpdate);
        Settle();
        if (TheModel().Bricks().size() != bricks)
        {
            state.SkipWithError("the undo did not bring the block back");
            return;
        }
    }
    Report(state, "undo_ms", undo, 1e3);
    Report(state, "update_after_undo_ms", updateAfterUndo, 1e3);
}

// One cell further along x at every frame, to and fro over ten cells.
constexpr std::int64_t PasteSweep = 18;
Editor::PastePreview::Position PasteCell(std::int64_t step)
{
    const auto x = static_cast<std::int32_t>(step % PasteSweep);
    return {x < 9 ? x + 1 : 17 - x, 0, 0};
}

void PastePreview(benchmark::State& state)
{
    if (!Prepare(state, true))
    {
        return;
    }
    TheExecutor().Execute(Editor::MakeCopyToClipboardCommand(TheEditor()));
    TheSelection().Clear();
    Settle();
    Editor::PastePreview preview(&TheEditor(), &TheModel());
    const PassCost first = RunFrame([&] { preview.Place({0, 0, 0}); });
    // The first sweep there and back makes the boxes its changes of class need; steps after it
    // find them made.
    std::int64_t step = 0;
    PassCost sweep;
    while (step < PasteSweep)
    {
        sweep += RunFrame([&] { preview.Place(PasteCell(step++)); });
    }
    PassCost sum;
    for (auto _ : state)
    {
        const PassCost cost = RunFrame([&] { preview.Place(PasteCell(step++)); });
        state.SetIterationTime(cost.seconds);
        sum += cost;
    }
    preview.Clear();
    state.counters["first_place_ms"] = first.seconds * 1e3;
    state.counters["first_sweep_ms"] = sweep.seconds * 1e3 / PasteSweep;
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(sum.allocations), benchmark::Counter::kAvgIterations);
}
} // namespace

// Frames run the renderer's on-screen frame, slow on lavapipe, and each step over the whole block
// is slow before it is made fast: the iterations are fixed.
constexpr int FramesPerRun = 10;
constexpr int StepsPerRun = 1;
BENCHMARK_CAPTURE(Update, nothing_selected, false)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, block_selected, true)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUi, nothing_selected, false)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RefreshUi, block_selected, true)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(MakePoolInstances)->Iterations(StepsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SelectDrag)->Iterations(StepsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectionCommand, copy, Operation::Copy)->Iterations(StepsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectionCommand, cut, Operation::Cut)->Iterations(StepsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelectionCommand, delete, Operation::Delete)->Iterations(StepsPerRun)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PastePreview)->Iterations(FramesPerRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
