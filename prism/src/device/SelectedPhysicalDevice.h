#pragma once
// The process-wide record of the chosen GPU, registered once at bring-up and read by the device,
// swap-chain, pacing, memory, image, pipeline and descriptor code. The library holds the
// registration, so the record outlives the engine object. Main thread only.
#include "device/PhysicalDeviceFeatures.h"
#include "device/QueueFamilies.h"

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
struct LSSelectedPhysicaldevice
{
    // Its surface is VK_NULL_HANDLE for offscreen work.
    PhysicalDeviceFeatures m_features;
    VkPhysicalDevice m_gpu = VK_NULL_HANDLE;
    boost::intrusive_ptr<QueueFamilies> m_queueFamilies;
    std::uint32_t m_number = 0;
    VkPresentModeKHR m_presentMode = VK_PRESENT_MODE_FIFO_KHR;
    std::uint32_t m_imageCount = 2;
    // For the swap chain and the on-screen render pass.
    VkSurfaceFormatKHR m_surfaceFormat{};
};

// Throws Vyko::MissingInstance when no GPU has been selected.
const LSSelectedPhysicaldevice& SelectedPhysicalDevice();
} // namespace Vulkan
