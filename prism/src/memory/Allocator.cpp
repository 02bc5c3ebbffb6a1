/*
 * Wraps the memory layer's buffers in MemoryBuffer objects that point back at this allocator.
 */
#include "memory/Allocator.h"

#include "device/SelectedPhysicalDevice.h"
#include "memory/MemoryBuffer.h"

namespace Vulkan
{
boost::intrusive_ptr<MemoryBuffer> Allocator::CreateBuffer(VkDeviceSize size, VkBufferUsageFlags usage, VkMemoryPropertyFlags required)
{
    const auto made = m_memory.CreateBuffer(size, usage, required);
    return new MemoryBuffer(this, made, size);
}

boost::intrusive_ptr<Allocator> MakeAllocator(VkInstance, VkDevice device)
{
    // The VkInstance argument is not used; the GPU comes from the selected physical device.
    return new Allocator(SelectedPhysicalDevice().m_gpu, device);
}
} // namespace Vulkan
