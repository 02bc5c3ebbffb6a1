/*
 * Wraps a buffer from the device-memory layer together with its allocation and the size asked for,
 * and hands both back to that layer on destruction. ScopedByteStream writes through the
 * allocation's lasting mapping and bounds every write by the size asked for, not by the
 * allocation's.
 */
#include "memory/MemoryBuffer.h"

#include <common/ApplicationErrorException.h>

#include <cstring>

namespace Vulkan
{
// The memory handle is read once here and cached for GetMemory.
MemoryBuffer::MemoryBuffer(boost::intrusive_ptr<Allocator> allocator, const DeviceMemoryAllocator::Buffer& made, VkDeviceSize size)
    : m_allocator(std::move(allocator)), m_buffer(made.m_buffer), m_allocation(made.m_allocation),
      m_memory(m_allocator->GetMemory().GetAllocationInfo(made.m_allocation).m_memory), m_size(size)
{
}

MemoryBuffer::~MemoryBuffer()
{
    m_allocator->GetMemory().DestroyBuffer(m_buffer, m_allocation);
}

MemoryBuffer::ScopedByteStream::ScopedByteStream(MemoryBuffer& buffer, VkDeviceSize offset)
    : m_base(static_cast<std::byte*>(buffer.GetAllocator().GetMemory().Map(buffer.GetAllocation()))), m_capacity(buffer.GetSize()),
      m_position(offset)
{
}

void MemoryBuffer::ScopedByteStream::Write(const void* bytes, std::size_t count)
{
    // The first test keeps the unsigned subtraction from wrapping. With capacity 64 and position
    // 48, a count of 20 exceeds the 16 bytes left and throws.
    if (m_position > m_capacity || count > m_capacity - m_position)
    {
        throw Common::ApplicationErrorException("Insufficient memory in buffer.");
    }
    // Returning here keeps an empty source, whose pointer may be null, away from memcpy. A
    // zero-byte write from a position past the end has already thrown above.
    if (count == 0)
    {
        return;
    }
    std::memcpy(m_base + m_position, bytes, count);
    m_position += count;
}

void WriteBytes(MemoryBuffer& buffer, const void* bytes, std::size_t count, VkDeviceSize offset)
{
    MemoryBuffer::ScopedByteStream stream(buffer, offset);
    stream.Write(bytes, count);
}
} // namespace Vulkan
