/*
 * Suballocates device memory. Buffers no larger than blockSize share per-memory-type blocks of
 * blockSize bytes, while images and larger buffers get memory of their own. Host-visible memory is
 * mapped whole when allocated and stays mapped, so Map only returns a stored pointer. m_live
 * records each allocation until Free, which returns block ranges and frees a block once its last
 * allocation goes; the destructor frees whatever is left.
 */
#include "memory/DeviceMemoryAllocator.h"

#include "Log.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace Vulkan
{
// One VkDeviceMemory of blockSize bytes for one memory type. Take and Give carve and return ranges
// of it, and Free releases the whole block when m_allocations falls to 0.
struct MemoryBlock
{
    VkDeviceMemory m_memory = VK_NULL_HANDLE;
    // Start of the block's mapping when its memory is host-visible, else null; each allocation
    // adds its offset to it.
    void* m_mapped = nullptr;
    // Offset to size of every free range; neighbouring free ranges are always merged.
    std::map<VkDeviceSize, VkDeviceSize> m_free;
    // The same ranges by size, then offset. Meshes leave many small holes where their staging
    // buffers were; looking the smallest fitting range up here, rather than walking the ranges by
    // address, keeps a request from passing over every hole too small for it. Both hold whole
    // granules only (see Take).
    std::set<std::pair<VkDeviceSize, VkDeviceSize>> m_freeBySize;
    std::uint32_t m_allocations = 0;

    // The offset of a range of size bytes at a multiple of alignment, taken out of the free ranges.
    std::optional<VkDeviceSize> Take(VkDeviceSize size, VkDeviceSize alignment);
    void Give(VkDeviceSize offset, VkDeviceSize size);

private:
    // AddFree and RemoveFree are the only writers of the two indexes, so both hold the same
    // ranges. RemoveFree returns the range after the erased one in m_free.
    void AddFree(VkDeviceSize offset, VkDeviceSize size);
    std::map<VkDeviceSize, VkDeviceSize>::iterator RemoveFree(std::map<VkDeviceSize, VkDeviceSize>::iterator range);
};

// Where one buffer or image lives. m_size is the size asked for, not rounded; Give rounds it
// again, so the same granules go back.
struct MemoryAllocation
{
    // Null for memory of its own.
    MemoryBlock* m_block = nullptr;
    std::uint32_t m_memoryType = 0;
    VkDeviceMemory m_memory = VK_NULL_HANDLE;
    VkDeviceSize m_offset = 0;
    VkDeviceSize m_size = 0;
    // Block mapping plus offset, the dedicated memory's own mapping, or null for memory the host
    // cannot see.
    void* m_mapped = nullptr;
};

namespace
{
// The unit of every range in a block: as coarse as the alignment of almost every buffer, fine
// enough that a mesh's few dozen bytes waste little.
constexpr VkDeviceSize Granule = 256;

VkDeviceSize AlignUp(VkDeviceSize value, VkDeviceSize alignment)
{
    // Example: 300 aligned to 256 gives 512; an alignment of 0 or 1 leaves the value as it is.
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

// Every range is taken and given back in whole granules at granule offsets, so a free range at
// least as long as a request holds it at its start whenever the alignment is no coarser than a
// granule: the smallest fitting range is the first one looked at. The few buffers that need a
// coarser alignment may pass over a handful of ranges.
std::optional<VkDeviceSize> MemoryBlock::Take(VkDeviceSize size, VkDeviceSize alignment)
{
    // Example: a 100-byte request takes 256, so whatever remains of a range is still whole
    // granules.
    size = AlignUp(size, Granule);
    // Alignments finer than a granule are already met by every granule offset.
    alignment = std::max(alignment, Granule);
    // Because entries are ordered by size and then offset, the first candidate is the smallest
    // range of at least size bytes, and the lowest one among equal sizes.
    for (auto candidate = m_freeBySize.lower_bound({size, 0}); candidate != m_freeBySize.end(); ++candidate)
    {
        const auto [rangeSize, rangeStart] = *candidate;
        const VkDeviceSize rangeEnd = rangeStart + rangeSize;
        const VkDeviceSize start = AlignUp(rangeStart, alignment);
        // Only a coarser alignment can fail here. Example: a free range at 256 of 512 bytes with
        // alignment 1024 would have to start at 1024, past its end at 768, so the search moves on.
        if (start + size > rangeEnd)
        {
            continue;
        }
        // The whole range leaves both indexes before the parts around the taken piece are put
        // back. Returning right after keeps the loop from using its erased candidate.
        RemoveFree(m_free.find(rangeStart));
        if (start > rangeStart)
        {
            AddFree(rangeStart, start - rangeStart);
        }
        if (start + size < rangeEnd)
        {
            AddFree(start + size, rangeEnd - start - size);
        }
        return start;
    }
    return std::nullopt;
}

void MemoryBlock::Give(VkDeviceSize offset, VkDeviceSize size)
{
    // Rounded as in Take, so exactly the granules taken come back.
    size = AlignUp(size, Granule);
    auto next = m_free.lower_bound(offset);
    // Joins the free range that starts where this one ends; next then points to the first range
    // after the merged one.
    if (next != m_free.end() && offset + size == next->first)
    {
        size += next->second;
        next = RemoveFree(next);
    }
    // The range before next is joined when it ends at offset. Example: with [0, 256) and [512,
    // 768) free, giving back 256 bytes at 256 yields one range [0, 768).
    if (next != m_free.begin())
    {
        const auto previous = std::prev(next);
        if (previous->first + previous->second == offset)
        {
            offset = previous->first;
            size += previous->second;
            RemoveFree(previous);
        }
    }
    AddFree(offset, size);
}

void MemoryBlock::AddFree(VkDeviceSize offset, VkDeviceSize size)
{
    m_free.emplace(offset, size);
    m_freeBySize.emplace(size, offset);
}

std::map<VkDeviceSize, VkDeviceSize>::iterator MemoryBlock::RemoveFree(std::map<VkDeviceSize, VkDeviceSize>::iterator range)
{
    m_freeBySize.erase({range->second, range->first});
    return m_free.erase(range);
}

DeviceMemoryAllocator::DeviceMemoryAllocator(VkPhysicalDevice gpu, VkDevice device) : m_device(device)
{
    vkGetPhysicalDeviceMemoryProperties(gpu, &m_properties);
}

DeviceMemoryAllocator::~DeviceMemoryAllocator()
{
    // The error is written only while the log service is still registered.
    if (!m_live.empty() && Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Log().Error("Device memory allocator destroyed with " + std::to_string(m_live.size()) + " allocations alive.");
    }
    // Memory may be freed while resources are still bound to it; they must just never be used again.
    for (auto* allocation : m_live)
    {
        // Block-held allocations have no memory of their own; their blocks are freed below.
        if (allocation->m_block == nullptr)
        {
            vkFreeMemory(m_device, allocation->m_memory, nullptr);
        }
        delete allocation;
    }
    // Blocks are freed whether or not allocations still sit in them; the statistics are left as
    // they were.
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
        // Example: with allowedTypes 0b0110 only types 1 and 2 are considered, and the lower of
        // them with every required flag wins.
        const bool allowed = (allowedTypes & (1u << type)) != 0;
        if (allowed && (m_properties.memoryTypes[type].propertyFlags & required) == required)
        {
            return type;
        }
    }
    // No real type index equals VK_MAX_MEMORY_TYPES, so callers test for it as none found.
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
        // A failed allocation returns null so callers can fall back or fail as they choose. A
        // mapping failure below throws instead, after freeing the memory.
        return VK_NULL_HANDLE;
    }
    *mapped = nullptr;
    if ((m_properties.memoryTypes[memoryType].propertyFlags & VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT) != 0 &&
        vkMapMemory(m_device, memory, 0, VK_WHOLE_SIZE, 0, mapped) != VK_SUCCESS)
    {
        vkFreeMemory(m_device, memory, nullptr);
        throw Common::ApplicationErrorException("Failed to map memory!");
    }
    // Counted only once the memory is allocated and mapped; FreeMemory subtracts the same size.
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
    // Counts the allocation on its block and records the unrounded size; returns null when the
    // block has no fitting range.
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
    // First fit across blocks in creation order, with each block searched best-fit by Take.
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
    // A new block starts as one free range covering all of it.
    block->Give(0, blockSize);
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
    // Only a non-null allocation is recorded and counted, so a failure leaves no trace in m_live.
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
    // Read before the allocation is deleted; the block itself stays in m_blocks until the lines
    // below.
    const std::uint32_t memoryType = allocation->m_memoryType;
    block->Give(allocation->m_offset, allocation->m_size);
    delete allocation;
    // A block is freed as soon as it empties; the next request of that type allocates a fresh one.
    if (--block->m_allocations > 0)
    {
        return;
    }
    auto& blocks = m_blocks[memoryType];
    const auto found = std::find_if(blocks.begin(), blocks.end(), [block](const auto& held) { return held.get() == block; });
    // The memory is freed before the owning pointer is erased, because erasing destroys the
    // MemoryBlock that block points to.
    FreeMemory(block->m_memory, blockSize);
    blocks.erase(found);
    --m_statistics.m_blocks;
}

DeviceMemoryAllocator::Buffer DeviceMemoryAllocator::CreateBuffer(VkDeviceSize size, VkBufferUsageFlags usage,
                                                                  VkMemoryPropertyFlags required)
{
    // Vulkan does not accept a zero-sized buffer, so the request fails here before any Vulkan
    // call.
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
    // Any throw from here on, including a mapping failure, destroys the buffer and frees its
    // allocation, if one was made, before rethrowing.
    try
    {
        VkMemoryRequirements requirements{};
        vkGetBufferMemoryRequirements(m_device, made.m_buffer, &requirements);
        // A requirement larger than a block can never fit in one, so it gets memory of its own.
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
        // Images always get memory of their own, so binding at offset 0 matches the allocation's
        // offset.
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
    // Nothing is mapped on demand: memory that is not host-visible has no pointer and fails here.
    if (allocation->m_mapped == nullptr)
    {
        throw Common::ApplicationErrorException("Failed to map memory!");
    }
    return allocation->m_mapped;
}
} // namespace Vulkan
