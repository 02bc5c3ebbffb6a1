#include "images/ReadImage.h"

#include "Log.h"
#include "commands/TransientCommandBuffer.h"
#include "images/BufferImageCopy.h"
#include "images/StagingBytes.h"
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

// Four pixels held as 32-bit words.
void MakeOpaque(std::uint32_t* four)
{
    four[0] |= alphaBits;
    four[1] |= alphaBits;
    four[2] |= alphaBits;
    four[3] |= alphaBits;
}

void WarnUndefinedContent(VkImage image)
{
    std::ostringstream handle;
    handle << static_cast<const void*>(image);
    Log().Warning("Image: " + handle.str() + " is being read while being " + " in an 'Undifferentiated' layout. Image will remain in " +
                  " 'ReadingFrom' layout after read operation");
}

void RecordCopy(const ImageLayoutState& state, const MemoryBuffer& staging, VkCommandBuffer commands)
{
    const VkBufferImageCopy region = Level0Region(state.GetWidth(), state.GetHeight());
    vkCmdCopyImageToBuffer(commands, state.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, staging.GetBuffer(), 1, &region);
}

// The copy's writes made visible to the host before the mapping is read: waiting for the queue
// alone does not make them so.
void RecordHostReadBarrier(const MemoryBuffer& staging, VkCommandBuffer commands)
{
    const VkBufferMemoryBarrier barrier{
        .sType = VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER,
        .pNext = nullptr,
        .srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT,
        .dstAccessMask = VK_ACCESS_HOST_READ_BIT,
        .srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED,
        .buffer = staging.GetBuffer(),
        .offset = 0,
        .size = VK_WHOLE_SIZE,
    };
    vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 0, nullptr, 1, &barrier, 0, nullptr);
}
} // namespace

void CopyOpaque(const void* copied, Tools::IPixelArray& pixels)
{
    const auto* from = static_cast<const std::byte*>(copied);
    auto* to = reinterpret_cast<std::byte*>(pixels.Data());
    const std::uint64_t bytes = pixels.GetByteSize();
    // Sixteen pixels at a time through a local block, which the compiler turns into wide loads,
    // ORs and stores: as fast as a plain copy. (Smaller steps store so soon after loading nearby
    // addresses that the copy runs at half that speed for some placements of the two buffers.)
    constexpr std::uint64_t block = 16 * sizeof(std::uint32_t);
    std::uint64_t at = 0;
    for (; at + block <= bytes; at += block)
    {
        std::uint32_t sixteen[16];
        std::memcpy(sixteen, from + at, block);
        MakeOpaque(sixteen);
        MakeOpaque(sixteen + 4);
        MakeOpaque(sixteen + 8);
        MakeOpaque(sixteen + 12);
        std::memcpy(to + at, sixteen, block);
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
    const auto staging = device->GetAllocator().CreateBuffer(StagingBytes(*device, state), stagingUsage, readByTheHost);
    const ImageLayoutKind after = afterRead == ImageLayoutKind::Unchanged ? before : afterRead;
    // Every step on one family, so one buffer and one wait serve them all: each wait costs about
    // as much as the copy itself.
    const auto work = BeginForImage(before, device);
    if (before != ImageLayoutKind::ReadingFrom)
    {
        state.TransitionLevel(ImageLayoutKind::ReadingFrom, work->Get(), 0);
    }
    RecordCopy(state, *staging, work->Get());
    RecordHostReadBarrier(*staging, work->Get());
    // Undefined content stays where the copy left it; and a level already there needs no barrier.
    if (after != ImageLayoutKind::Undifferentiated && after != ImageLayoutKind::ReadingFrom)
    {
        state.TransitionLevel(after, work->Get(), 0);
    }
    work->Finish();
    CopyOpaque(device->GetAllocator().GetMemory().Map(staging->GetAllocation()), *pixels);
    return pixels;
}
} // namespace Vulkan
