#pragma once
// What a surface offers on one GPU. A failed query is logged and answers as far as it got; the
// GPU test then finds the GPU unsuitable. Main thread only.
#include <vulkan/vulkan.h>

#include <vector>

namespace Vulkan
{
class PhysicalDeviceFeatures
{
public:
    PhysicalDeviceFeatures(VkPhysicalDevice gpu, VkSurfaceKHR surface) : m_gpu(gpu), m_surface(surface) {}

    // Leaves capabilities as they were when the query fails.
    void GetSurfaceCapabilities(VkSurfaceCapabilitiesKHR& capabilities) const;
    std::vector<VkSurfaceFormatKHR> GetSurfaceFormats() const;
    std::vector<VkPresentModeKHR> GetPresentModes() const;

    VkPhysicalDevice GetPhysicalDevice() const { return m_gpu; }
    // VK_NULL_HANDLE for offscreen work.
    VkSurfaceKHR GetSurface() const { return m_surface; }

private:
    VkPhysicalDevice m_gpu;
    VkSurfaceKHR m_surface;
};
} // namespace Vulkan
