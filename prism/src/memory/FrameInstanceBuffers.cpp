/*
 * Keeps one host-written instance buffer per frame key. Reserve grows or replaces a key's buffer.
 * WriteRecords, or the header's WriteInstances, then fills it from offset 0 through a byte stream,
 * so a larger count needs Reserve first.
 */
#include "memory/FrameInstanceBuffers.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags instanceUsage = VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
constexpr VkMemoryPropertyFlags writtenByTheHost = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
} // namespace

void FrameInstanceBuffers::Reserve(std::uint64_t count, std::uint64_t frameKey)
{
    // Vulkan has no buffer of 0 bytes; a pool with nothing to draw keeps what it has.
    if (count == 0)
    {
        return;
    }
    // Each record is 64 bytes, so 10 records ask for 640 bytes. A 1024-byte buffer already held
    // for the key is kept, while 20 records (1280 bytes) replace it.
    const VkDeviceSize size = count * sizeof(InstanceRecord);
    const auto found = m_buffers.find(frameKey);
    if (found != m_buffers.end() && found->second->GetSize() >= size)
    {
        return;
    }
    // The map drops its reference to the old buffer; anything else holding that buffer keeps it
    // alive.
    m_buffers[frameKey] = m_device->GetAllocator().CreateBuffer(size, instanceUsage, writtenByTheHost);
}

boost::intrusive_ptr<MemoryBuffer> FrameInstanceBuffers::Find(std::uint64_t frameKey) const
{
    const auto found = m_buffers.find(frameKey);
    return found == m_buffers.end() ? nullptr : found->second;
}

boost::intrusive_ptr<MemoryBuffer> FrameInstanceBuffers::WriteRecords(const std::vector<InstanceRecord>& records, std::uint64_t frameKey)
{
    auto buffer = Find(frameKey);
    const VkDeviceSize size = records.size() * sizeof(InstanceRecord);
    if (size == 0)
    {
        return buffer;
    }
    // Checked before any stream opens, so a key with no buffer gets the same error as one whose
    // buffer is too small.
    if (buffer == nullptr || buffer->GetSize() < size)
    {
        throw Common::ApplicationErrorException("Insufficient memory in buffer.");
    }
    WriteBytes(*buffer, records.data(), size, 0);
    return buffer;
}
} // namespace Vulkan
