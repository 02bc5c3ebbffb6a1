// A general pool reports every instance's show, hide and release one at a time: a model's look
// switch hides every brick of one look and shows every brick of the other, and deleting a model
// releases them all. Each pass over 10,000 and 100,000 instances in a shuffled order, beside the
// floor: one std::sort of as many pointers. Goal: each pass within 20 times the sort.
#include "pools/GeneralPoolImpl.h"

#include <flourish/Effects.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
using Instances = std::vector<boost::intrusive_ptr<Vulkan::IInstance>>;

struct Pool
{
    explicit Pool(std::int64_t count)
    {
        m_held.reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i)
        {
            m_held.push_back(m_pool->CreateInstance(""));
        }
        std::shuffle(m_held.begin(), m_held.end(), std::mt19937(46));
    }

    // A pool without a device: the reports touch no GPU object.
    boost::intrusive_ptr<Vulkan::GeneralPoolImpl> m_pool = new Vulkan::GeneralPoolImpl(nullptr, "/Main", nullptr);
    Instances m_held;
};

Test::Registered<Sfx::SEffects>& Effects()
{
    static Test::Registered<Sfx::SEffects> effects = Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    return effects;
}

void HideEachInstance(benchmark::State& state)
{
    Effects();
    Pool pool(state.range(0));
    for (auto _ : state)
    {
        for (const auto& instance : pool.m_held)
        {
            instance->Hide();
        }
        state.PauseTiming();
        for (const auto& instance : pool.m_held)
        {
            instance->Show();
        }
        // The frame between the two: the drawn list is read.
        benchmark::DoNotOptimize(pool.m_pool->DrawnList().Items().data());
        state.ResumeTiming();
    }
}

void ShowEachInstance(benchmark::State& state)
{
    Effects();
    Pool pool(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& instance : pool.m_held)
        {
            instance->Hide();
        }
        benchmark::DoNotOptimize(pool.m_pool->DrawnList().Items().data());
        state.ResumeTiming();
        for (const auto& instance : pool.m_held)
        {
            instance->Show();
        }
    }
}

void ReleaseEachInstance(benchmark::State& state)
{
    Effects();
    for (auto _ : state)
    {
        state.PauseTiming();
        Pool pool(state.range(0));
        benchmark::DoNotOptimize(pool.m_pool->DrawnList().Items().data());
        state.ResumeTiming();
        for (auto& instance : pool.m_held)
        {
            instance.reset();
        }
        state.PauseTiming();
        pool.m_pool->ReleaseInstances();
        state.ResumeTiming();
    }
}

void SortPointers(benchmark::State& state)
{
    Effects();
    const Pool pool(state.range(0));
    std::vector<Vulkan::IInstance*> pointers;
    for (auto _ : state)
    {
        state.PauseTiming();
        pointers.clear();
        for (const auto& instance : pool.m_held)
        {
            pointers.push_back(instance.get());
        }
        state.ResumeTiming();
        std::sort(pointers.begin(), pointers.end());
        benchmark::DoNotOptimize(pointers.data());
    }
}
} // namespace

BENCHMARK(SortPointers)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(HideEachInstance)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowEachInstance)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleaseEachInstance)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
