#pragma once
// The layout record of one image the engine makes: the current kind of each mip level. Every
// layout change of the image goes through it, so it always tells the layout the GPU will find.
// Main thread only.
#include "images/ImageLayoutKind.h"

#include <vulkan/vulkan.h>

#include <cstdint>
#include <vector>

namespace Vulkan
{
// The barrier of one layout change of colour levels, from the layout kinds' table. No ownership
// changes hands: all work on the engine's images runs on one queue family.
VkImageMemoryBarrier LayoutBarrier(ImageLayoutKind from, ImageLayoutKind to, VkImage image, std::uint32_t baseLevel,
                                   std::uint32_t levelCount);

class ImageLayoutState
{
public:
    // Every level starts Undifferentiated.
    ImageLayoutState(VkImage image, std::uint32_t levelCount, std::uint32_t width, std::uint32_t height)
        : m_kinds(levelCount, ImageLayoutKind::Undifferentiated), m_image(image), m_width(width), m_height(height)
    {
    }

    // Records one barrier for one colour level. Throws std::out_of_range "invalid vector subscript"
    // for a level the image does not have.
    void TransitionLevel(ImageLayoutKind target, VkCommandBuffer commands, std::uint32_t level);
    // One barrier for every level, from the kind of level 0.
    void TransitionAll(ImageLayoutKind target, VkCommandBuffer commands);

    // Throws std::out_of_range "invalid vector subscript" for a level the image does not have.
    ImageLayoutKind GetKind(std::uint32_t level) const;
    std::uint32_t GetLevelCount() const { return static_cast<std::uint32_t>(m_kinds.size()); }
    VkImage GetImage() const { return m_image; }
    std::uint32_t GetWidth() const { return m_width; }
    std::uint32_t GetHeight() const { return m_height; }

private:
    void Barrier(ImageLayoutKind from, ImageLayoutKind to, VkCommandBuffer commands, std::uint32_t baseLevel, std::uint32_t levelCount);

    std::vector<ImageLayoutKind> m_kinds;
    VkImage m_image;
    std::uint32_t m_width;
    std::uint32_t m_height;
};
} // namespace Vulkan
