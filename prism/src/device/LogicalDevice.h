#pragma once
// The VkDevice on the selected GPU with its graphics queue, its transfer queue (one queue when
// the GPU has no separate transfer family) and its memory allocator. Reference counted; made once at bring-up and held by
// everything that makes GPU objects, all of which must be gone before the last release destroys
// the device. Main thread only.
#include "memory/Allocator.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

namespace Vulkan
{
class LogicalDevice : public Vyko::Intrudable
{
public:
    // Reads the selected GPU (Vyko::MissingInstance when none is). Throws
    // "LUM requires wide line support!" and "Failed to create logical device!".
    explicit LogicalDevice(VkInstance instance);
    ~LogicalDevice() override;

    LogicalDevice(const LogicalDevice&) = delete;
    LogicalDevice& operator=(const LogicalDevice&) = delete;

    VkDevice GetDevice() const { return m_device; }
    VkQueue GetGraphicsQueue() const { return m_graphicsQueue; }
    // The graphics queue when the families are shared.
    VkQueue GetTransferQueue() const { return m_transferQueue; }
    const VkPhysicalDeviceFeatures& GetEnabledFeatures() const { return m_enabledFeatures; }
    Allocator& GetAllocator() const { return *m_allocator; }
    // For every pipeline made on the device; VK_NULL_HANDLE when the driver made none.
    VkPipelineCache GetPipelineCache() const { return m_pipelineCache; }

private:
    VkDevice m_device = VK_NULL_HANDLE;
    VkQueue m_graphicsQueue = VK_NULL_HANDLE;
    VkQueue m_transferQueue = VK_NULL_HANDLE;
    VkPhysicalDeviceFeatures m_enabledFeatures{};
    boost::intrusive_ptr<Allocator> m_allocator;
    VkPipelineCache m_pipelineCache = VK_NULL_HANDLE;
};
} // namespace Vulkan
