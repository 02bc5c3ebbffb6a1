#include "images/ReadImage.h"

#include "Log.h"
#include "commands/TransientCommandBuffer.h"
#include "memory/MemoryBuffer.h"

#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags stagingUsage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
constexpr VkMemoryPropertyFlags readByTheHost = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
// The fourth byte of an RGBA pixel read as one 32-bit word.
constexpr std::uint32_t alphaBits = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

void WarnUndefinedContent(VkImage image)
{
    std::ostringstream handle;
    handle << static_cast<const void*>(image);
    Log().Warning("Image: " + handle.str() + " is being read while being " + " in an 'Undifferentiated' layout. Image will remain in " +
                  " 'ReadingFrom' layout after read operation");
}

void CopyLevel0(const ImageLayoutState& state, const MemoryBuffer& staging, const boost::intrusive_ptr<LogicalDevice>& device)
{
    const auto copy = MakeTransferCommandBuffer(device)->Begin(device->GetTransferQueue());
    const VkBufferImageCopy region{
        .bufferOffset = 0,
        .bufferRowLength = 0,
        .bufferImageHeight = 0,
        .imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1},
        .imageOffset = {0, 0, 0},
        .imageExtent = {state.GetWidth(), state.GetHeight(), 1},
    };
    vkCmdCopyImageToBuffer(copy->Get(), state.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, staging.GetBuffer(), 1, &region);
}
} // namespace

void CopyOpaque(const void* copied, Tools::IPixelArray& pixels)
{
    const auto* from = static_cast<const std::byte*>(copied);
    auto* to = reinterpret_cast<std::byte*>(pixels.Data());
    const std::uint64_t bytes = pixels.GetByteSize();
    // Four pixels at a time through a local block: the compiler makes one wide load, one OR and
    // one wide store of each, as fast as a plain copy.
    constexpr std::uint64_t block = 4 * sizeof(std::uint32_t);
    std::uint64_t at = 0;
    for (; at + block <= bytes; at += block)
    {
        std::uint32_t four[4];
        std::memcpy(four, from + at, block);
        four[0] |= alphaBits;
        four[1] |= alphaBits;
        four[2] |= alphaBits;
        four[3] |= alphaBits;
        std::memcpy(to + at, four, block);
    }
    for (; at < bytes; at += sizeof(std::uint32_t))
    {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from + at, sizeof(pixel));
        pixel |= alphaBits;
        std::memcpy(to + at, &pixel, sizeof(pixel));
    }
}

boost::intrusive_ptr<Tools::IPixelArray> ReadImage(ImageLayoutState& state, const boost::intrusive_ptr<LogicalDevice>& device,
                                                   ImageLayoutKind afterRead)
{
    const ImageLayoutKind before = state.GetKind(0);
    if (before == ImageLayoutKind::Undifferentiated)
    {
        WarnUndefinedContent(state.GetImage());
    }

    auto pixels = Vyko::Singleton<Tools::Content::STools>::Instance()->CreatePixelArray(
        {static_cast<int>(state.GetWidth()), static_cast<int>(state.GetHeight())}, {0, 0, 0, 0});
    {
        VkMemoryRequirements requirements{};
        vkGetImageMemoryRequirements(device->GetDevice(), state.GetImage(), &requirements);
        const auto staging = device->GetAllocator().CreateBuffer(requirements.size, stagingUsage, readByTheHost);
        if (before != ImageLayoutKind::ReadingFrom)
        {
            const auto prepare = BeginForImage(before, device);
            state.TransitionLevel(ImageLayoutKind::ReadingFrom, prepare->Get(), 0);
        }
        CopyLevel0(state, *staging, device);
        CopyOpaque(device->GetAllocator().GetMemory().Map(staging->GetAllocation()), *pixels);
    }

    const ImageLayoutKind after = afterRead == ImageLayoutKind::Unchanged ? before : afterRead;
    // Undefined content stays where the copy left it; and a level already there needs no barrier.
    if (after != ImageLayoutKind::Undifferentiated && after != ImageLayoutKind::ReadingFrom)
    {
        const auto finish = MakeGraphicsCommandBuffer(device)->Begin(device->GetGraphicsQueue());
        state.TransitionLevel(after, finish->Get(), 0);
    }
    return pixels;
}
} // namespace Vulkan
