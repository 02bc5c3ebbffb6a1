/*
 * Keeps one layout kind per mip level and turns each change into a single pipeline barrier. The
 * barrier's layouts, access masks and stages come from the layout table: the source side from the
 * old kind's row, the destination side from the new kind's row. Level indices are checked before
 * any barrier is recorded. The stored kind is updated only after its barrier is recorded, so it
 * tells what the GPU finds once the command buffer runs.
 */
#include "images/ImageLayoutState.h"

#include "images/ImageLayoutTable.h"

#include <stdexcept>

namespace Vulkan
{
namespace
{
void CheckLevel(std::uint32_t level, std::size_t count)
{
    if (level >= count)
    {
        // The same text on every standard library.
        throw std::out_of_range("invalid vector subscript");
    }
}
} // namespace

ImageLayoutKind ImageLayoutState::GetKind(std::uint32_t level) const
{
    CheckLevel(level, m_kinds.size());
    return m_kinds[level];
}

VkImageMemoryBarrier LayoutBarrier(ImageLayoutKind from, ImageLayoutKind to, VkImage image, std::uint32_t baseLevel,
                                   std::uint32_t levelCount)
{
    const ImageLayoutUsage& old = ImageLayoutTable(from);
    const ImageLayoutUsage& next = ImageLayoutTable(to);
    // The range covers only the colour aspect and layer 0, starting at baseLevel.
    return {
        .sType = VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER,
        .pNext = nullptr,
        .srcAccessMask = old.m_access,
        .dstAccessMask = next.m_access,
        .oldLayout = old.m_layout,
        .newLayout = next.m_layout,
        .srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .image = image,
        .subresourceRange = {VK_IMAGE_ASPECT_COLOR_BIT, baseLevel, levelCount, 0, 1},
    };
}

void ImageLayoutState::Barrier(ImageLayoutKind from, ImageLayoutKind to, VkCommandBuffer commands, std::uint32_t baseLevel,
                               std::uint32_t levelCount)
{
    const VkImageMemoryBarrier barrier = LayoutBarrier(from, to, m_image, baseLevel, levelCount);
    // Stages come from the same rows; for example WritingTo to Sampled makes fragment-shader reads
    // wait on the transfer stage.
    vkCmdPipelineBarrier(commands, ImageLayoutTable(from).m_stage, ImageLayoutTable(to).m_stage, 0, 0, nullptr, 0, nullptr, 1, &barrier);
}

void ImageLayoutState::TransitionLevel(ImageLayoutKind target, VkCommandBuffer commands, std::uint32_t level)
{
    CheckLevel(level, m_kinds.size());
    Barrier(m_kinds[level], target, commands, level, 1);
    // Set after Barrier, so a kind outside the table, which throws in the look-up, leaves the
    // record as it was.
    m_kinds[level] = target;
}

void ImageLayoutState::TransitionAll(ImageLayoutKind target, VkCommandBuffer commands)
{
    // An image with zero levels throws here rather than recording a barrier.
    CheckLevel(0, m_kinds.size());
    // Every level's old layout is taken from level 0, and afterwards the record marks every level
    // as target.
    Barrier(m_kinds[0], target, commands, 0, GetLevelCount());
    m_kinds.assign(m_kinds.size(), target);
}
} // namespace Vulkan
