// Every button of the user interface owns a key reactor, so closing a window releases many of
// them at once. This measures releasing a window's worth of key reactors from the real input
// collector (on SDL's dummy video driver).
#include <bedrock/FrameUtility.h>
#include <bedrock/RuntimeUniqueId.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
// The factories refuse a second call per process, so every benchmark shares one set of services.
struct InputServices
{
    static InputServices& Get()
    {
        static InputServices services;
        return services;
    }

    Window::SInputCollector& Collector() { return *m_collector; }

private:
    InputServices() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    Test::Registered<Common::Log::SMessageLog, Test::FakeMessageLog> m_log;
    Test::Registered<Common::Config::SConfigFile, Test::FakeConfigFile> m_config;
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> m_time;
    Test::Registered<Common::SFrameUtility> m_frames = Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    Test::Registered<Window::SWindowFactory> m_windows = Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    Test::Registered<Window::SInputCollector> m_collector =
        Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
};

void ReleaseKeyReactors(benchmark::State& state)
{
    auto& collector = InputServices::Get().Collector();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<boost::intrusive_ptr<Window::IKeyReactor>> reactors;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (std::size_t index = 0; index < count; ++index)
        {
            reactors.push_back(collector.CreateKeyReactor(static_cast<Window::Key>(index % 64), static_cast<Window::InputPriority>(index)));
        }
        state.ResumeTiming();
        reactors.clear();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(ReleaseKeyReactors)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
