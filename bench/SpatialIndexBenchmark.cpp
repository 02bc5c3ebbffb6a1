// Cell and box queries of the spatial index against a scan of every item's box, on two scenes of
// unit boxes: a dense one filling 100 x 100 x 100 cells (a million items, 10,000 per bucket) and a
// sparse one of 100,000 boxes at random cells of 256 x 64 x 256. Items are plain numbers entered
// in ascending order, as bricks placed one after another mostly are.
#include <blueprint/SpatialIndex.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Index = Model::BasicSpatialIndex<std::uint64_t>;
using CellBox = Common::AlignedBox<int>;
using Cell = Index::Cell;

enum Scene
{
    Dense = 0,
    Sparse = 1,
};

struct World
{
    std::vector<CellBox> m_boxes; // item i has box i
    Index m_index;
    Vyko::three_dimensional_coordinate<int> m_size;
};

Index::Box Entered(const CellBox& box)
{
    return {{static_cast<float>(box.m_min.m_x), static_cast<float>(box.m_min.m_y), static_cast<float>(box.m_min.m_z)},
            {static_cast<float>(box.m_max.m_x + 1), static_cast<float>(box.m_max.m_y + 1),
             static_cast<float>(box.m_max.m_z + 1)}};
}

World Build(Scene scene)
{
    World world;
    if (scene == Dense)
    {
        world.m_size = {100, 100, 100};
        for (int z = 0; z < 100; ++z)
        {
            for (int y = 0; y < 100; ++y)
            {
                for (int x = 0; x < 100; ++x)
                {
                    world.m_boxes.push_back({{x, y, z}, {x, y, z}});
                }
            }
        }
    }
    else
    {
        world.m_size = {256, 64, 256};
        std::mt19937 random(4711);
        std::uniform_int_distribution<int> wide(0, 255);
        std::uniform_int_distribution<int> high(0, 63);
        for (int count = 0; count < 100000; ++count)
        {
            const Vyko::three_dimensional_coordinate<int> cell{wide(random), high(random), wide(random)};
            world.m_boxes.push_back({cell, cell});
        }
    }
    for (std::uint64_t item = 0; item < world.m_boxes.size(); ++item)
    {
        world.m_index.Insert(item, Entered(world.m_boxes[item]));
    }
    return world;
}

// Built once per scene; the first query sorts whatever the fill left unsorted, outside the timing.
World& SceneOf(const benchmark::State& state)
{
    static World dense = Build(Dense);
    static World sparse = Build(Sparse);
    auto& world = state.range(0) == Dense ? dense : sparse;
    world.m_index.QueryBox({{0, 0, 0}, {float(world.m_size.m_x), float(world.m_size.m_y), float(world.m_size.m_z)}});
    return world;
}

// Boxes of edge cells at seeded random places inside the scene.
std::vector<CellBox> QueryBoxes(const World& world, int edge)
{
    std::mt19937 random(1234);
    std::vector<CellBox> boxes;
    for (int count = 0; count < 4096; ++count)
    {
        const auto place = [&](int size) { return std::uniform_int_distribution<int>(0, size - edge)(random); };
        const Vyko::three_dimensional_coordinate<int> min{place(world.m_size.m_x), place(world.m_size.m_y), place(world.m_size.m_z)};
        boxes.push_back({min, {min.m_x + edge - 1, min.m_y + edge - 1, min.m_z + edge - 1}});
    }
    return boxes;
}

bool Overlap(const CellBox& a, const CellBox& b)
{
    return a.m_min.m_x <= b.m_max.m_x && b.m_min.m_x <= a.m_max.m_x && a.m_min.m_y <= b.m_max.m_y &&
           b.m_min.m_y <= a.m_max.m_y && a.m_min.m_z <= b.m_max.m_z && b.m_min.m_z <= a.m_max.m_z;
}

std::vector<std::uint64_t> Scan(const World& world, const CellBox& query)
{
    std::vector<std::uint64_t> items;
    for (std::uint64_t item = 0; item < world.m_boxes.size(); ++item)
    {
        if (Overlap(world.m_boxes[item], query))
        {
            items.push_back(item);
        }
    }
    return items;
}

void QueryCellIndexed(benchmark::State& state)
{
    auto& world = SceneOf(state);
    const auto cells = QueryBoxes(world, 1);
    std::size_t next = 0;
    for (auto _ : state)
    {
        const auto& min = cells[next++ % cells.size()].m_min;
        benchmark::DoNotOptimize(world.m_index.QueryCell(Cell{static_cast<unsigned short>(min.m_x),
                                                              static_cast<unsigned short>(min.m_y),
                                                              static_cast<unsigned short>(min.m_z)}));
    }
}

void QueryBoxIndexed(benchmark::State& state)
{
    auto& world = SceneOf(state);
    const auto boxes = QueryBoxes(world, static_cast<int>(state.range(1)));
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.m_index.QueryBox(Entered(boxes[next++ % boxes.size()])));
    }
}

// The same questions answered by looking at every item's box: a cell is a box of edge 1.
void Scanned(benchmark::State& state)
{
    auto& world = SceneOf(state);
    const auto boxes = QueryBoxes(world, static_cast<int>(state.range(1)));
    std::size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Scan(world, boxes[next++ % boxes.size()]));
    }
}

void Scenes(benchmark::internal::Benchmark* benchmark, int edge)
{
    benchmark->ArgNames({"sparse", "edge"})->Args({Dense, edge})->Args({Sparse, edge})->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(QueryCellIndexed)->Apply([](auto* benchmark) { Scenes(benchmark, 1); });
BENCHMARK(Scanned)->Apply([](auto* benchmark) { Scenes(benchmark, 1); });
BENCHMARK(QueryBoxIndexed)->Apply([](auto* benchmark) { Scenes(benchmark, 4); });
BENCHMARK(Scanned)->Apply([](auto* benchmark) { Scenes(benchmark, 4); });
