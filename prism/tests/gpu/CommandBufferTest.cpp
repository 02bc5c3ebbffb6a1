/*
 * Tests command buffers on a headless device. A persistent pool moves each buffer through free,
 * recording, recorded and submitted lists and grows when nothing is free. A transient transfer
 * buffer submits its copy when its scoped handle is released, and image buffers are made only for
 * kinds 0 to 6.
 */
#include "HeadlessDevice.h"
#include "commands/PersistentCommandBuffer.h"
#include "commands/TransientCommandBuffer.h"
#include "device/SelectedPhysicalDevice.h"
#include "memory/MemoryBuffer.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Vulkan
{
namespace
{
class PersistentBuffers : public ::Test::HeadlessDevice
{
protected:
    // The pool is made for the graphics queue family and starts with 10 buffers allocated.
    boost::intrusive_ptr<PersistentCommandBuffer> m_buffers =
        new PersistentCommandBuffer(SelectedPhysicalDevice().m_queueFamilies->GraphicsFamily(), m_device);
};

TEST_F(PersistentBuffers, PoolGrowsByFiveWhenNoBufferIsFree)
{
    EXPECT_EQ(m_buffers->AllocatedCount(), 10u);
    std::vector<boost::intrusive_ptr<PersistentCommandBuffer::ScopedBuffer>> recording;
    // Eleven requests against 10 free buffers force one growth of 5, leaving 15 allocated and 4
    // free.
    for (int call = 0; call < 11; ++call)
    {
        recording.push_back(m_buffers->GetBuffer());
    }
    EXPECT_EQ(m_buffers->AllocatedCount(), 15u);
    EXPECT_EQ(m_buffers->RecordingBuffers().size(), 11u);
    EXPECT_EQ(m_buffers->FreeBuffers().size(), 4u);
}

TEST_F(PersistentBuffers, BuffersCirculateThroughRecordedSubmittedAndFree)
{
    auto scoped = m_buffers->GetBuffer();
    const VkCommandBuffer first = scoped->Get();
    EXPECT_EQ(m_buffers->RecordingBuffers().count(first), 1u);
    // Releasing the scoped handle moves the buffer from recording to recorded, even though nothing
    // was written into it.
    scoped.reset();
    // Nothing was recorded into it, and still it waits to be submitted.
    EXPECT_TRUE(m_buffers->RecordingBuffers().empty());
    EXPECT_EQ(m_buffers->RecordedBuffers(), std::vector<VkCommandBuffer>{first});

    // TakeRecorded hands each recorded buffer out only once, so the second call is empty, and the
    // buffer is then counted as submitted.
    EXPECT_EQ(m_buffers->TakeRecorded(), std::vector<VkCommandBuffer>{first});
    EXPECT_TRUE(m_buffers->TakeRecorded().empty());
    EXPECT_EQ(m_buffers->SubmittedBuffers(), std::vector<VkCommandBuffer>{first});

    // The scoped handle is released at the end of this statement, so the buffer is already in the
    // recorded list on the next line.
    const VkCommandBuffer second = m_buffers->GetBuffer()->Get();
    EXPECT_EQ(m_buffers->RecordedBuffers(), std::vector<VkCommandBuffer>{second});
    // Recycling empties the submitted and recorded lists and appends those buffers to the free
    // list, first then second, without allocating more.
    m_buffers->RecycleAll();
    EXPECT_TRUE(m_buffers->SubmittedBuffers().empty());
    EXPECT_TRUE(m_buffers->RecordedBuffers().empty());
    ASSERT_EQ(m_buffers->FreeBuffers().size(), 10u);
    EXPECT_EQ(m_buffers->FreeBuffers()[8], first);
    EXPECT_EQ(m_buffers->FreeBuffers()[9], second);
    EXPECT_EQ(m_buffers->AllocatedCount(), 10u);
}

using TransientBuffers = ::Test::HeadlessDevice;

TEST_F(TransientBuffers, CopyIsDoneWhenTheScopedBufferIsReleased)
{
    constexpr VkBufferUsageFlags usage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
    constexpr VkMemoryPropertyFlags memory = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
    auto& allocator = m_device->GetAllocator();
    const auto source = allocator.CreateBuffer(256, usage, memory);
    const auto target = allocator.CreateBuffer(256, usage, memory);
    std::vector<std::uint8_t> pattern(256);
    // Bytes 0 to 255, so any misplaced or missing byte is seen.
    std::iota(pattern.begin(), pattern.end(), std::uint8_t{0});
    WriteBytes(*source, pattern.data(), pattern.size(), 0);

    {
        // The copy is recorded into the scoped buffer, which is released at the end of this block.
        const auto scoped = MakeTransferCommandBuffer(m_device)->Begin(m_device->GetTransferQueue());
        const VkBufferCopy region{0, 0, 256};
        vkCmdCopyBuffer(scoped->Get(), source->GetBuffer(), target->GetBuffer(), 1, &region);
    }

    // Both buffers are host-visible and coherent, so mapping the target shows the copied bytes
    // without a flush.
    const auto* copied = static_cast<const std::uint8_t*>(allocator.GetMemory().Map(target->GetAllocation()));
    EXPECT_TRUE(std::equal(pattern.begin(), pattern.end(), copied));
}

TEST_F(TransientBuffers, ImageWorkNeedsAKindOfTheTable)
{
    // Kinds 0 to 6 each give a buffer; 7 to 9 are expected to raise the application error below.
    for (int kind = 0; kind <= 6; ++kind)
    {
        EXPECT_NE(MakeCommandBufferForImage(static_cast<ImageLayoutKind>(kind), m_device), nullptr) << kind;
    }
    for (int kind : {7, 8, 9})
    {
        ::Test::ExpectApplicationError([&] { MakeCommandBufferForImage(static_cast<ImageLayoutKind>(kind), m_device); },
                                       "Cannot create buffer for null texture!");
    }
}
} // namespace
} // namespace Vulkan
