// A content kind of 2,000 and of 16,000 persistent renderables, as the editor's bricks make: the
// purge that follows almost every on-screen frame of so long a list, and 10,000 look-ups by name
// (the model service looks up a renderable for every brick it places) beside the same names
// looked up in a std::unordered_map. Goals: a purge within 0.1 ms; the look-ups within 3 times
// the map's.
#include "PrismImpl.h"
#include "contexts/DeadContentCleanUp.h"

#include <testsupport/HeadlessRenderer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
using Kind = Vulkan::RenderedContentKind;

constexpr int lookUps = 10'000;

struct Kinds
{
    Kinds()
    {
        for (const int count : {2'000, 16'000})
        {
            // Each size a kind of its own, on one engine.
            const Kind kind = count == 2'000 ? Kind::Triangles : Kind::TrianglesPaletted;
            std::vector<std::string>& names = m_names[count];
            for (int i = 0; i < count; ++i)
            {
                names.push_back("Brick " + std::to_string(i) + " of " + std::to_string(count));
                m_stage.Renderer().GetOrCreateRenderable(names.back(), kind)->SetPersistent(true);
            }
            std::mt19937 random(46);
            std::vector<std::string>& asked = m_asked[count];
            for (int i = 0; i < lookUps; ++i)
            {
                asked.push_back(names[random() % names.size()]);
            }
            m_kinds[count] = kind;
        }
    }

    Vulkan::PrismImpl& Engine() { return dynamic_cast<Vulkan::PrismImpl&>(m_stage.Renderer()); }

    Test::HeadlessRenderer m_stage;
    std::unordered_map<int, std::vector<std::string>> m_names;
    std::unordered_map<int, std::vector<std::string>> m_asked;
    std::unordered_map<int, Kind> m_kinds;
};

Kinds& SharedKinds()
{
    static Kinds kinds;
    return kinds;
}

void PurgeAfterAFrame(benchmark::State& state)
{
    Kinds& kinds = SharedKinds();
    Vulkan::ContentRenderingContexts context{{kinds.m_kinds.at(static_cast<int>(state.range(0))),
                                              kinds.Engine().GetContexts().at(kinds.m_kinds.at(static_cast<int>(state.range(0))))}};
    // Any value but a multiple of 3600 purges.
    const auto purge = [] { return std::uint64_t{1}; };
    Vulkan::CleanUpDeadContent(context, purge);
    for (auto _ : state)
    {
        Vulkan::CleanUpDeadContent(context, purge);
    }
    state.counters["renderables"] = static_cast<double>(context.begin()->second->GetRenderables().size());
}

void FindRenderable(benchmark::State& state)
{
    Kinds& kinds = SharedKinds();
    const int count = static_cast<int>(state.range(0));
    const Kind kind = kinds.m_kinds.at(count);
    Vulkan::SPrism& renderer = kinds.m_stage.Renderer();
    for (auto _ : state)
    {
        for (const std::string& name : kinds.m_asked.at(count))
        {
            benchmark::DoNotOptimize(renderer.FindRenderable(name, kind));
        }
    }
}

void FindInUnorderedMap(benchmark::State& state)
{
    Kinds& kinds = SharedKinds();
    const int count = static_cast<int>(state.range(0));
    std::unordered_map<std::string, Vulkan::IRenderable*> map;
    for (const std::string& name : kinds.m_names.at(count))
    {
        map.emplace(name, kinds.m_stage.Renderer().FindRenderable(name, kinds.m_kinds.at(count)));
    }
    for (auto _ : state)
    {
        for (const std::string& name : kinds.m_asked.at(count))
        {
            benchmark::DoNotOptimize(map.find(name)->second);
        }
    }
}
} // namespace

BENCHMARK(PurgeAfterAFrame)->Arg(2'000)->Arg(16'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindRenderable)->Arg(2'000)->Arg(16'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindInUnorderedMap)->Arg(2'000)->Arg(16'000)->Unit(benchmark::kMicrosecond);
