// Every frame, each general pool writes one 64-byte record per drawn instance into its frame
// key's buffer, composing each placement anew. Goals, for 100,000 instances: at least 20 million
// records a second when the placements only translate, at least 5 million when they also turn
// about all three axes. A plain copy of the same bytes into the same kind of buffer is the floor.
#include "device/LogicalDevice.h"
#include "device/OwnedInstance.h"
#include "device/PhysicalDevices.h"
#include "pools/GeneralPoolImpl.h"

#include <flourish/Effects.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int instanceCount = 100'000;
constexpr std::uint64_t frameKey = 1;

// lavapipe without the validation layer, as every GPU benchmark runs. The GPU is selected, and
// the effects service made, once per process.
struct Gpu
{
    Gpu()
    {
        m_gpus->Select();
        m_device = new Vulkan::LogicalDevice(m_instance.Get());
    }

    Test::Registered<Common::Log::SMessageLog, Test::FakeMessageLog> m_log;
    Test::Registered<Sfx::SEffects> m_effects = Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    Vulkan::OwnedInstance m_instance = Vulkan::CreateHeadlessInstance();
    boost::intrusive_ptr<Vulkan::PhysicalDevices> m_gpus = new Vulkan::PhysicalDevices(m_instance.Get(), VK_NULL_HANDLE);
    boost::intrusive_ptr<Vulkan::LogicalDevice> m_device;
};

Gpu& SharedGpu()
{
    static Gpu gpu;
    return gpu;
}

void WriteGeneralPoolInstances(benchmark::State& state, bool rotated)
{
    Gpu& gpu = SharedGpu();
    // Held before the pool is made, so the pool goes first and lets go of them all at once.
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> held;
    boost::intrusive_ptr<Vulkan::GeneralPoolImpl> pool =
        new Vulkan::GeneralPoolImpl(new Vulkan::Mesh(gpu.m_device, "Brick"), "/Main", gpu.m_device);
    held.reserve(instanceCount);
    for (int i = 0; i < instanceCount; ++i)
    {
        auto& instance = *held.emplace_back(pool->CreateInstance(""));
        auto& placement = instance.GetTransformer();
        const auto at = static_cast<float>(i);
        placement.SetOp({Vulkan::TransformOpKind::Translate, at, 0.5f * at, -at}, placement.TranslateIndex());
        if (rotated)
        {
            placement.SetOp({Vulkan::TransformOpKind::RotateX, 0.001f * at, 0.0f, 0.0f}, placement.RotateXIndex());
            placement.SetOp({Vulkan::TransformOpKind::RotateY, 0.0f, 0.002f * at, 0.0f}, placement.RotateYIndex());
            placement.SetOp({Vulkan::TransformOpKind::RotateZ, 0.0f, 0.0f, 0.003f * at}, placement.RotateZIndex());
        }
        instance.SetEffect(Sfx::EffectKind::NoLight, static_cast<unsigned>(i % 2));
    }
    pool->PrepareDraw(frameKey);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(pool->PrepareDraw(frameKey));
    }
    state.SetItemsProcessed(state.iterations() * instanceCount);
    state.SetBytesProcessed(state.iterations() * instanceCount * static_cast<std::int64_t>(sizeof(Vulkan::InstanceRecord)));
}

void TranslatedOnly(benchmark::State& state)
{
    WriteGeneralPoolInstances(state, false);
}
BENCHMARK(TranslatedOnly)->Unit(benchmark::kMillisecond);

void RotatedAboutAllAxes(benchmark::State& state)
{
    WriteGeneralPoolInstances(state, true);
}
BENCHMARK(RotatedAboutAllAxes)->Unit(benchmark::kMillisecond);

void PlainCopyOfTheSameBytes(benchmark::State& state)
{
    Gpu& gpu = SharedGpu();
    const std::vector<Vulkan::InstanceRecord> records(instanceCount);
    const VkDeviceSize size = records.size() * sizeof(Vulkan::InstanceRecord);
    const auto buffer = gpu.m_device->GetAllocator().CreateBuffer(
        size, VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT,
        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
    for (auto _ : state)
    {
        Vulkan::WriteBytes(*buffer, records.data(), size, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * instanceCount);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(PlainCopyOfTheSameBytes)->Unit(benchmark::kMillisecond);
} // namespace
