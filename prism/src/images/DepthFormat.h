#pragma once
// The depth format of the render pass and of every depth image: the first candidate the selected
// GPU can attach as depth-stencil in optimal tiling.
#include <vulkan/vulkan.h>

#include <array>

namespace Vulkan
{
struct DepthFormat
{
    VkFormat m_format;
    VkImageAspectFlags m_aspect;
};

constexpr std::array<DepthFormat, 3> DepthFormatCandidates{{
    {VK_FORMAT_D32_SFLOAT_S8_UINT, VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT},
    {VK_FORMAT_D24_UNORM_S8_UINT, VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT},
    {VK_FORMAT_D32_SFLOAT, VK_IMAGE_ASPECT_DEPTH_BIT},
}};

// Throws "Failed to find compatible format!", or Vyko::MissingInstance when no GPU is selected.
DepthFormat FindDepthFormat();
} // namespace Vulkan
