// The editor's per-frame update over a document of 100,000 bricks, with the services as the host
// makes them, in the program's window. Two models, each opened through the editor as a file:
// - block: 100 × 10 × 100 unit cubes in the default palette's colours, the top layer of every
//   kind and orientation; the cubes walled in on all sides are hidden by the edit limits' rule;
// - checkerboard: 100 × 20 × 100 cells, every other one a cube: no brick walls in another, so every
//   brick is shown.
// Each frame runs as the host runs it, but only the editor's Update is timed, on the main thread's
// own CPU clock (the software rasteriser's threads are left out). Beside it, in the same run, the
// floor: a bare walk over the same model's Bricks() reading the flags and boxes the update reads, in
// the update's place in the frame. Counters: microseconds and allocations (operator new calls on the
// main thread inside the timed part) per frame, nanoseconds per brick, bricks shown. The update
// after the document opens makes every shown brick's instance; it is left out of the steady
// frames and reported on its own. Goal: at most 100 ns per brick for the block and no allocation
// per frame. Autosave is off: its copy is periodic, not part of the per-frame walk.
//
// Needs an X server: run it through scripts/xvfb.sh (see README.md).
#include "BrickModels.h"
#include "SculptorImpl.h"
#include "host/Environment.h"
#include "host/InstallationFolders.h"
#include "ThreadClock.h"

#include <artkit/Palette.h>
#include <artkit/Tools.h>
#include <bedrock/FrameUtility.h>
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <helm/UserInput.h>
#include <masonry/ModelFile.h>
#include <portal/InputCollector.h>
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <testsupport/AllocationCount.h>
#include <testsupport/InstalledProgram.h>
#include <toolbelt/SharedPath.h>
#include <trellis/Cursor.h>
#include <trellis/WindowManager.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Vyko::Get;

// What the timed part of one frame cost.
struct PassCost
{
    double seconds = 0.0;
    std::uint64_t allocations = 0;
};

// The host's frame with the given pass in the editor's place; only the pass is timed and counted.
template <class Pass>
PassCost RunFrame(Pass&& pass)
{
    Get<Core::SUserInput>().Update();
    Get<Ui::SWindowManager>().Update();
    Get<Ui::SCursor>().Update();
    Get<Common::SFrameUtility>().Tick();
    Get<Window::SInputCollector>().QueryInputEvents();
    const std::uint64_t allocationsBefore = Test::AllocationsOnThisThread();
    const double start = Bench::ThreadSeconds();
    pass();
    const double seconds = Bench::ThreadSeconds() - start;
    const PassCost cost{seconds, Test::AllocationsOnThisThread() - allocationsBefore};
    Get<Vulkan::SPrism>().RunOnscreenFrame();
    return cost;
}

Editor::SculptorImpl& TheEditor()
{
    return static_cast<Editor::SculptorImpl&>(Get<Editor::SSculptor>());
}

void EditorUpdate()
{
    TheEditor().Update();
}

Model::IModel& TheModel()
{
    return *TheEditor().GetDocument()->GetModel();
}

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

enum class DocumentKind
{
    Block,
    Checkerboard,
};

constexpr std::array<Model::BrickKind, 7> EveryKind = {Model::BrickKind::Cube,      Model::BrickKind::Wedge,
                                                       Model::BrickKind::Cylinder,  Model::BrickKind::Cone,
                                                       Model::BrickKind::SquareTip, Model::BrickKind::TriangleTip,
                                                       Model::BrickKind::Corner};

// Unit bricks in the default palette's colours, spread so that neighbours differ.
class PaletteBricks
{
public:
    PaletteBricks()
    {
        for (const Tools::Color& color : Get<Tools::Content::STools>().GetDefaultPalette()->GetColors())
        {
            m_colors.push_back({color.m_x, color.m_y, color.m_z});
        }
    }

    boost::intrusive_ptr<Model::IBrick> Make(const Model::IModel::Cell& cell, Model::BrickKind kind,
                                             unsigned char quarterTurns = 0) const
    {
        auto brick = Get<Model::SBlueprint>().NewBrick(kind);
        brick->SetPosition(cell);
        brick->SetOrientation({0, quarterTurns, 0});
        const std::size_t index = cell.m_x * 7u + cell.m_y * 13u + cell.m_z * 29u;
        brick->SetColor(m_colors[index % m_colors.size()]);
        return brick;
    }

private:
    std::vector<Common::Rgb> m_colors;
};

boost::intrusive_ptr<Model::IModel> MakeModel(DocumentKind kind)
{
    const PaletteBricks bricks;
    auto& blueprint = Get<Model::SBlueprint>();
    if (kind == DocumentKind::Block)
    {
        constexpr unsigned short top = 9;
        return Bench::BoxModel(blueprint, "block", {100, top + 1, 100}, [&bricks](const Model::IModel::Cell& cell) {
            if (cell.m_y < top)
            {
                return bricks.Make(cell, Model::BrickKind::Cube);
            }
            const std::size_t index = cell.m_x + cell.m_z * 3u;
            const auto quarterTurns = static_cast<unsigned char>(index / EveryKind.size() % 4);
            return bricks.Make(cell, EveryKind[index % EveryKind.size()], quarterTurns);
        });
    }
    return Bench::BoxModel(blueprint, "checkerboard", {100, 20, 100}, [&bricks](const Model::IModel::Cell& cell) {
        const bool filled = (cell.m_x + cell.m_y + cell.m_z) % 2 == 0;
        return filled ? bricks.Make(cell, Model::BrickKind::Cube) : boost::intrusive_ptr<Model::IBrick>{};
    });
}

// The program with its editor active, as the host starts it; one document open at a time, each
// opened once. The services' factories refuse a second call, so there is one for the whole run.
class Setting
{
public:
    Setting()
        : m_program(Test::InstalledProgram<Core::Environment>::Settings{
              {}, "Window/Resolution = {1280,720}\nEditor/Autosave/PeriodSeconds = 0\n"})
    {
        Core::EnsureLateFolders();
        Get<Editor::SSculptor>().Activate();
        // A message box would run its modal loop on the host's frames.
        Get<Ui::SWindowManager>().SetFrameFunction([] {
            RunFrame(EditorUpdate);
            return true;
        });
        Get<Vulkan::SPrism>().GetStudio()->GetCamera(0)->SetProjectionMode(Vulkan::ProjectionMode::Orthographic);
        // The renderer's own first frames (pipelines, swap chain) belong to no document.
        for (int i = 0; i < 3; ++i)
        {
            RunFrame(EditorUpdate);
        }
    }

    ~Setting() { Get<Editor::SSculptor>().Deactivate(); }

    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // Opens the document unless it is open already; false when the editor refused it.
    bool Open(DocumentKind kind)
    {
        if (m_open == kind)
        {
            return true;
        }
        const std::string name = kind == DocumentKind::Block ? "block" : "checkerboard";
        auto file = std::filesystem::current_path() / "content" / "models" / (name + ".lum_brk");
        const auto path = Vyko::SharedPath::NewWrapped(std::move(file));
        if (!Get<Brick::SModelFile>().Write(MakeModel(kind), path))
        {
            return false;
        }
        Get<Editor::SSculptor>().OpenDocument(path);
        if (TheEditor().GetDocument() == nullptr || TheEditor().GetDocument()->GetPath().String() != path.String())
        {
            return false;
        }
        m_open = kind;
        m_firstUpdate = RunFrame(EditorUpdate);
        return true;
    }

    const PassCost& FirstUpdate() const { return m_firstUpdate; }

private:
    Test::InstalledProgram<Core::Environment> m_program;
    std::optional<DocumentKind> m_open;
    PassCost m_firstUpdate;
};

Setting& TheSetting()
{
    static Setting setting;
    return setting;
}

std::size_t ShownBricks()
{
    std::size_t shown = 0;
    for (const auto& brick : TheModel().Bricks())
    {
        shown += brick->IsShown() ? 1 : 0;
    }
    return shown;
}

// Frames of the document until the state has its iterations; the iteration time is the pass alone.
template <class Pass>
void TimeFrames(benchmark::State& state, DocumentKind document, Pass&& pass)
{
    Setting& setting = TheSetting();
    if (!setting.Open(document))
    {
        state.SkipWithError("the editor did not open the document");
        return;
    }
    const auto bricks = static_cast<double>(TheModel().Bricks().size());
    // One frame untimed: the steady state starts after the last change.
    RunFrame(pass);
    PassCost sum;
    for (auto _ : state)
    {
        const PassCost cost = RunFrame(pass);
        state.SetIterationTime(cost.seconds);
        sum.seconds += cost.seconds;
        sum.allocations += cost.allocations;
    }
    state.counters["frame_us"] = benchmark::Counter(sum.seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["per_brick_ns"] = benchmark::Counter(sum.seconds * 1e9 / bricks, benchmark::Counter::kAvgIterations);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(sum.allocations), benchmark::Counter::kAvgIterations);
    state.counters["bricks"] = bricks;
    state.counters["shown"] = static_cast<double>(ShownBricks());
    state.counters["first_update_ms"] = setting.FirstUpdate().seconds * 1e3;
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
