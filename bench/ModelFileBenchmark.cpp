// Brick-model files of a million unit cubes filling 100 × 100 × 100 cells, in 64 colours, one
// cube in ten with an effect and one in ten with a gradient. Goals on the development machine:
//   Write: at least 150 MB/s, or within 2 times a plain write of the same bytes (one write, the
//     same sync, the same folder) where that is slower;
//   Read: the reader's own work, the read less the build of the same model through the model
//     service (both followed by Bricks, so both include the enclosure tests), at least 150 MB/s
//     of file. ReadersOwnWork times that difference directly.
// bytes_per_second counts the file's bytes.
#include "BlueprintImpl.h"
#include "BrickModels.h"
#include "ModelFileImpl.h"
#include "ModelWriter.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/FileHelpers.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
constexpr std::uint64_t Stamp = 1'700'000'000'000'000;

struct FileSetting
{
    Test::Registered<Common::Log::SMessageLog, Test::FakeMessageLog> m_log;
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> m_clock;
    Test::Registered<Model::SBlueprint, Model::BlueprintImpl> m_blueprint;
    Test::TempInstallation m_folder{Test::TempInstallation::Layout::Empty};
    Brick::ModelFileImpl m_files;
};

FileSetting& Setting()
{
    static FileSetting setting;
    return setting;
}

// Made as the reader makes it: the setters, PlaceBrick, the stamp last, then Bricks.
boost::intrusive_ptr<Model::IModel> BuiltModel()
{
    auto model = Bench::CubeModel(*Setting().m_blueprint, Bench::CubeModelSide, Bench::DressedCube);
    model->SetVersion(Stamp);
    model->Bricks();
    return model;
}

// The first million bricks a process makes pay for fresh memory from the system; every later
// model reuses what the previous one gave back. Each benchmark that makes models starts after
// that first one, so that none of them pays for it.
void WarmUp()
{
    static const bool warm = [] {
        BuiltModel();
        return true;
    }();
    benchmark::DoNotOptimize(warm);
}

// The model written into a file of its own, made once. No model stays in memory between the
// benchmarks, so each one finds the same memory.
const Vyko::SharedPath& ModelPath()
{
    static const Vyko::SharedPath path = [] {
        auto file = Vyko::SharedPath::NewWrapped(Setting().m_folder / "cubes.lum_brk");
        std::ofstream out(file.Path(), std::ios::binary);
        Brick::WriteModel(*BuiltModel(), out);
        return file;
    }();
    return path;
}

std::int64_t FileSize()
{
    static const auto size = static_cast<std::int64_t>(std::filesystem::file_size(ModelPath().Path()));
    return size;
}

void CountFileBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileSize());
}

void WriteMillionCubes(benchmark::State& state)
{
    WarmUp();
    auto model = BuiltModel();
    const auto path = Vyko::SharedPath::NewWrapped(Setting().m_folder / "written.lum_brk");
    for (auto _ : state)
    {
        if (!Setting().m_files.Write(model, path))
        {
            state.SkipWithError("the model was not written");
        }
    }
    CountFileBytes(state);
}
BENCHMARK(WriteMillionCubes)->Unit(benchmark::kMillisecond)->Iterations(5);

void PlainWriteOfTheSameBytes(benchmark::State& state)
{
    const std::string text = Vyko::ReadWholeFileToString(ModelPath());
    const auto path = Setting().m_folder / "plain.lum_brk";
    for (auto _ : state)
    {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written = file >= 0 && write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                             fsync(file) == 0;
        if (file < 0 || close(file) != 0 || !written)
        {
            state.SkipWithError("the plain write failed");
        }
    }
    CountFileBytes(state);
}
BENCHMARK(PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReadMillionCubes(benchmark::State& state)
{
    WarmUp();
    const auto& path = ModelPath();
    for (auto _ : state)
    {
        auto model = Setting().m_files.Read(path);
        benchmark::DoNotOptimize(model->Bricks().data());
        state.PauseTiming();
        if (model->Bricks().size() != 1'000'000)
        {
            state.SkipWithError("the file did not read as a million cubes");
        }
        model.reset();
        state.ResumeTiming();
    }
    CountFileBytes(state);
}
BENCHMARK(ReadMillionCubes)->Unit(benchmark::kMillisecond)->Iterations(3);

void PlainReadOfTheFile(benchmark::State& state)
{
    const auto& path = ModelPath();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Vyko::ReadWholeFileToString(path).data());
    }
    CountFileBytes(state);
}
BENCHMARK(PlainReadOfTheFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BuildMillionCubesThroughTheModelService(benchmark::State& state)
{
    WarmUp();
    for (auto _ : state)
    {
        auto model = BuiltModel();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    CountFileBytes(state);
}
BENCHMARK(BuildMillionCubesThroughTheModelService)->Unit(benchmark::kMillisecond)->Iterations(3);

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each iteration reads the file and builds the same model, and counts the difference in this
// thread's processor time, which other work on the machine disturbs less than the clock. The two
// take turns at going first, so neither always finds the memory the other has just given back.
void ReadersOwnWork(benchmark::State& state)
{
    WarmUp();
    const auto& path = ModelPath();
    const auto timed = [](auto&& make) {
        const double start = ThreadSeconds();
        auto model = make();
        model->Bricks();
        const double time = ThreadSeconds() - start;
        model.reset();
        return time;
    };
    const auto read = [&path] { return Setting().m_files.Read(path); };
    bool readFirst = true;
    for (auto _ : state)
    {
        const double first = readFirst ? timed(read) : timed(BuiltModel);
        const double second = readFirst ? timed(BuiltModel) : timed(read);
        state.SetIterationTime(readFirst ? first - second : second - first);
        readFirst = !readFirst;
    }
    CountFileBytes(state);
}
// The difference of two long runs is noisy on a busy machine: the median of several repetitions.
BENCHMARK(ReadersOwnWork)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
} // namespace
