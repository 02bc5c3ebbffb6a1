#include "memory/DeviceMemoryAllocator.h"

#include "Log.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>
#include <optional>
#include <string>

namespace Vulkan
{
struct MemoryBlock
{
    VkDeviceMemory m_memory = VK_NULL_HANDLE;
    void* m_mapped = nullptr;
    // Offset to size of every free range; neighbouring free ranges are always merged.
    std::map<VkDeviceSize, VkDeviceSize> m_free;
    std::uint32_t m_allocations = 0;

    // The offset of a range of size bytes at a multiple of alignment, taken out of the free ranges.
    std::optional<VkDeviceSize> Take(VkDeviceSize size, VkDeviceSize alignment);
    void Give(VkDeviceSize offset, VkDeviceSize size);
};

struct MemoryAllocation
{
    // Null for memory of its own.
    MemoryBlock* m_block = nullptr;
    std::uint32_t m_memoryType = 0;
    VkDeviceMemory m_memory = VK_NULL_HANDLE;
    VkDeviceSize m_offset = 0;
    VkDeviceSize m_size = 0;
    void* m_mapped = nullptr;
};

namespace
{
VkDeviceSize AlignUp(VkDeviceSize value, VkDeviceSize alignment)
{
    return alignment <= 1 ? value : (value + alignment - 1) / alignment * alignment;
}

[[noreturn]] void FailBuffer()
{
    throw Common::ApplicationErrorException("Failed to allocate buffer!");
}

[[noreturn]] void FailImage()
{
    throw Common::ApplicationErrorException("Failed to create image!");
}
} // namespace

std::optional<VkDeviceSize> MemoryBlock::Take(VkDeviceSize size, VkDeviceSize alignment)
{
    for (auto range = m_free.begin(); range != m_free.end(); ++range)
    {
        const VkDeviceSize rangeStart = range->first;
        const VkDeviceSize rangeEnd = range->first + range->second;
        const VkDeviceSize start = AlignUp(rangeStart, alignment);
        if (start + size > rangeEnd)
        {
            continue;
        }
        m_free.erase(range);
        if (start > rangeStart)
        {
            m_free.emplace(rangeStart, start - rangeStart);
        }
        if (start + size < rangeEnd)
        {
            m_free.emplace(start + size, rangeEnd - start - size);
        }
        return start;
    }
    return std::nullopt;
}

void MemoryBlock::Give(VkDeviceSize offset, VkDeviceSize size)
{
    auto next = m_free.lower_bound(offset);
    if (next != m_free.end() && offset + size == next->first)
    {
        size += next->second;
        next = m_free.erase(next);
    }
    if (next != m_free.begin())
    {
        const auto previous = std::prev(next);
        if (previous->first + previous->second == offset)
        {
            previous->second += size;
            return;
        }
    }
    m_free.emplace(offset, size);
}

DeviceMemoryAllocator::DeviceMemoryAllocator(VkPhysicalDevice gpu, VkDevice device) : m_device(device)
{
    vkGetPhysicalDeviceMemoryProperties(gpu, &m_properties);
}

DeviceMemoryAllocator::~DeviceMemoryAllocator()
{
    if (!m_live.empty() && Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Log().Error("Device memory allocator destroyed with " + std::to_string(m_live.size()) + " allocations alive.");
    }
    // Memory may be freed while resources are still bound to it; they must just never be used again.
    for (auto* allocation : m_live)
    {
        if (allocation->m_block == nullptr)
        {
            vkFreeMemory(m_device, allocation->m_memory, nullptr);
        }
        delete allocation;
    }
    for (auto& blocks : m_blocks)
    {
        for (const auto& block : blocks)
        {
            vkFreeMemory(m_device, block->m_memory, nullptr);
        }
    }
}

std::uint32_t DeviceMemoryAllocator::FindMemoryType(std::uint32_t allowedTypes, VkMemoryPropertyFlags required) const
{
    for (std::uint32_t type = 0; type < m_properties.memoryTypeCount; ++type)
    {
        const bool allowed = (allowedTypes & (1u << type)) != 0;
        if (allowed && (m_properties.memoryTypes[type].propertyFlags & required) == required)
        {
            return type;
        }
    }
    return VK_MAX_MEMORY_TYPES;
}

VkDeviceMemory DeviceMemoryAllocator::AllocateMemory(VkDeviceSize size, std::uint32_t memoryType, void** mapped)
{
    const VkMemoryAllocateInfo description{
        .sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO,
        .pNext = nullptr,
        .allocationSize = size,
        .memoryTypeIndex = memoryType,
    };
    VkDeviceMemory memory = VK_NULL_HANDLE;
    if (vkAllocateMemory(m_device, &description, nullptr, &memory) != VK_SUCCESS)
    {
        return VK_NULL_HANDLE;
    }
    *mapped = nullptr;
    if ((m_properties.memoryTypes[memoryType].propertyFlags & VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT) != 0 &&
        vkMapMemory(m_device, memory, 0, VK_WHOLE_SIZE, 0, mapped) != VK_SUCCESS)
    {
        vkFreeMemory(m_device, memory, nullptr);
        throw Common::ApplicationErrorException("Failed to map memory!");
    }
    m_statistics.m_bytes += size;
    return memory;
}

void DeviceMemoryAllocator::FreeMemory(VkDeviceMemory memory, VkDeviceSize size)
{
    vkFreeMemory(m_device, memory, nullptr);
    m_statistics.m_bytes -= size;
}

MemoryAllocation* DeviceMemoryAllocator::AllocateInBlocks(const VkMemoryRequirements& requirements, std::uint32_t memoryType)
{
    const auto takeFrom = [&](MemoryBlock& block) -> MemoryAllocation* {
        const auto offset = block.Take(requirements.size, requirements.alignment);
        if (!offset)
        {
            return nullptr;
        }
        ++block.m_allocations;
        void* mapped = block.m_mapped == nullptr ? nullptr : static_cast<char*>(block.m_mapped) + *offset;
        return new MemoryAllocation{&block, memoryType, block.m_memory, *offset, requirements.size, mapped};
    };

    auto& blocks = m_blocks[memoryType];
    for (const auto& block : blocks)
    {
        if (auto* allocation = takeFrom(*block))
        {
            return allocation;
        }
    }

    auto block = std::make_unique<MemoryBlock>();
    block->m_memory = AllocateMemory(blockSize, memoryType, &block->m_mapped);
    if (block->m_memory == VK_NULL_HANDLE)
    {
        // No room for a whole block; the resource may still fit on its own.
        return AllocateDedicated(requirements.size, memoryType);
    }
    block->m_free.emplace(0, blockSize);
    ++m_statistics.m_blocks;
    blocks.push_back(std::move(block));
    return takeFrom(*blocks.back());
}

MemoryAllocation* DeviceMemoryAllocator::AllocateDedicated(VkDeviceSize size, std::uint32_t memoryType)
{
    void* mapped = nullptr;
    const VkDeviceMemory memory = AllocateMemory(size, memoryType, &mapped);
    if (memory == VK_NULL_HANDLE)
    {
        return nullptr;
    }
    ++m_statistics.m_dedicated;
    return new MemoryAllocation{nullptr, memoryType, memory, 0, size, mapped};
}

MemoryAllocation* DeviceMemoryAllocator::AllocateFor(const VkMemoryRequirements& requirements, VkMemoryPropertyFlags required,
                                                     bool dedicated)
{
    const std::uint32_t memoryType = FindMemoryType(requirements.memoryTypeBits, required);
    if (memoryType == VK_MAX_MEMORY_TYPES)
    {
        return nullptr;
    }
    auto* allocation = dedicated ? AllocateDedicated(requirements.size, memoryType) : AllocateInBlocks(requirements, memoryType);
    if (allocation != nullptr)
    {
        m_live.insert(allocation);
        ++m_statistics.m_allocations;
    }
    return allocation;
}

void DeviceMemoryAllocator::Free(MemoryAllocation* allocation)
{
    m_live.erase(allocation);
    --m_statistics.m_allocations;
    if (allocation->m_block == nullptr)
    {
        FreeMemory(allocation->m_memory, allocation->m_size);
        --m_statistics.m_dedicated;
        delete allocation;
        return;
    }
    MemoryBlock* block = allocation->m_block;
    const std::uint32_t memoryType = allocation->m_memoryType;
    block->Give(allocation->m_offset, allocation->m_size);
    delete allocation;
    if (--block->m_allocations > 0)
    {
        return;
    }
    auto& blocks = m_blocks[memoryType];
    const auto found = std::find_if(blocks.begin(), blocks.end(), [block](const auto& held) { return held.get() == block; });
    FreeMemory(block->m_memory, blockSize);
    blocks.erase(found);
    --m_statistics.m_blocks;
}

DeviceMemoryAllocator::Buffer DeviceMemoryAllocator::CreateBuffer(VkDeviceSize size, VkBufferUsageFlags usage,
                                                                  VkMemoryPropertyFlags required)
{
    if (size == 0)
    {
        FailBuffer();
    }
    const VkBufferCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .size = size,
        .usage = usage,
        .sharingMode = VK_SHARING_MODE_EXCLUSIVE,
        .queueFamilyIndexCount = 0,
        .pQueueFamilyIndices = nullptr,
    };
    Buffer made;
    if (vkCreateBuffer(m_device, &description, nullptr, &made.m_buffer) != VK_SUCCESS)
    {
        FailBuffer();
    }
    try
    {
        VkMemoryRequirements requirements{};
        vkGetBufferMemoryRequirements(m_device, made.m_buffer, &requirements);
        made.m_allocation = AllocateFor(requirements, required, requirements.size > blockSize);
        if (made.m_allocation == nullptr ||
            vkBindBufferMemory(m_device, made.m_buffer, made.m_allocation->m_memory, made.m_allocation->m_offset) != VK_SUCCESS)
        {
            FailBuffer();
        }
    }
    catch (...)
    {
        DestroyBuffer(made.m_buffer, made.m_allocation);
        throw;
    }
    return made;
}

void DeviceMemoryAllocator::DestroyBuffer(VkBuffer buffer, MemoryAllocation* allocation)
{
    vkDestroyBuffer(m_device, buffer, nullptr);
    if (allocation != nullptr)
    {
        Free(allocation);
    }
}

DeviceMemoryAllocator::Image DeviceMemoryAllocator::CreateImage(const VkImageCreateInfo& description, VkMemoryPropertyFlags required)
{
    Image made;
    if (vkCreateImage(m_device, &description, nullptr, &made.m_image) != VK_SUCCESS)
    {
        FailImage();
    }
    try
    {
        VkMemoryRequirements requirements{};
        vkGetImageMemoryRequirements(m_device, made.m_image, &requirements);
        made.m_allocation = AllocateFor(requirements, required, true);
        if (made.m_allocation == nullptr || vkBindImageMemory(m_device, made.m_image, made.m_allocation->m_memory, 0) != VK_SUCCESS)
        {
            FailImage();
        }
    }
    catch (...)
    {
        DestroyImage(made.m_image, made.m_allocation);
        throw;
    }
    return made;
}

void DeviceMemoryAllocator::DestroyImage(VkImage image, MemoryAllocation* allocation)
{
    vkDestroyImage(m_device, image, nullptr);
    if (allocation != nullptr)
    {
        Free(allocation);
    }
}

AllocationInfo DeviceMemoryAllocator::GetAllocationInfo(const MemoryAllocation* allocation) const
{
    return {allocation->m_memory, allocation->m_offset, allocation->m_size, allocation->m_mapped};
}

void* DeviceMemoryAllocator::Map(const MemoryAllocation* allocation) const
{
    if (allocation->m_mapped == nullptr)
    {
        throw Common::ApplicationErrorException("Failed to map memory!");
    }
    return allocation->m_mapped;
}
} // namespace Vulkan
