// 1,728 cubes of 255 × 255 × 255 cells side by side (12 × 12 × 12) in a model of 65535 cells a
// side, placed and tested (Bricks). Goals on the development machine: at most 2 s, and at most
// 256 MB peak resident memory. It has a program of its own so that the peak (peak_MB, the
// process's high-water mark) is this model's alone.
#include "BlueprintImpl.h"

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace
{
// VmHWM of /proc/self/status, in MB.
double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field)
    {
        if (field == "VmHWM:")
        {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    return 0.0;
}

void PlaceAndTestLargeCubes(benchmark::State& state)
{
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> clock;
    Model::BlueprintImpl blueprint;
    constexpr unsigned short Side = 255;
    int enclosed = 0;
    for (auto _ : state)
    {
        auto model = blueprint.NewModel("large", {65535, 65535, 65535});
        for (unsigned short z = 0; z < 12; ++z)
        {
            for (unsigned short y = 0; y < 12; ++y)
            {
                for (unsigned short x = 0; x < 12; ++x)
                {
                    auto cube = blueprint.NewBrick(Model::BrickKind::Cube);
                    cube->SetSize({Side, Side, Side});
                    model->PlaceBrick({static_cast<unsigned short>(x * Side), static_cast<unsigned short>(y * Side),
                                       static_cast<unsigned short>(z * Side)},
                                      cube);
                }
            }
        }
        const auto& bricks = model->Bricks();
        state.PauseTiming();
        enclosed = static_cast<int>(std::count_if(bricks.begin(), bricks.end(), [](const auto& brick) {
            return (brick->Flags() & Model::IBrick::Enclosed) != 0;
        }));
        model.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
    // The 10 × 10 × 10 cubes inside.
    state.counters["enclosed"] = enclosed;
}
BENCHMARK(PlaceAndTestLargeCubes)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
