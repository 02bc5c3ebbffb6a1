#pragma once
// The test of one GPU against the renderer's fixed requirements. No ranking: the first suitable
// GPU in the loader's order is taken, so each suitable one gets the next number of one
// process-wide counter. Main thread, during bring-up.
#include "device/QueueFamilies.h"

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vulkan
{
// The swap chain's and the on-screen render pass's format. Offline targets keep R8G8B8A8_SRGB.
constexpr VkSurfaceFormatKHR preferredSurfaceFormat{VK_FORMAT_R8G8B8A8_SRGB, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR};
// What X11 surfaces offer in its place.
constexpr VkSurfaceFormatKHR fallbackSurfaceFormat{VK_FORMAT_B8G8R8A8_SRGB, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR};

// Number 0 is the unsuitable candidate, with no GPU and no queue families.
struct DeviceCandidate
{
    VkPhysicalDevice m_gpu = VK_NULL_HANDLE;
    boost::intrusive_ptr<QueueFamilies> m_queueFamilies;
    std::uint32_t m_number = 0;
    VkPresentModeKHR m_presentMode = VK_PRESENT_MODE_FIFO_KHR;
    std::uint32_t m_imageCount = 2;
    VkSurfaceFormatKHR m_surfaceFormat = preferredSurfaceFormat;
};

// What the test asks of a GPU, in the order it asks; it stops asking at the first failed
// requirement.
class GpuFacts
{
public:
    virtual ~GpuFacts() = default;

    virtual std::vector<std::string> ExtensionNames() const = 0;
    virtual std::vector<QueueFamilyFacts> QueueFamilyList() const = 0;
    // False for offscreen work: the surface requirements are not tested.
    virtual bool HasSurface() const = 0;
    virtual std::vector<VkSurfaceFormatKHR> SurfaceFormats() const = 0;
    virtual std::vector<VkPresentModeKHR> PresentModes() const = 0;
    virtual VkSurfaceCapabilitiesKHR SurfaceCapabilities() const = 0;
};

// The pair (R8G8B8A8_SRGB, SRGB_NONLINEAR), else (B8G8R8A8_SRGB, SRGB_NONLINEAR), else nothing.
std::optional<VkSurfaceFormatKHR> ChooseSurfaceFormat(const std::vector<VkSurfaceFormatKHR>& formats);
// FIFO must be offered; MAILBOX is taken when it is.
std::optional<VkPresentModeKHR> ChoosePresentMode(const std::vector<VkPresentModeKHR>& modes);
// At least 2 and at least the surface's minimum, capped by its maximum when that is not 0.
std::uint32_t ChooseImageCount(const VkSurfaceCapabilitiesKHR& capabilities);

// A GPU without the swap-chain extension throws (see CheckDeviceExtensions): that ends the whole
// bring-up, even when a later GPU would qualify.
DeviceCandidate EvaluateGpu(VkPhysicalDevice gpu, const GpuFacts& facts);
// Asks Vulkan; surface VK_NULL_HANDLE tests for offscreen work.
DeviceCandidate EvaluatePhysicalDevice(VkPhysicalDevice gpu, VkSurfaceKHR surface);
} // namespace Vulkan
