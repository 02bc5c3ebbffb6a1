// What one-time GPU work (uploads, layout changes, read-backs) decides without a GPU: lavapipe
// has one queue family and host-coherent memory, so a wrong choice here would not show on it.
#include "commands/TransientCommandBuffer.h"
#include "device/CheckResult.h"
#include "images/ImageLayoutState.h"
#include "images/StagingBytes.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace Vulkan
{
namespace
{
TEST(OneTimeWork, RunsOnTheGraphicsFamilyEvenWhereTheGpuHasATransferFamilyOfItsOwn)
{
    const QueueFamilies separate({{VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_TRANSFER_BIT, false}, {VK_QUEUE_TRANSFER_BIT, false},
                                  {VK_QUEUE_GRAPHICS_BIT | VK_QUEUE_TRANSFER_BIT, true}});
    ASSERT_EQ(separate.TransferFamily(), 0u);
    ASSERT_EQ(separate.GraphicsFamily(), 2u);

    EXPECT_EQ(OneTimeWorkFamily(separate), 2u) << "the images and buffers it writes are read there, exclusively";
}

TEST(OneTimeWork, LayoutBarriersHandNoImageFromOneFamilyToAnother)
{
    const auto image = reinterpret_cast<VkImage>(std::uintptr_t{0x40});
    const VkImageMemoryBarrier barrier = LayoutBarrier(ImageLayoutKind::WritingTo, ImageLayoutKind::Sampled, image, 1, 2);

    EXPECT_EQ(barrier.srcQueueFamilyIndex, VK_QUEUE_FAMILY_IGNORED);
    EXPECT_EQ(barrier.dstQueueFamilyIndex, VK_QUEUE_FAMILY_IGNORED);
    EXPECT_EQ(barrier.oldLayout, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL);
    EXPECT_EQ(barrier.newLayout, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);
    EXPECT_EQ(barrier.image, image);
    EXPECT_EQ(barrier.subresourceRange.baseMipLevel, 1u);
    EXPECT_EQ(barrier.subresourceRange.levelCount, 2u);
}

TEST(OneTimeWork, AStagingBufferHoldsBothTheImagesMemoryAndItsPackedPixels)
{
    struct Case
    {
        VkDeviceSize requirement;
        std::uint32_t width;
        std::uint32_t height;
        VkDeviceSize bytes;
    };
    const Case cases[] = {
        {4096, 16, 16, 4096},
        // A driver that stores the image in less than its packed pixels: the copy writes them all.
        {512, 16, 16, 1024},
        // Counted in 64 bits.
        {0, 16384, 16384, 1'073'741'824},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(StagingBytes(c.requirement, c.width, c.height), c.bytes) << c.requirement << " for " << c.width << " x " << c.height;
    }
}

TEST(OneTimeWork, AFailedCallThrowsTheApplicationErrorNamingIt)
{
    EXPECT_NO_THROW(CheckResult(VK_SUCCESS, "vkQueueWaitIdle"));
    ::Test::ExpectApplicationError([] { CheckResult(VK_ERROR_DEVICE_LOST, "vkQueueWaitIdle"); },
                                   "vkQueueWaitIdle failed: VK_ERROR_DEVICE_LOST");
    ::Test::ExpectApplicationError([] { CheckResult(VK_TIMEOUT, "vkWaitForFences"); }, "vkWaitForFences failed: VK_TIMEOUT");
}
} // namespace
} // namespace Vulkan
