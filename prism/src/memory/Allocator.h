#pragma once
// The device-memory allocator of one logical device: makes GPU buffers with their memory and
// lends its memory layer to the image code. Reference counted; the logical device holds it and
// releases it before the device is destroyed, and every buffer holds it until the buffer goes.
// Main thread only.
#include "memory/DeviceMemoryAllocator.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

namespace Vulkan
{
class MemoryBuffer;

class Allocator : public Vyko::Intrudable
{
public:
    Allocator(VkPhysicalDevice gpu, VkDevice device) : m_memory(gpu, device), m_device(device) {}

    // Exactly size bytes, exclusive sharing. Throws "Failed to allocate buffer!" (size 0, flags no
    // memory holds, out of memory).
    boost::intrusive_ptr<MemoryBuffer> CreateBuffer(VkDeviceSize size, VkBufferUsageFlags usage, VkMemoryPropertyFlags required);

    DeviceMemoryAllocator& GetMemory() { return m_memory; }
    VkDevice GetDevice() const { return m_device; }

private:
    DeviceMemoryAllocator m_memory;
    VkDevice m_device;
};

// For the selected GPU (Vyko::MissingInstance when none is selected).
boost::intrusive_ptr<Allocator> MakeAllocator(VkInstance instance, VkDevice device);
} // namespace Vulkan
