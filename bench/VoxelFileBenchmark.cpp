// Voxel files of a container of 1,000,000 voxels (100 x 100 x 100, 256 colours), each measured
// against a baseline in the same run. Goals: writing at least 100 MB/s, or within 2 times a plain
// write of the same bytes with the same sync; the reader's own work (reading less filling the
// container) at least 100 MB/s of file; filling the container at most 1 us per voxel (at least
// 1M items per second).
#include "VoxelText.h"
#include "VoxelsContainerImpl.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using VoxelList = std::vector<std::pair<Voxels::Position, Common::Rgb>>;

// In z, y, x order, the order in which the reader fills; colours change from voxel to voxel.
const VoxelList& CubeVoxels()
{
    static const VoxelList voxels = [] {
        VoxelList list;
        list.reserve(1000000);
        for (std::uint8_t z = 0; z < 100; ++z)
        {
            for (std::uint8_t y = 0; y < 100; ++y)
            {
                for (std::uint8_t x = 0; x < 100; ++x)
                {
                    const auto shade = static_cast<std::uint8_t>(x * 7 + y * 13 + z * 31);
                    list.push_back({{x, y, z}, {shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(shade / 2)}});
                }
            }
        }
        return list;
    }();
    return voxels;
}

boost::intrusive_ptr<Voxels::IVoxelsContainer> Fill(const VoxelList& voxels)
{
    boost::intrusive_ptr<Voxels::IVoxelsContainer> container(new Voxels::VoxelsContainerImpl());
    for (const auto& [position, color] : voxels)
    {
        container->SetColor(position, color);
    }
    return container;
}

const Voxels::IVoxelsContainer& Cube()
{
    static const auto cube = Fill(CubeVoxels());
    return *cube;
}

// The benchmark's files, removed at exit.
struct ScratchFolder
{
    ScratchFolder() { std::filesystem::create_directories(m_path); }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    std::filesystem::path m_path = std::filesystem::temp_directory_path() / ("hewmark-voxel-bench-" + std::to_string(::getpid()));
};

const std::filesystem::path& Folder()
{
    static const ScratchFolder folder;
    return folder.m_path;
}

// The cube's file, written once for the readers.
Vyko::SharedPath CubeFile()
{
    static const auto path = [] {
        auto file = Vyko::SharedPath::NewWrapped(Folder() / "cube.lum_vxl");
        const std::string text = Voxels::FormatVoxelText(Cube());
        const int descriptor = ::open(file.Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor < 0 || ::write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::close(descriptor) != 0)
        {
            std::abort();
        }
        return file;
    }();
    return path;
}

void WriteVoxelFile(benchmark::State& state)
{
    // Only a failed write logs, and the benchmark stops on one.
    const Test::Registered<Common::Log::SMessageLog, Test::FakeMessageLog> log;
    const auto path = Vyko::SharedPath::NewWrapped(Folder() / "written.lum_vxl");
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        if (!Voxels::WriteVoxelTextFile(Cube(), path))
        {
            state.SkipWithError("the write failed");
            break;
        }
        bytes += std::filesystem::file_size(path.Path());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void PlainWriteOfTheSameBytes(benchmark::State& state)
{
    const std::string text = Voxels::FormatVoxelText(Cube());
    const auto path = Folder() / "plain.lum_vxl";
    for (auto _ : state)
    {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (descriptor < 0 || ::write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(descriptor) != 0 || ::close(descriptor) != 0)
        {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadVoxelFile(benchmark::State& state)
{
    const auto path = CubeFile();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Voxels::ReadVoxelTextFile(path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path.Path())));
}

void PlainReadOfTheSameBytes(benchmark::State& state)
{
    const auto path = CubeFile();
    std::vector<char> buffer(256 * 1024);
    for (auto _ : state)
    {
        const int descriptor = ::open(path.Path().c_str(), O_RDONLY | O_CLOEXEC);
        while (::read(descriptor, buffer.data(), buffer.size()) > 0)
        {
            benchmark::DoNotOptimize(buffer.data());
        }
        ::close(descriptor);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path.Path())));
}

void FillBySetColor(benchmark::State& state)
{
    const VoxelList& voxels = CubeVoxels();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Fill(voxels));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * voxels.size()));
}
} // namespace

BENCHMARK(WriteVoxelFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(ReadVoxelFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(PlainReadOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(FillBySetColor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
