/*
 * Tests one GPU through the GpuFacts interface, so the decision logic can also run on facts that
 * do not come from live Vulkan queries. VulkanGpuFacts answers by querying the device and the
 * surface. EvaluateGpu asks for extensions, then queue families, then surface formats, present
 * modes and capabilities, and returns a default candidate at the first failure. Each suitable GPU
 * takes the next number from a file-level counter.
 */
#include "device/DeviceCandidate.h"

#include "device/DeviceExtensions.h"
#include "device/PhysicalDeviceFeatures.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>

namespace Vulkan
{
namespace
{
// Only ever incremented, so 0 stays reserved for the unsuitable candidate.
std::uint32_t candidateCounter = 0;

bool SameFormat(const VkSurfaceFormatKHR& a, const VkSurfaceFormatKHR& b)
{
    return a.format == b.format && a.colorSpace == b.colorSpace;
}

class VulkanGpuFacts final : public GpuFacts
{
public:
    VulkanGpuFacts(VkPhysicalDevice gpu, VkSurfaceKHR surface) : m_gpu(gpu), m_surface(surface), m_features(gpu, surface) {}

    std::vector<std::string> ExtensionNames() const override { return QueryDeviceExtensions(m_gpu); }
    std::vector<QueueFamilyFacts> QueueFamilyList() const override { return QueryQueueFamilies(m_gpu, m_surface); }
    bool HasSurface() const override { return m_surface != VK_NULL_HANDLE; }
    std::vector<VkSurfaceFormatKHR> SurfaceFormats() const override { return m_features.GetSurfaceFormats(); }
    std::vector<VkPresentModeKHR> PresentModes() const override { return m_features.GetPresentModes(); }
    VkSurfaceCapabilitiesKHR SurfaceCapabilities() const override
    {
        // Zero-filled, so a failed query reads as a surface that asks for no images at all.
        VkSurfaceCapabilitiesKHR capabilities{};
        m_features.GetSurfaceCapabilities(capabilities);
        return capabilities;
    }

private:
    VkPhysicalDevice m_gpu;
    VkSurfaceKHR m_surface;
    PhysicalDeviceFeatures m_features;
};
} // namespace

std::optional<VkSurfaceFormatKHR> ChooseSurfaceFormat(const std::vector<VkSurfaceFormatKHR>& formats)
{
    // The preferred pair is checked against every offered format before the fallback is tried. A
    // list that offers both yields the R8G8B8A8 pair whatever its order, and an empty list yields
    // nothing.
    for (const auto& wanted : {preferredSurfaceFormat, fallbackSurfaceFormat})
    {
        if (std::any_of(formats.begin(), formats.end(), [&wanted](const auto& offered) { return SameFormat(offered, wanted); }))
        {
            return wanted;
        }
    }
    return std::nullopt;
}

std::optional<VkPresentModeKHR> ChoosePresentMode(const std::vector<VkPresentModeKHR>& modes)
{
    const auto offers = [&modes](VkPresentModeKHR mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
    // FIFO is mandatory: a list of MAILBOX and IMMEDIATE without FIFO fails the GPU even though
    // mailbox is offered.
    if (!offers(VK_PRESENT_MODE_FIFO_KHR))
    {
        return std::nullopt;
    }
    return offers(VK_PRESENT_MODE_MAILBOX_KHR) ? VK_PRESENT_MODE_MAILBOX_KHR : VK_PRESENT_MODE_FIFO_KHR;
}

std::uint32_t ChooseImageCount(const VkSurfaceCapabilitiesKHR& capabilities)
{
    // The cap applies after the floor of 2. For example, min 1 and max 0 gives 2, min 3 and max 8
    // gives 3, and min 1 and max 1 gives 1.
    const std::uint32_t count = std::max(2u, capabilities.minImageCount);
    return capabilities.maxImageCount != 0 ? std::min(count, capabilities.maxImageCount) : count;
}

DeviceCandidate EvaluateGpu(VkPhysicalDevice gpu, const GpuFacts& facts)
{
    // A missing swap-chain extension throws here instead of returning an unsuitable candidate.
    CheckDeviceExtensions(facts.ExtensionNames());

    DeviceCandidate candidate;
    // Built before the checks because the empty-family test reads it. An early return drops it
    // together with the local candidate.
    candidate.m_queueFamilies = new QueueFamilies(facts.QueueFamilyList());
    if (candidate.m_queueFamilies->Graphics().empty() || candidate.m_queueFamilies->Transfer().empty())
    {
        // A default candidate: number 0, no GPU and no queue families.
        return {};
    }
    if (facts.HasSurface())
    {
        const auto format = ChooseSurfaceFormat(facts.SurfaceFormats());
        if (!format)
        {
            return {};
        }
        const auto presentMode = ChoosePresentMode(facts.PresentModes());
        if (!presentMode)
        {
            return {};
        }
        candidate.m_surfaceFormat = *format;
        candidate.m_presentMode = *presentMode;
        // Without a surface, the format, present mode and image count keep the struct's defaults.
        candidate.m_imageCount = ChooseImageCount(facts.SurfaceCapabilities());
    }
    candidate.m_gpu = gpu;
    // Incremented only on success, so an unsuitable GPU uses up no number.
    candidate.m_number = ++candidateCounter;
    return candidate;
}

DeviceCandidate EvaluatePhysicalDevice(VkPhysicalDevice gpu, VkSurfaceKHR surface)
{
    return EvaluateGpu(gpu, VulkanGpuFacts(gpu, surface));
}
} // namespace Vulkan
