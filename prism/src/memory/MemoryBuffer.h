#pragma once
// One GPU buffer with its memory, freed with the last reference. Shared through intrusive pointers
// by meshes, pools and decorators; meshes mark it with the frames that still draw from it.
// Main thread only.
#include "memory/Allocator.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstddef>
#include <cstdint>
#include <set>

namespace Vulkan
{
class MemoryBuffer : public Vyko::Intrudable
{
public:
    MemoryBuffer(boost::intrusive_ptr<Allocator> allocator, const DeviceMemoryAllocator::Buffer& made, VkDeviceSize size);
    ~MemoryBuffer() override;

    MemoryBuffer(const MemoryBuffer&) = delete;
    MemoryBuffer& operator=(const MemoryBuffer&) = delete;

    VkBuffer GetBuffer() const { return m_buffer; }
    // The size asked for.
    VkDeviceSize GetSize() const { return m_size; }
    MemoryAllocation* GetAllocation() const { return m_allocation; }
    Allocator& GetAllocator() const { return *m_allocator; }
    VkDeviceMemory GetMemory() const { return m_memory; }
    // The frame keys that still draw from this buffer.
    std::set<std::uint64_t>& FrameMarks() { return m_frameMarks; }
    const std::set<std::uint64_t>& FrameMarks() const { return m_frameMarks; }

    // Writes into the buffer's mapping, from an offset onwards. Several may be open on one buffer.
    class ScopedByteStream
    {
    public:
        // Throws "Failed to map memory!" for a buffer the host cannot see.
        ScopedByteStream(MemoryBuffer& buffer, VkDeviceSize offset);
        virtual ~ScopedByteStream() = default;

        ScopedByteStream(const ScopedByteStream&) = delete;
        ScopedByteStream& operator=(const ScopedByteStream&) = delete;

        // Throws "Insufficient memory in buffer." and writes nothing when the bytes would run past
        // the buffer: buffers share memory blocks, so an overrun would corrupt a neighbour.
        void Write(const void* bytes, std::size_t count);

    private:
        std::byte* m_base;
        VkDeviceSize m_capacity;
        VkDeviceSize m_position;
    };

private:
    boost::intrusive_ptr<Allocator> m_allocator;
    VkBuffer m_buffer;
    MemoryAllocation* m_allocation;
    VkDeviceMemory m_memory;
    VkDeviceSize m_size;
    std::set<std::uint64_t> m_frameMarks;
};

// One stream, one write. Callers check the capacity first; the stream refuses an overrun all the same.
void WriteBytes(MemoryBuffer& buffer, const void* bytes, std::size_t count, VkDeviceSize offset);
} // namespace Vulkan
