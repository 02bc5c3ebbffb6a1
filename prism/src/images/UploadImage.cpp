/*
 * Uploads a pixel array in three waited submissions. First level 0 is moved to WritingTo; then the
 * staging buffer is copied into it; then each further level is blitted from the one above and
 * every level ends Sampled. An array of the wrong size is first replaced by one of the image's
 * size.
 */
#include "images/UploadImage.h"

#include "Log.h"
#include "commands/TransientCommandBuffer.h"
#include "images/BufferImageCopy.h"
#include "images/StagingBytes.h"
#include "memory/MemoryBuffer.h"

#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <sstream>

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags stagingUsage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
constexpr VkMemoryPropertyFlags writtenByTheHost = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;

VkExtent2D LevelExtent(const ImageLayoutState& state, std::uint32_t level)
{
    // Example: a 100 × 50 image at level 6 gives 100 >> 6 = 1 and 50 >> 6 = 0, raised to 1, so 1 ×
    // 1.
    return {std::max(1u, state.GetWidth() >> level), std::max(1u, state.GetHeight() >> level)};
}

void AdaptSize(boost::intrusive_ptr<Tools::IPixelArray>& pixels, const ImageLayoutState& state)
{
    const Tools::PixelSize size = pixels->GetSize();
    if (size.m_x == state.GetWidth() && size.m_y == state.GetHeight())
    {
        return;
    }
    std::ostringstream handle;
    // The image handle is printed as a pointer only to name the image in the warning.
    handle << static_cast<const void*>(state.GetImage());
    Log().Warning("Image: " + handle.str() + " has different size than source image." + " Source will be copied or extended.");
    auto adapted = Vyko::Singleton<Tools::Content::STools>::Instance()->CreatePixelArray(
        {static_cast<int>(state.GetWidth()), static_cast<int>(state.GetHeight())}, {0, 0, 0, 0});
    adapted->DrawPixelArray(0, 0, pixels);
    pixels = adapted;
}
} // namespace

std::uint32_t BlitMipLevels(ImageLayoutState& state, std::uint32_t levelCount, VkCommandBuffer commands, std::uint32_t level)
{
    // Needs level ≥ 1 on entry, since each pass reads level − 1. If level is already at or past
    // levelCount, nothing is recorded and level comes back unchanged.
    for (; level < levelCount; ++level)
    {
        // Each source was the previous pass's target and still WritingTo, so it is switched to
        // ReadingFrom only now; the chain runs top to bottom.
        state.TransitionLevel(ImageLayoutKind::ReadingFrom, commands, level - 1);
        state.TransitionLevel(ImageLayoutKind::WritingTo, commands, level);
        const VkExtent2D source = LevelExtent(state, level - 1);
        const VkExtent2D target = LevelExtent(state, level);
        const VkImageBlit region{
            .srcSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, level - 1, 0, 1},
            .srcOffsets = {{0, 0, 0}, {static_cast<std::int32_t>(source.width), static_cast<std::int32_t>(source.height), 1}},
            .dstSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, level, 0, 1},
            .dstOffsets = {{0, 0, 0}, {static_cast<std::int32_t>(target.width), static_cast<std::int32_t>(target.height), 1}},
        };
        vkCmdBlitImage(commands, state.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, state.GetImage(),
                       VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region, VK_FILTER_LINEAR);
    }
    return level;
}

void UploadImage(boost::intrusive_ptr<Tools::IPixelArray>& pixels, ImageLayoutState& state,
                 const boost::intrusive_ptr<LogicalDevice>& device)
{
    {
        const auto prepare = BeginForImage(state.GetKind(0), device);
        // With more levels only level 0 is prepared; the blits switch the others to WritingTo one
        // by one.
        if (state.GetLevelCount() == 1)
        {
            state.TransitionAll(ImageLayoutKind::WritingTo, prepare->Get());
        }
        else
        {
            state.TransitionLevel(ImageLayoutKind::WritingTo, prepare->Get(), 0);
        }
        prepare->Finish();
    }

    // Done before the staging buffer is sized and filled, so the bytes written are the image's
    // width × height × 4, within StagingBytes.
    AdaptSize(pixels, state);

    const auto staging = device->GetAllocator().CreateBuffer(StagingBytes(*device, state), stagingUsage, writtenByTheHost);
    WriteBytes(*staging, pixels->Data(), pixels->GetByteSize(), 0);

    {
        const auto copy = BeginTransfer(device);
        const Tools::PixelSize size = pixels->GetSize();
        const VkBufferImageCopy region = Level0Region(size.m_x, size.m_y);
        vkCmdCopyBufferToImage(copy->Get(), staging->GetBuffer(), state.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
        copy->Finish();
    }

    {
        const auto finish = BeginForImage(ImageLayoutKind::Sampled, device);
        const std::uint32_t unwritten = BlitMipLevels(state, state.GetLevelCount(), finish->Get(), 1);
        // The last level written is still WritingTo; moving it to ReadingFrom puts every level in
        // the same kind before all go Sampled. With one level, unwritten is 1 and level 0 itself
        // is moved.
        state.TransitionLevel(ImageLayoutKind::ReadingFrom, finish->Get(), unwritten - 1);
        state.TransitionAll(ImageLayoutKind::Sampled, finish->Get());
        finish->Finish();
    }
}
} // namespace Vulkan
