// Brick-model files of a million unit cubes filling 100 × 100 × 100 cells, in 64 colours, one
// cube in ten with an effect and one in ten with a gradient. Goals on the development machine:
//   Write: at least 150 MB/s, or within 2 times a plain write of the same bytes (one write, the
//     same sync, the same folder) where that is slower;
//   Read: the reader's own work, the read less the build of the same model through the model
//     service (both followed by Bricks, so both include the enclosure tests), at least 150 MB/s
//     of file. ReadersOwnWork times that difference directly.
//   A file of 50,000 cubes whose second 50,000 blocks overwrite the first reads within 2 times a
//     plain file of 100,000 cubes: each overwritten brick costs about what a placed one does.
// bytes_per_second counts the file's bytes.
#include "BlueprintImpl.h"
#include "BrickModels.h"
#include "ModelFileImpl.h"
#include "ModelWriter.h"
#include "ThreadClock.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/FileHelpers.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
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
        Brick::WriteModel(*BuiltModel(), out, [](const std::string&) {});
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

// Each iteration reads the file and builds the same model, and counts the difference in this
// thread's processor time, which other work on the machine disturbs less than the clock. The two
// take turns at going first, so neither always finds the memory the other has just given back.
void ReadersOwnWork(benchmark::State& state)
{
    WarmUp();
    const auto& path = ModelPath();
    const auto timed = [](auto&& make) {
        const double start = Bench::ThreadSeconds();
        auto model = make();
        model->Bricks();
        const double time = Bench::ThreadSeconds() - start;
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

// The text of a file of cubes filling 100 × 10 × side cells in z, y, x order, written passes times
// over: every pass after the first replaces the bricks of the one before, cell by cell.
std::string CubeFileText(unsigned short side, int passes)
{
    std::string text = "model version 1\nname \"cubes\"\nversion 1\nsize {100,10," + std::to_string(side) + "}\n";
    for (int pass = 0; pass < passes; ++pass)
    {
        for (int z = 0; z < side; ++z)
        {
            for (int y = 0; y < 10; ++y)
            {
                for (int x = 0; x < 100; ++x)
                {
                    text += "brick Cube\n\t{" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) +
                            "}\n\t{1,1,1}\n\t{0,0,0}\n\t{" + std::to_string(pass * 40) + "," + std::to_string(y * 20) + "," +
                            std::to_string(x * 2) + "}\nbrick_end\n";
                }
            }
        }
    }
    return text + "model_end\n";
}

void ReadCubeFile(benchmark::State& state, const std::string& name, const std::string& text, std::size_t bricks)
{
    WarmUp();
    const auto path = Vyko::SharedPath::NewWrapped(Setting().m_folder / name);
    std::ofstream(path.Path(), std::ios::binary) << text;
    for (auto _ : state)
    {
        auto model = Setting().m_files.Read(path);
        benchmark::DoNotOptimize(model->Bricks().data());
        state.PauseTiming();
        if (model->Bricks().size() != bricks)
        {
            state.SkipWithError("the file did not read as its cubes");
        }
        model.reset();
        state.ResumeTiming();
    }
}

void ReadFileOverwritingItsFirstHalf(benchmark::State& state)
{
    ReadCubeFile(state, "overwriting.lum_brk", CubeFileText(50, 2), 50'000);
}
BENCHMARK(ReadFileOverwritingItsFirstHalf)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReadPlainFileOfAsManyBlocks(benchmark::State& state)
{
    ReadCubeFile(state, "plain.lum_brk", CubeFileText(100, 1), 100'000);
}
BENCHMARK(ReadPlainFileOfAsManyBlocks)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
