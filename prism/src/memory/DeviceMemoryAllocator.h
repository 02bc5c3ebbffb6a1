#pragma once
// The renderer's own device-memory layer (Vulkan 1.0 core calls only), under Vulkan::Allocator.
//
// Buffers are sub-allocated from large blocks of device memory, one set of blocks per memory
// type, each at a multiple of its alignment requirement; images, and buffers larger than a block,
// get memory of their own. The memory type is the lowest index the resource allows whose flags
// hold all the required ones. Host-visible memory is mapped once, for its whole life, so any
// number of writers may use it at once and nothing maps twice. Freed ranges are reused and merge
// with free neighbours; a block that becomes empty goes back to the driver.
//
// One per logical device, destroyed before it. Main thread only.
#include <vulkan/vulkan.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Vulkan
{
// A handle to one piece of device memory the layer handed out; opaque to its users.
struct MemoryAllocation;
struct MemoryBlock;

struct AllocationInfo
{
    VkDeviceMemory m_memory = VK_NULL_HANDLE;
    VkDeviceSize m_offset = 0;
    // What the resource needs, at least what was asked for.
    VkDeviceSize m_size = 0;
    // The allocation's first byte; null for memory the host cannot see.
    void* m_mapped = nullptr;
};

// What the layer holds right now, for tests and benchmarks.
struct AllocatorStatistics
{
    std::uint64_t m_allocations = 0;
    // Shared blocks and memory of its own, both memory objects of the driver.
    std::uint64_t m_blocks = 0;
    std::uint64_t m_dedicated = 0;
    // Device memory held from the driver.
    std::uint64_t m_bytes = 0;

    friend bool operator==(const AllocatorStatistics&, const AllocatorStatistics&) = default;
};

class DeviceMemoryAllocator
{
public:
    static constexpr VkDeviceSize blockSize = VkDeviceSize{32} << 20;

    DeviceMemoryAllocator(VkPhysicalDevice gpu, VkDevice device);
    // Logs an error naming the count of allocations still alive, then frees every memory object.
    ~DeviceMemoryAllocator();

    DeviceMemoryAllocator(const DeviceMemoryAllocator&) = delete;
    DeviceMemoryAllocator& operator=(const DeviceMemoryAllocator&) = delete;

    struct Buffer
    {
        VkBuffer m_buffer = VK_NULL_HANDLE;
        MemoryAllocation* m_allocation = nullptr;
    };
    // Exclusive sharing. Size 0, property flags no memory type holds, or no memory: throws
    // "Failed to allocate buffer!" and makes nothing.
    Buffer CreateBuffer(VkDeviceSize size, VkBufferUsageFlags usage, VkMemoryPropertyFlags required);
    // The buffer goes first, then its memory.
    void DestroyBuffer(VkBuffer buffer, MemoryAllocation* allocation);

    struct Image
    {
        VkImage m_image = VK_NULL_HANDLE;
        MemoryAllocation* m_allocation = nullptr;
    };
    // With memory of its own. Throws "Failed to create image!" and makes nothing.
    Image CreateImage(const VkImageCreateInfo& description, VkMemoryPropertyFlags required);
    void DestroyImage(VkImage image, MemoryAllocation* allocation);

    AllocationInfo GetAllocationInfo(const MemoryAllocation* allocation) const;
    // The allocation's first byte through the lasting mapping; "Failed to map memory!" for
    // memory the host cannot see.
    void* Map(const MemoryAllocation* allocation) const;

    AllocatorStatistics GetStatistics() const { return m_statistics; }

private:
    // The lowest allowed type holding all required flags; none: VK_MAX_MEMORY_TYPES.
    std::uint32_t FindMemoryType(std::uint32_t allowedTypes, VkMemoryPropertyFlags required) const;
    // Null when the driver has no memory left. Host-visible memory comes back mapped.
    VkDeviceMemory AllocateMemory(VkDeviceSize size, std::uint32_t memoryType, void** mapped);
    void FreeMemory(VkDeviceMemory memory, VkDeviceSize size);
    // Counted live; null when no memory type or no memory can be had.
    MemoryAllocation* AllocateFor(const VkMemoryRequirements& requirements, VkMemoryPropertyFlags required, bool dedicated);
    MemoryAllocation* AllocateInBlocks(const VkMemoryRequirements& requirements, std::uint32_t memoryType);
    MemoryAllocation* AllocateDedicated(VkDeviceSize size, std::uint32_t memoryType);
    void Free(MemoryAllocation* allocation);

    VkDevice m_device;
    VkPhysicalDeviceMemoryProperties m_properties{};
    std::array<std::vector<std::unique_ptr<MemoryBlock>>, VK_MAX_MEMORY_TYPES> m_blocks;
    std::unordered_set<MemoryAllocation*> m_live;
    AllocatorStatistics m_statistics;
};
} // namespace Vulkan
