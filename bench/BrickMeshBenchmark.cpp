// Showing every brick of a model of 100,000 bricks in the plain look, with the fake renderer and
// the real primitives stand-in: each distinct look is built and published once, every brick gets
// an instance. Goals on the development machine:
//   about 2,000 distinct looks (7 kinds × 4 turns about y × 3 sizes × 24 colours): at most 3 µs
//     per brick;
//   every look distinct: at most 40 µs per brick;
//   baseline: instances of one published renderable, their Translate step written.
// per_brick is seconds per brick (u = µs).
#include "BlueprintImpl.h"

#include <primitives/PrimitivesFactory.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
constexpr int BrickCount = 100'000;

struct MeshSetting
{
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> m_clock;
    Test::Registered<Common::Unique::SRuntimeUniqueId, Test::FakeRuntimeUniqueId> m_ids;
    Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
};

MeshSetting& Setting()
{
    static MeshSetting setting;
    return setting;
}

// The renderer and the model service (with its mesh cache) of one run.
struct Run
{
    Test::Registered<Vulkan::SPrism, Test::FakePrism> m_prism;
    Test::Registered<Model::SBlueprint, Model::BlueprintImpl> m_blueprint;
};

enum class Looks
{
    AboutTwoThousand,
    AllDistinct,
};

// 100,000 bricks three cells apart in a 150 × 150 × 120 model.
boost::intrusive_ptr<Model::IModel> LookModel(Model::SBlueprint& blueprint, Looks looks)
{
    const Model::IBrick::Size sizes[] = {{1, 1, 1}, {2, 1, 2}, {3, 3, 3}};
    auto model = blueprint.NewModel("looks", {150, 150, 120});
    for (int index = 0; index < BrickCount; ++index)
    {
        const int look = index % (7 * 4 * 3 * 24);
        auto brick = blueprint.NewBrick(static_cast<Model::BrickKind>(look % 7));
        brick->Rotate({0, look / 7 % 4, 0});
        brick->SetSize(sizes[look / 28 % 3]);
        if (looks == Looks::AboutTwoThousand)
        {
            const int color = look / 84;
            brick->SetColor({static_cast<unsigned char>(color * 10), static_cast<unsigned char>(240 - color * 10), 99});
        }
        else
        {
            brick->SetColor({static_cast<unsigned char>(index), static_cast<unsigned char>(index >> 8),
                             static_cast<unsigned char>(index >> 16)});
        }
        model->PlaceBrick({static_cast<unsigned short>(index % 50 * 3), static_cast<unsigned short>(index / 50 % 50 * 3),
                           static_cast<unsigned short>(index / 2500 * 3)},
                          brick);
    }
    return model;
}

benchmark::Counter PerBrick()
{
    return benchmark::Counter(BrickCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Stops the clock of the timed run, if any, while it lives.
class Untimed
{
public:
    explicit Untimed(benchmark::State* timed) : m_timed(timed)
    {
        if (m_timed != nullptr)
        {
            m_timed->PauseTiming();
        }
    }
    ~Untimed()
    {
        if (m_timed != nullptr)
        {
            m_timed->ResumeTiming();
        }
    }
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;

private:
    benchmark::State* m_timed;
};

// Shows every brick of a new model with a new renderer and mesh cache; returns the renderables
// made. Only the showing is timed.
std::size_t ShowAll(Looks looks, benchmark::State* timed)
{
    std::optional<Run> run;
    boost::intrusive_ptr<Model::IModel> model;
    {
        Untimed setUp(timed);
        run.emplace();
        model = LookModel(*run->m_blueprint, looks);
        model->Bricks();
    }
    for (const auto& brick : model->Bricks())
    {
        brick->Show(Model::BrickView::Plain);
    }
    Untimed tearDown(timed);
    const std::size_t renderables = run->m_prism->RenderableCount();
    model.reset();
    run.reset();
    return renderables;
}

// Each benchmark runs once untimed first, so that the heap has grown and the timed runs do not
// measure the system handing out fresh memory pages, which costs more than the work on this
// machine.
void ShowEveryBrick(benchmark::State& state, Looks looks)
{
    Setting();
    ShowAll(looks, nullptr);
    for (auto _ : state)
    {
        state.counters["renderables"] = static_cast<double>(ShowAll(looks, &state));
    }
    state.counters["per_brick"] = PerBrick();
}
BENCHMARK_CAPTURE(ShowEveryBrick, about_2000_looks, Looks::AboutTwoThousand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ShowEveryBrick, every_look_distinct, Looks::AllDistinct)->Unit(benchmark::kMillisecond)->Iterations(3);

void PlaceInstances(benchmark::State* timed)
{
    std::optional<Run> run;
    Vulkan::IRenderable* renderable = nullptr;
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> instances;
    {
        Untimed setUp(timed);
        run.emplace();
        auto& primitives = *Setting().m_primitives;
        primitives.PublishRenderable(primitives.CreateCube(), "Cube");
        renderable = run->m_prism->FindRenderable("Cube", Vulkan::RenderedContentKind::Triangles);
        instances.reserve(BrickCount);
    }
    auto& ids = *Setting().m_ids;
    for (int index = 0; index < BrickCount; ++index)
    {
        auto instance = renderable->CreateInstance(ids.NextIdText());
        auto& placement = instance->GetTransformer();
        placement.SetOp({Vulkan::TransformOpKind::Translate, static_cast<float>(index % 50 * 3),
                         static_cast<float>(index / 50 % 50 * 3), static_cast<float>(index / 2500 * 3)},
                        placement.TranslateIndex());
        instances.push_back(std::move(instance));
    }
    Untimed tearDown(timed);
    instances.clear();
    run.reset();
}

void InstancesOfOneRenderableBaseline(benchmark::State& state)
{
    PlaceInstances(nullptr);
    for (auto _ : state)
    {
        PlaceInstances(&state);
    }
    state.counters["per_brick"] = PerBrick();
}
BENCHMARK(InstancesOfOneRenderableBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
