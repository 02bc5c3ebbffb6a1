/*
 * Exercises the device memory allocator behind buffer creation, the byte streams that write into
 * mapped buffers, and FrameInstanceBuffers. The DeviceMemory fixture makes buffers through the
 * device's allocator, reads their placement with Info and reads their contents back with Bytes
 * through a mapping of host-coherent memory. The tests check refusals for a zero size and for
 * impossible memory flags, alignment and non-overlap, reuse and merging of freed ranges, the
 * choice of the smallest fitting hole, release of a block with its last buffer, dedicated memory
 * for oversized buffers, and the error logged for leaked allocations. Stream tests write at
 * offsets and expect overruns to be refused. The InstanceBuffers tests check per-key growth and
 * all-or-nothing record writes.
 */
#include "HeadlessDevice.h"
#include "device/SelectedPhysicalDevice.h"
#include "memory/FrameInstanceBuffers.h"
#include "memory/MemoryBuffer.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags uniform = VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT;
constexpr VkBufferUsageFlags vertex = VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
constexpr VkBufferUsageFlags index = VK_BUFFER_USAGE_INDEX_BUFFER_BIT;
constexpr VkBufferUsageFlags staging = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
// Host-visible and coherent memory lets Bytes read buffers straight from a mapping.
constexpr VkMemoryPropertyFlags hostCoherent = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;

class DeviceMemory : public ::Test::HeadlessDevice
{
protected:
    Allocator& Buffers() { return m_device->GetAllocator(); }
    DeviceMemoryAllocator& Memory() { return m_device->GetAllocator().GetMemory(); }
    AllocationInfo Info(const boost::intrusive_ptr<MemoryBuffer>& buffer) { return Memory().GetAllocationInfo(buffer->GetAllocation()); }
    // Host makes a buffer usable as both transfer source and destination in host-coherent memory.
    boost::intrusive_ptr<MemoryBuffer> Host(VkDeviceSize size) { return Buffers().CreateBuffer(size, staging, hostCoherent); }

    std::vector<std::uint8_t> Bytes(const boost::intrusive_ptr<MemoryBuffer>& buffer)
    {
        const auto* first = static_cast<const std::uint8_t*>(Memory().Map(buffer->GetAllocation()));
        // The whole buffer is copied, up to its requested size rather than its allocation size.
        return {first, first + buffer->GetSize()};
    }
};

TEST_F(DeviceMemory, SizeZeroAndFlagsNoMemoryHoldsMakeNothing)
{
    ::Test::ExpectApplicationError([&] { Buffers().CreateBuffer(0, uniform, hostCoherent); }, "Failed to allocate buffer!");
    ::Test::ExpectApplicationError([&] { Buffers().CreateBuffer(64, uniform, VK_MEMORY_PROPERTY_LAZILY_ALLOCATED_BIT); },
                                   "Failed to allocate buffer!");
    // Neither refusal leaves an allocation or a block behind.
    EXPECT_EQ(Memory().GetStatistics(), AllocatorStatistics{});
}

TEST_F(DeviceMemory, MixedOddSizesStartAlignedAndNeverOverlap)
{
    // Each entry records a buffer's memory handle and its half-open range from offset to end.
    struct Placed
    {
        VkDeviceMemory memory;
        VkDeviceSize offset;
        VkDeviceSize end;
    };
    std::vector<boost::intrusive_ptr<MemoryBuffer>> buffers;
    std::vector<Placed> placed;
    for (const VkBufferUsageFlags usage : {uniform, vertex, index})
    {
        // Four sizes for each of three usages make twelve buffers.
        for (const VkDeviceSize size : {1u, 180u, 4095u, 65536u})
        {
            const auto buffer = Buffers().CreateBuffer(size, usage, hostCoherent);
            EXPECT_EQ(buffer->GetSize(), size);
            VkMemoryRequirements requirements{};
            vkGetBufferMemoryRequirements(m_device->GetDevice(), buffer->GetBuffer(), &requirements);
            const auto info = Info(buffer);
            // Each offset must be a multiple of the alignment the driver reports for that buffer.
            EXPECT_EQ(info.m_offset % requirements.alignment, 0u) << "size " << size << ", usage " << usage;
            EXPECT_GE(info.m_size, size);
            EXPECT_EQ(info.m_memory, buffer->GetMemory());
            placed.push_back({info.m_memory, info.m_offset, info.m_offset + info.m_size});
            buffers.push_back(buffer);
        }
    }
    for (std::size_t first = 0; first < placed.size(); ++first)
    {
        for (std::size_t second = first + 1; second < placed.size(); ++second)
        {
            const auto& a = placed[first];
            const auto& b = placed[second];
            // Two ranges in the same memory must not intersect: one must end before the other
            // begins.
            EXPECT_TRUE(a.memory != b.memory || a.end <= b.offset || b.end <= a.offset) << first << " and " << second;
        }
    }
    // Twelve buffers, one block.
    EXPECT_EQ(Memory().GetStatistics().m_allocations, 12u);
    EXPECT_EQ(Memory().GetStatistics().m_blocks, 1u);

    // Dropping the last references frees every allocation and the block itself.
    buffers.clear();
    EXPECT_EQ(Memory().GetStatistics(), AllocatorStatistics{});
}

TEST_F(DeviceMemory, ReleasedRangesAreReusedAndFreeNeighboursMerge)
{
    auto first = Host(4096);
    auto second = Host(4096);
    auto third = Host(4096);
    auto fourth = Host(4096);
    const VkDeviceSize secondOffset = Info(second).m_offset;
    // The buffers are placed back to back, so the second and third are neighbours at 4096-byte
    // steps.
    ASSERT_EQ(Info(third).m_offset, secondOffset + 4096);

    second.reset();
    auto again = Host(4096);
    EXPECT_EQ(Info(again).m_memory, Info(first).m_memory);
    // The freed range of the second buffer is reused for a request of the same size.
    EXPECT_EQ(Info(again).m_offset, secondOffset);

    again.reset();
    third.reset();
    const auto combined = Host(8192);
    // Freeing the second range again and the third range next to it merges them into one 8192-byte
    // range starting at the second buffer's offset.
    EXPECT_EQ(Info(combined).m_offset, secondOffset);
    EXPECT_EQ(Memory().GetStatistics().m_blocks, 1u);
}

// The smallest hole that fits is used, whatever its address, so a larger hole stays whole for a
// larger request.
TEST_F(DeviceMemory, ARequestTakesTheSmallestFreeRangeThatHoldsIt)
{
    auto wide = Host(8192);
    const auto between = Host(4096);
    auto narrow = Host(4096);
    const auto after = Host(4096);
    const VkDeviceSize wideOffset = Info(wide).m_offset;
    const VkDeviceSize narrowOffset = Info(narrow).m_offset;
    wide.reset();
    narrow.reset();

    const auto small = Host(4096);
    // The 4096-byte request goes to the 4096-byte hole and leaves the 8192-byte hole whole.
    EXPECT_EQ(Info(small).m_offset, narrowOffset);
    const auto large = Host(8192);
    EXPECT_EQ(Info(large).m_offset, wideOffset);
    EXPECT_EQ(Memory().GetStatistics().m_blocks, 1u);
}

TEST_F(DeviceMemory, BlockGoesBackToTheDriverWithItsLastBuffer)
{
    auto only = Host(256);
    // One allocation in one block of blockSize bytes, with no dedicated memory.
    EXPECT_EQ(Memory().GetStatistics(), (AllocatorStatistics{1, 1, 0, DeviceMemoryAllocator::blockSize}));
    only.reset();
    EXPECT_EQ(Memory().GetStatistics(), AllocatorStatistics{});
}

TEST_F(DeviceMemory, BufferLargerThanABlockHasMemoryOfItsOwn)
{
    const auto small = Host(256);
    auto large = Host(DeviceMemoryAllocator::blockSize + 1);
    // A request one byte over a block gets dedicated memory of its own, starting at offset 0.
    EXPECT_EQ(Info(large).m_offset, 0u);
    EXPECT_NE(Info(large).m_memory, Info(small).m_memory);
    const auto statistics = Memory().GetStatistics();
    EXPECT_EQ(statistics.m_allocations, 2u);
    EXPECT_EQ(statistics.m_blocks, 1u);
    EXPECT_EQ(statistics.m_dedicated, 1u);
    // The bytes count covers the block plus the dedicated allocation of blockSize + 1.
    EXPECT_GE(statistics.m_bytes, 2 * DeviceMemoryAllocator::blockSize + 1);

    large.reset();
    // Releasing the dedicated buffer leaves only the single block.
    EXPECT_EQ(Memory().GetStatistics(), (AllocatorStatistics{1, 1, 0, DeviceMemoryAllocator::blockSize}));
}

TEST_F(DeviceMemory, LayerDestroyedWithAllocationsAliveNamesTheirCount)
{
    std::vector<VkBuffer> leftOver;
    {
        DeviceMemoryAllocator memory(SelectedPhysicalDevice().m_gpu, m_device->GetDevice());
        // Only the raw buffer handles are kept, so both allocations are still alive when this
        // allocator is destroyed at the end of the scope.
        leftOver.push_back(memory.CreateBuffer(64, uniform, hostCoherent).m_buffer);
        leftOver.push_back(memory.CreateBuffer(64, uniform, hostCoherent).m_buffer);
        EXPECT_TRUE(m_log->Errors().empty());
    }
    EXPECT_EQ(m_log->Errors(), std::vector<std::string>{"Device memory allocator destroyed with 2 allocations alive."});
    // The layer freed their memory; the buffers themselves are ours to destroy before the device goes.
    for (const auto buffer : leftOver)
    {
        vkDestroyBuffer(m_device->GetDevice(), buffer, nullptr);
    }
}

TEST_F(DeviceMemory, StreamsWriteFromTheirOffsetAndMayBeOpenTogether)
{
    const auto buffer = Host(64);
    const std::vector<std::uint8_t> zeros(64, 0);
    // The buffer is zeroed first so that untouched bytes can be checked.
    WriteBytes(*buffer, zeros.data(), zeros.size(), 0);

    {
        MemoryBuffer::ScopedByteStream low(*buffer, 5);
        MemoryBuffer::ScopedByteStream high(*buffer, 40);
        const std::uint8_t a[] = {1, 2};
        const std::uint8_t b[] = {7, 8, 9};
        low.Write(a, 2);
        high.Write(b, 3);
        // Each stream advances on its own: low writes 1 and 2 at offsets 5 and 6, then 7 at offset
        // 7, while high writes 7, 8 and 9 at offsets 40 to 42.
        low.Write(b, 1);
    }
    const std::uint8_t single = 0xAB;
    // The last byte, offset 63, can still be written.
    WriteBytes(*buffer, &single, 1, 63);

    auto expected = zeros;
    expected[5] = 1;
    expected[6] = 2;
    expected[7] = 7;
    expected[40] = 7;
    expected[41] = 8;
    expected[42] = 9;
    expected[63] = 0xAB;
    EXPECT_EQ(Bytes(buffer), expected);
}

TEST_F(DeviceMemory, StreamRefusesToRunPastItsBuffer)
{
    // Its neighbour in the block must not see a byte of the overrun.
    const auto buffer = Host(64);
    const auto neighbour = Host(64);
    const std::vector<std::uint8_t> zeros(64, 0);
    WriteBytes(*neighbour, zeros.data(), zeros.size(), 0);
    const std::vector<std::uint8_t> tooMany(65, 0xFF);

    ::Test::ExpectApplicationError([&] { WriteBytes(*buffer, tooMany.data(), tooMany.size(), 0); }, "Insufficient memory in buffer.");
    ::Test::ExpectApplicationError([&] { WriteBytes(*buffer, tooMany.data(), 2, 63); }, "Insufficient memory in buffer.");
    EXPECT_EQ(Bytes(neighbour), zeros);
}

class InstanceBuffers : public DeviceMemory
{
protected:
    // The member is built after the base fixture, so m_device is ready when it is used here.
    FrameInstanceBuffers m_buffers{m_device};
};

TEST_F(InstanceBuffers, ReserveGrowsOnlyTheKeyThatNeedsIt)
{
    m_buffers.Reserve(4, 1);
    m_buffers.Reserve(2, 2);
    const auto first = m_buffers.Find(1);
    const auto second = m_buffers.Find(2);
    ASSERT_NE(first, nullptr);
    // Reserve takes a record count and then a key; 4 records give 4 x 64 bytes.
    EXPECT_EQ(first->GetSize(), 4 * 64u);

    m_buffers.Reserve(3, 1);
    // A smaller reservation keeps the existing buffer.
    EXPECT_EQ(m_buffers.Find(1), first);

    m_buffers.Reserve(5, 1);
    EXPECT_NE(m_buffers.Find(1), first);
    EXPECT_EQ(m_buffers.Find(1)->GetSize(), 5 * 64u);
    // A larger reservation replaces only key 1's buffer and leaves key 2 alone.
    EXPECT_EQ(m_buffers.Find(2), second);

    m_buffers.Reserve(0, 3);
    // A count of zero makes no buffer for the key.
    EXPECT_EQ(m_buffers.Find(3), nullptr);
}

TEST_F(InstanceBuffers, RecordsFillTheBufferExactlyOrNotAtAll)
{
    m_buffers.Reserve(2, 7);
    std::vector<InstanceRecord> records(2);
    records[0].m_rows[3] = 5.0f;
    records[1].m_effects.m_words = {1, 2, 3, 4};

    const auto buffer = m_buffers.WriteRecords(records, 7);
    ASSERT_EQ(buffer, m_buffers.Find(7));
    const auto written = Bytes(buffer);
    // The records are written byte for byte into the key's buffer.
    EXPECT_EQ(std::memcmp(written.data(), records.data(), written.size()), 0);

    auto tooMany = records;
    tooMany.push_back(records[0]);
    tooMany[0].m_rows[3] = 9.0f;
    ::Test::ExpectApplicationError([&] { m_buffers.WriteRecords(tooMany, 7); }, "Insufficient memory in buffer.");
    // Three records do not fit a buffer reserved for two, so the write is refused, and the changed
    // first record never reaches the buffer.
    EXPECT_EQ(Bytes(buffer), written);
}
} // namespace
} // namespace Vulkan
