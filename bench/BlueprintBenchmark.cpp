// The model's placing, finding and removing of bricks, on a million unit cubes. Goals on the
// development machine:
//   placing 1,000,000 unit cubes into 100 × 100 × 100 cells in z, y, x order and then reading
//     the bricks (every enclosure test): at most 3 µs per brick; the baseline makes the same
//     bricks and appends them to a vector;
//   BrickAt at random cells: at least 100 times faster than scanning the bricks for the box
//     that holds the cell;
//   removals, SetSize to 100 × 50 × 100 (500,000 bricks) and one 16 × 16 × 16 cube placed into
//     the full model (4,096 bricks): at most 10 µs per removed brick.
// per_brick and per_removed are seconds per brick (u = µs).
#include "BlueprintImpl.h"
#include "BrickModels.h"

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
struct ModelSetting
{
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> m_clock;
    Model::BlueprintImpl m_blueprint;
};

ModelSetting& Setting()
{
    static ModelSetting setting;
    return setting;
}

constexpr double MillionCubes = 1'000'000.0;

benchmark::Counter PerItem(double items)
{
    return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A full model with its enclosure tests done.
boost::intrusive_ptr<Model::IModel> TestedCubeModel()
{
    auto model = Bench::CubeModel(Setting().m_blueprint);
    model->Bricks();
    return model;
}

void PlaceMillionCubesAndTestThem(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto model = Bench::CubeModel(Setting().m_blueprint);
        benchmark::DoNotOptimize(model->Bricks().data());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["per_brick"] = PerItem(MillionCubes);
}
BENCHMARK(PlaceMillionCubesAndTestThem)->Unit(benchmark::kMillisecond)->Iterations(3);

void MakeMillionCubesBaseline(benchmark::State& state)
{
    const unsigned short side = Bench::CubeModelSide;
    for (auto _ : state)
    {
        std::vector<boost::intrusive_ptr<Model::IBrick>> bricks;
        for (unsigned short z = 0; z < side; ++z)
        {
            for (unsigned short y = 0; y < side; ++y)
            {
                for (unsigned short x = 0; x < side; ++x)
                {
                    bricks.push_back(Bench::UnitCube(Setting().m_blueprint, {x, y, z}));
                }
            }
        }
        benchmark::DoNotOptimize(bricks.data());
        state.PauseTiming();
        bricks.clear();
        state.ResumeTiming();
    }
    state.counters["per_brick"] = PerItem(MillionCubes);
}
BENCHMARK(MakeMillionCubesBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

Model::IModel& FullModel()
{
    static const auto model = TestedCubeModel();
    return *model;
}

// The same seeded cells for both ways of finding.
Model::IModel::Cell RandomCell(std::mt19937& random)
{
    std::uniform_int_distribution<int> coordinate(0, Bench::CubeModelSide - 1);
    return {static_cast<unsigned short>(coordinate(random)), static_cast<unsigned short>(coordinate(random)),
            static_cast<unsigned short>(coordinate(random))};
}

void BrickAtRandomCells(benchmark::State& state)
{
    auto& model = FullModel();
    std::mt19937 random(31337);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.BrickAt(RandomCell(random)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BrickAtRandomCells);

void ScanBricksForRandomCells(benchmark::State& state)
{
    auto& model = FullModel();
    std::mt19937 random(31337);
    for (auto _ : state)
    {
        const auto cell = RandomCell(random);
        const Common::AlignedBox<int> wanted{{cell.m_x, cell.m_y, cell.m_z}, {cell.m_x, cell.m_y, cell.m_z}};
        const auto& bricks = model.Bricks();
        benchmark::DoNotOptimize(std::find_if(bricks.begin(), bricks.end(), [&wanted](const auto& brick) {
            return brick->GetBox().Contains(wanted);
        }));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScanBricksForRandomCells)->Unit(benchmark::kMicrosecond);

void SetSizeRemovingHalf(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = TestedCubeModel();
        state.ResumeTiming();
        model->SetSize({100, 50, 100});
        state.PauseTiming();
        benchmark::DoNotOptimize(model->Bricks().size());
        model.reset();
        state.ResumeTiming();
    }
    state.counters["per_removed"] = PerItem(500'000.0);
}
BENCHMARK(SetSizeRemovingHalf)->Unit(benchmark::kMillisecond)->Iterations(2);

void PlaceCubeOf16OverTheFullModel(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = TestedCubeModel();
        auto cube = Setting().m_blueprint.NewBrick(Model::BrickKind::Cube);
        cube->SetSize({16, 16, 16});
        state.ResumeTiming();
        model->PlaceBrick({42, 42, 42}, cube);
        state.PauseTiming();
        benchmark::DoNotOptimize(model->Bricks().size());
        model.reset();
        state.ResumeTiming();
    }
    state.counters["per_removed"] = PerItem(4096.0);
}
BENCHMARK(PlaceCubeOf16OverTheFullModel)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
