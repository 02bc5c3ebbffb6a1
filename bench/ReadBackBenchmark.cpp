// Reading a rendered 1024 × 1024 render target back into a pixel array, beside what the pixels
// must cost on this driver, which copies on the CPU: a plain memcpy of the same 4 MiB, and a bare
// read-back of one copy command into a mapped buffer, waited for, then one memcpy. Goals: the CPU
// side of ReadImage (mapped staging memory to the finished pixel array, alpha set) within 2× of
// the memcpy; the whole ReadImage within 3× of the bare read-back.
//
// The target shows a drawn quad, and the scene stays alive as it does when the sprite maker reads
// a frame back: its buffers keep a memory block of the device, in which the read-back's staging
// buffer is placed. (With no block alive, every read-back's staging memory is new to the process,
// and on this machine faulting in its pages costs several times the whole read-back.)
#include "commands/CommandPool.h"
#include "commands/TransientCommandBuffer.h"
#include "contexts/ContentRenderingContext.h"
#include "decorators/MakeDecorator.h"
#include "device/LogicalDevice.h"
#include "device/OwnedInstance.h"
#include "device/PhysicalDevices.h"
#include "device/SelectedPhysicalDevice.h"
#include "frames/OfflineFrame.h"
#include "images/BufferImageCopy.h"
#include "frames/OfflinePacer.h"
#include "frames/OfflineRenderImageSource.h"
#include "images/ReadImage.h"
#include "memory/MemoryBuffer.h"

#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/Singleton.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
constexpr std::uint16_t side = 1024;
constexpr std::size_t pixelBytes = std::size_t{side} * side * 4;

// lavapipe without the validation layer, as every GPU benchmark runs; one render target with a
// quad drawn into it, made once per process.
struct Gpu
{
    Gpu()
    {
        m_installation.CopyInstalledContent("fonts");
        m_installation.CopyInstalledContent("shaders/compiled");
        m_installation.Enter();
        m_tools.emplace(Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit()));
        m_gpus->Select();
        m_device = new Vulkan::LogicalDevice(m_instance.Get());
        const auto kind = Vulkan::RenderedContentKind::OverlayTriangles;
        m_contexts[kind] = Vulkan::MakeContentRenderingContext(Vulkan::MakeDecorator(kind, m_device), m_device);
        m_quad = m_contexts[kind]->Add(Vulkan::MakeRenderable("Quad", m_device))->CreateInstance("");
        FillQuad(*m_contexts[kind]->Find("Quad"));
        m_source = Vulkan::MakeOfflineRenderImageSource(m_device, side, side, [](auto) {});
        const auto renderPass = Vulkan::MakeRenderPass(m_device, Vulkan::OfflineColorAttachment());
        Vulkan::MakeOfflinePacer(m_device, renderPass)->RenderOneFrame(*m_source, m_contexts);
    }

    // Unlit, over the middle of the target.
    static void FillQuad(Vulkan::IRenderable& renderable)
    {
        std::vector<Vulkan::Vertex> vertices(4);
        const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (std::size_t i = 0; i < 4; ++i)
        {
            vertices[i].position = {corners[i][0], corners[i][1], 0.5f, 1.0f};
            vertices[i].color = {0.2f, 0.6f, 1.0f, 1.0f};
            vertices[i].effects.m_words[0] = 1;
        }
        renderable.GetMeshBuilder(true)->SetVertices(vertices);
        renderable.GetMeshBuilder(true)->SetTriangles({{0, 1, 2}, {0, 2, 3}});
    }

    Vulkan::ImageLayoutState& Target() { return m_source->GetOwners(m_source->GetImageIds().front()).m_target->GetLayoutState(); }

    boost::intrusive_ptr<Vulkan::MemoryBuffer> MappedBuffer(VkBufferUsageFlags usage) const
    {
        VkMemoryRequirements requirements{};
        vkGetImageMemoryRequirements(m_device->GetDevice(), m_source->GetImage(m_source->GetImageIds().front()).m_image, &requirements);
        return m_device->GetAllocator().CreateBuffer(requirements.size, usage,
                                                     VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
    }

    void* Map(const Vulkan::MemoryBuffer& buffer) const { return m_device->GetAllocator().GetMemory().Map(buffer.GetAllocation()); }

    Test::TempInstallation m_installation;
    Test::Registered<Common::Log::SMessageLog, Test::FakeMessageLog> m_log;
    Test::Registered<Common::Config::SConfigFile, Test::FakeConfigFile> m_config;
    Test::Registered<Common::SMessageTotem> m_totem;
    Test::Registered<Common::Unique::SRuntimeUniqueId, Test::FakeRuntimeUniqueId> m_ids;
    Test::Registered<Common::STimeProvider, Test::FakeTimeProvider> m_clock;
    std::optional<Test::Registered<Tools::Content::STools>> m_tools;
    Vulkan::OwnedInstance m_instance = Vulkan::CreateHeadlessInstance();
    boost::intrusive_ptr<Vulkan::PhysicalDevices> m_gpus = new Vulkan::PhysicalDevices(m_instance.Get(), VK_NULL_HANDLE);
    boost::intrusive_ptr<Vulkan::LogicalDevice> m_device;
    Vulkan::ContentRenderingContexts m_contexts;
    boost::intrusive_ptr<Vulkan::IInstance> m_quad;
    boost::intrusive_ptr<Vulkan::OfflineRenderImageSource> m_source;
};

Gpu& SharedGpu()
{
    static Gpu gpu;
    return gpu;
}

void ReadImage(benchmark::State& state)
{
    Gpu& gpu = SharedGpu();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Vulkan::ReadImage(gpu.Target(), gpu.m_device));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixelBytes));
}

// One copy command into a buffer that stays mapped, submitted and waited for, then one memcpy:
// nothing the pixels could do without.
void BareReadBack(benchmark::State& state)
{
    Gpu& gpu = SharedGpu();
    const VkDevice device = gpu.m_device->GetDevice();
    const VkQueue queue = gpu.m_device->GetTransferQueue();
    const auto staging = gpu.MappedBuffer(VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    std::vector<std::byte> pixels(pixelBytes);
    const VkCommandPool pool = Vulkan::CreateCommandPool(device, Vulkan::SelectedPhysicalDevice().m_queueFamilies->TransferFamily(),
                                                         VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT, "no pool");
    const VkCommandBufferAllocateInfo allocation{VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO, nullptr, pool,
                                                 VK_COMMAND_BUFFER_LEVEL_PRIMARY, 1};
    VkCommandBuffer commands = VK_NULL_HANDLE;
    vkAllocateCommandBuffers(device, &allocation, &commands);
    Vulkan::ImageLayoutState& target = gpu.Target();
    {
        const auto prepare = Vulkan::BeginForImage(target.GetKind(0), gpu.m_device);
        target.TransitionLevel(Vulkan::ImageLayoutKind::ReadingFrom, prepare->Get(), 0);
    }
    const VkBufferImageCopy region = Vulkan::Level0Region(side, side);
    const VkCommandBufferBeginInfo begin{VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO, nullptr, VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT,
                                         nullptr};
    const VkSubmitInfo submit{VK_STRUCTURE_TYPE_SUBMIT_INFO, nullptr, 0, nullptr, nullptr, 1, &commands, 0, nullptr};
    const void* mapped = gpu.Map(*staging);

    for (auto _ : state)
    {
        vkBeginCommandBuffer(commands, &begin);
        vkCmdCopyImageToBuffer(commands, target.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, staging->GetBuffer(), 1, &region);
        vkEndCommandBuffer(commands);
        vkQueueSubmit(queue, 1, &submit, VK_NULL_HANDLE);
        vkQueueWaitIdle(queue);
        std::memcpy(pixels.data(), mapped, pixelBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixelBytes));

    {
        const auto finish = Vulkan::BeginForImage(Vulkan::ImageLayoutKind::ColorTarget, gpu.m_device);
        target.TransitionLevel(Vulkan::ImageLayoutKind::ColorTarget, finish->Get(), 0);
    }
    vkDestroyCommandPool(device, pool, nullptr);
}

// From the mapped staging memory to the finished pixel array, alpha set.
void CopyOpaque(benchmark::State& state)
{
    Gpu& gpu = SharedGpu();
    const auto staging = gpu.MappedBuffer(VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    std::memset(gpu.Map(*staging), 0x5A, pixelBytes);
    const auto pixels = Vyko::Singleton<Tools::Content::STools>::Instance()->CreatePixelArray({side, side}, {0, 0, 0, 0});
    for (auto _ : state)
    {
        Vulkan::CopyOpaque(gpu.Map(*staging), *pixels);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixelBytes));
}

void Memcpy(benchmark::State& state)
{
    Gpu& gpu = SharedGpu();
    const auto staging = gpu.MappedBuffer(VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    std::memset(gpu.Map(*staging), 0x5A, pixelBytes);
    std::vector<std::byte> pixels(pixelBytes);
    for (auto _ : state)
    {
        std::memcpy(pixels.data(), gpu.Map(*staging), pixelBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixelBytes));
}
} // namespace

BENCHMARK(ReadImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyOpaque)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy)->Unit(benchmark::kMicrosecond);
