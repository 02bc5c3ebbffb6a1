// The editor's per-frame update over a document of 100,000 bricks, with the program's services as
// the host makes them. Only Update is timed. Side by side:
// - a 100 × 10 × 100 block of unit cubes whose top layer mixes the seven kinds: its interior is
//   enclosed and hidden by the editor's rule, its shell shown;
// - a bare walk over the same bricks reading the same flags and boxes (the floor no update can
//   go below);
// - a 100 × 20 × 100 checkerboard of 100,000 unit cubes, every one of them shown.
// Reported per frame and per brick, with the allocations a frame makes. Goal: at most 100 ns per
// brick for the block, and no allocation per frame.
//
// Needs an X server: run it through scripts/xvfb.sh (see README.md).
#include "BrickModels.h"
#include "host/Environment.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <masonry/ModelFile.h>
#include <sculptor/Sculptor.h>
#include <testsupport/InstalledProgram.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace
{
std::atomic<std::size_t> allocations{0};
} // namespace

// The replacement allocates with malloc, so free is its match; the compiler only sees the names.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
template <class Service>
Service& Get()
{
    return *Vyko::Singleton<Service>::Instance();
}

constexpr Model::BrickKind Kinds[] = {Model::BrickKind::Cube,      Model::BrickKind::Wedge,       Model::BrickKind::Cylinder,
                                      Model::BrickKind::Cone,      Model::BrickKind::SquareTip,   Model::BrickKind::TriangleTip,
                                      Model::BrickKind::Corner};

boost::intrusive_ptr<Model::IModel> BlockModel(Model::SBlueprint& blueprint)
{
    auto model = blueprint.NewModel("Block", {100, 10, 100});
    for (unsigned short x = 0; x < 100; ++x)
    {
        for (unsigned short y = 0; y < 10; ++y)
        {
            for (unsigned short z = 0; z < 100; ++z)
            {
                auto brick = Bench::UnitCube(blueprint, {x, y, z});
                if (y == 9)
                {
                    auto kinded = blueprint.NewBrick(Kinds[(x + z) % 7]);
                    kinded->SetSize({1, 1, 1});
                    kinded->SetColor(brick->GetColor());
                    kinded->SetPosition({x, y, z});
                    brick = kinded;
                }
                model->PlaceBrick({x, y, z}, brick);
            }
        }
    }
    return model;
}

boost::intrusive_ptr<Model::IModel> CheckerboardModel(Model::SBlueprint& blueprint)
{
    auto model = blueprint.NewModel("Checkerboard", {100, 20, 100});
    for (unsigned short x = 0; x < 100; ++x)
    {
        for (unsigned short y = 0; y < 20; ++y)
        {
            for (unsigned short z = 0; z < 100; ++z)
            {
                if ((x + y + z) % 2 == 0)
                {
                    model->PlaceBrick({x, y, z}, Bench::UnitCube(blueprint, {x, y, z}));
                }
            }
        }
    }
    return model;
}

// The program with its editor active; one per run, since the factories refuse a second call.
class Setting
{
public:
    Setting() : m_program("Window/Resolution = {800,600}\n") { Get<Editor::SSculptor>().Activate(); }

    ~Setting() { Get<Editor::SSculptor>().Deactivate(); }

    // Opens the model as the editor's document, through a file as a user would, and runs the
    // first update, which makes every shown brick's instance.
    static void Open(const boost::intrusive_ptr<Model::IModel>& model, const std::string& name)
    {
        const std::string path = "content/models/" + name + ".lum_brk";
        Get<Brick::SModelFile>().Write(model, Vyko::SharedPath::NewWrapped(std::filesystem::path(path)));
        Get<Editor::SSculptor>().OpenDocument(Vyko::SharedPath::NewWrapped(std::filesystem::path(path)));
        Get<Editor::SSculptor>().Update();
    }

    static Setting& Instance()
    {
        static Setting setting;
        return setting;
    }

private:
    ::Test::InstalledProgram<Core::Environment> m_program;
};

void Report(benchmark::State& state, std::size_t bricks, std::size_t allocated)
{
    state.counters["ns_per_brick"] =
        benchmark::Counter(static_cast<double>(bricks) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["bricks"] = static_cast<double>(bricks);
}

void RunUpdates(benchmark::State& state, const boost::intrusive_ptr<Model::IModel>& model, const std::string& name)
{
    Setting::Open(model, name);
    auto& editor = Get<Editor::SSculptor>();
    const std::size_t before = allocations.load();
    for (auto _ : state)
    {
        editor.Update();
    }
    Report(state, model->Bricks().size(), allocations.load() - before);
}

void BM_EditorUpdateBlock(benchmark::State& state)
{
    Setting::Instance();
    RunUpdates(state, BlockModel(Get<Model::SBlueprint>()), "bench_block");
}

// What the update cannot avoid: every brick's flags and box read once.
void BM_BareWalkBlock(benchmark::State& state)
{
    Setting::Instance();
    const auto model = BlockModel(Get<Model::SBlueprint>());
    const std::size_t before = allocations.load();
    for (auto _ : state)
    {
        std::uint64_t sum = 0;
        for (const auto& brick : model->Bricks())
        {
            sum += brick->Flags() + static_cast<std::uint64_t>(brick->GetBox().m_max.m_y + brick->GetBox().m_min.m_y);
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state, model->Bricks().size(), allocations.load() - before);
}

void BM_EditorUpdateCheckerboard(benchmark::State& state)
{
    Setting::Instance();
    RunUpdates(state, CheckerboardModel(Get<Model::SBlueprint>()), "bench_checkerboard");
}

BENCHMARK(BM_BareWalkBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorUpdateBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorUpdateCheckerboard)->Unit(benchmark::kMillisecond);
} // namespace
