// The model's placing, finding and removing of bricks, on a million unit cubes. Goals on the
// development machine:
//   placing 1,000,000 unit cubes into 100 × 100 × 100 cells in z, y, x order and then reading
//     the bricks (every enclosure test): at most 3 µs per brick; the baseline makes the same
//     bricks and appends them to a vector;
//   BrickAt at random cells: at least 100 times faster than scanning the bricks for the box
//     that holds the cell;
//   removals, SetSize to 100 × 50 × 100 (500,000 bricks) and one 16 × 16 × 16 cube placed into
//     the full model (4,096 bricks): at most 10 µs per removed brick;
//   in the million cubes (shape 0) and in a plate of 1000 × 1 × 1000 cubes (shape 1): 10,000
//     random bricks removed one by one, 10,000 held bricks each moved by one cell, and 10,000 times
//     a brick removed, a new one placed in its cell and the cell queried in the spatial index: at
//     most 20 µs per brick, the next Bricks included; a query of the whole model's box in the
//     spatial index at most 2 times a scan of Bricks for the bricks meeting the box.
// per_brick and per_removed are seconds per brick (u = µs).
#include "BlueprintImpl.h"
#include "BrickModels.h"

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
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

enum Shape
{
    Cube = 0,
    Plate = 1,
};

// A full model of the shape with its enclosure tests done.
boost::intrusive_ptr<Model::IModel> ShapedModel(const benchmark::State& state)
{
    auto model = state.range(0) == Cube ? Bench::CubeModel(Setting().m_blueprint) : Bench::PlateModel(Setting().m_blueprint);
    model->Bricks();
    return model;
}

constexpr int EditedBricks = 10'000;

// Distinct seeded cells of the model, all holding a brick in a full model.
std::vector<Model::IModel::Cell> DistinctCells(const Model::IModel& model, int count)
{
    std::mt19937 random(2024);
    const Model::IModel::Cell size = model.GetSize();
    std::set<std::tuple<unsigned short, unsigned short, unsigned short>> drawn;
    std::vector<Model::IModel::Cell> cells;
    while (static_cast<int>(cells.size()) < count)
    {
        const Model::IModel::Cell cell{static_cast<unsigned short>(random() % size.m_x), static_cast<unsigned short>(random() % size.m_y),
                                       static_cast<unsigned short>(random() % size.m_z)};
        if (drawn.insert({cell.m_x, cell.m_y, cell.m_z}).second)
        {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Runs edit on a fresh full model at every iteration and counts time per edited brick; the
// building of the model is not timed, the Bricks that follows the edits is.
template <class Edit>
void EditFullModel(benchmark::State& state, Edit&& edit)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto model = ShapedModel(state);
        const auto cells = DistinctCells(*model, EditedBricks);
        state.ResumeTiming();
        edit(*model, cells);
        benchmark::DoNotOptimize(model->Bricks().data());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["per_brick"] = PerItem(EditedBricks);
}

void ModelShapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("plate")->Arg(Cube)->Arg(Plate)->Unit(benchmark::kMillisecond)->Iterations(3);
}

void RemoveRandomBricksOneByOne(benchmark::State& state)
{
    EditFullModel(state, [](Model::IModel& model, const std::vector<Model::IModel::Cell>& cells) {
        for (const auto& cell : cells)
        {
            model.RemoveBrick(cell);
        }
    });
}
BENCHMARK(RemoveRandomBricksOneByOne)->Apply(ModelShapes);

void MoveHeldBricksByOneCell(benchmark::State& state)
{
    EditFullModel(state, [](Model::IModel& model, const std::vector<Model::IModel::Cell>& cells) {
        const unsigned short last = model.GetSize().m_x - 1;
        for (const auto& cell : cells)
        {
            // The brick held there, if an earlier move has not replaced it; the move replaces the
            // brick beside it.
            if (const boost::intrusive_ptr<Model::IBrick> brick = model.BrickAt(cell))
            {
                const unsigned short x = cell.m_x == last ? cell.m_x - 1 : cell.m_x + 1;
                model.PlaceBrick({x, cell.m_y, cell.m_z}, brick);
            }
        }
    });
}
BENCHMARK(MoveHeldBricksByOneCell)->Apply(ModelShapes);

void RemoveAndPlaceThenQueryTheCell(benchmark::State& state)
{
    EditFullModel(state, [](Model::IModel& model, const std::vector<Model::IModel::Cell>& cells) {
        for (const auto& cell : cells)
        {
            model.RemoveBrick(cell);
            model.PlaceBrick(cell, Setting().m_blueprint.NewBrick(Model::BrickKind::Cube));
            benchmark::DoNotOptimize(model.GetSpatialIndex()->QueryCell(cell));
        }
    });
}
BENCHMARK(RemoveAndPlaceThenQueryTheCell)->Apply(ModelShapes);

Model::IModel& ShapeOf(const benchmark::State& state)
{
    static const auto cube = TestedCubeModel();
    static const auto plate = [] {
        auto model = Bench::PlateModel(Setting().m_blueprint);
        model->Bricks();
        return model;
    }();
    return state.range(0) == Cube ? *cube : *plate;
}

void QueryBoxOfTheWholeModel(benchmark::State& state)
{
    auto& model = ShapeOf(state);
    const Model::IModel::Cell size = model.GetSize();
    const Model::SpatialIndex::Box box{{0, 0, 0}, {float(size.m_x), float(size.m_y), float(size.m_z)}};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.GetSpatialIndex()->QueryBox(box).data());
    }
}
BENCHMARK(QueryBoxOfTheWholeModel)->ArgName("plate")->Arg(Cube)->Arg(Plate)->Unit(benchmark::kMillisecond);

// The same question answered by looking at every brick's box.
void ScanBricksForTheWholeBox(benchmark::State& state)
{
    auto& model = ShapeOf(state);
    const Model::IModel::Cell size = model.GetSize();
    const Common::AlignedBox<int> box{{0, 0, 0}, {size.m_x - 1, size.m_y - 1, size.m_z - 1}};
    for (auto _ : state)
    {
        std::vector<Model::IBrick*> found;
        for (const auto& brick : model.Bricks())
        {
            const auto& [min, max] = brick->GetBox();
            if (min.m_x <= box.m_max.m_x && box.m_min.m_x <= max.m_x && min.m_y <= box.m_max.m_y && box.m_min.m_y <= max.m_y &&
                min.m_z <= box.m_max.m_z && box.m_min.m_z <= max.m_z)
            {
                found.push_back(brick.get());
            }
        }
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(ScanBricksForTheWholeBox)->ArgName("plate")->Arg(Cube)->Arg(Plate)->Unit(benchmark::kMillisecond);
} // namespace
