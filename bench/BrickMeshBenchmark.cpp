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

void ShowEveryBrick(benchmark::State& state, Looks looks)
{
    Setting();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<Run> run(std::in_place);
        auto model = LookModel(*run->m_blueprint, looks);
        const auto& bricks = model->Bricks();
        state.ResumeTiming();
        for (const auto& brick : bricks)
        {
            brick->Show(Model::BrickView::Plain);
        }
        state.PauseTiming();
        state.counters["renderables"] = static_cast<double>(run->m_prism->RenderableCount());
        model.reset();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["per_brick"] =
        benchmark::Counter(BrickCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(ShowEveryBrick, about_2000_looks, Looks::AboutTwoThousand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ShowEveryBrick, every_look_distinct, Looks::AllDistinct)->Unit(benchmark::kMillisecond)->Iterations(3);

void InstancesOfOneRenderableBaseline(benchmark::State& state)
{
    auto& ids = *Setting().m_ids;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::optional<Run> run(std::in_place);
        auto& primitives = *Setting().m_primitives;
        primitives.PublishRenderable(primitives.CreateCube(), "Cube");
        auto* renderable = run->m_prism->FindRenderable("Cube", Vulkan::RenderedContentKind::Triangles);
        std::vector<boost::intrusive_ptr<Vulkan::IInstance>> instances;
        instances.reserve(BrickCount);
        state.ResumeTiming();
        for (int index = 0; index < BrickCount; ++index)
        {
            auto instance = renderable->CreateInstance(ids.NextIdText());
            auto& placement = instance->GetTransformer();
            placement.SetOp({Vulkan::TransformOpKind::Translate, static_cast<float>(index % 50 * 3),
                             static_cast<float>(index / 50 % 50 * 3), static_cast<float>(index / 2500 * 3)},
                            placement.TranslateIndex());
            instances.push_back(std::move(instance));
        }
        state.PauseTiming();
        instances.clear();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["per_brick"] =
        benchmark::Counter(BrickCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(InstancesOfOneRenderableBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
