/*
 * Builds 2-D views of layer 0 with identity swizzle, starting at mip level 0, and throws the
 * caller's message on failure. Target views pass their own text, so a failed target view reads as
 * a swap-chain failure.
 */
#include "images/ImageView.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
VkImageView CreateImageView(VkDevice device, VkImage image, VkFormat format, VkImageAspectFlags aspect, std::uint32_t levelCount,
                            const char* failure)
{
    const VkImageViewCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .image = image,
        .viewType = VK_IMAGE_VIEW_TYPE_2D,
        .format = format,
        .components = {VK_COMPONENT_SWIZZLE_IDENTITY, VK_COMPONENT_SWIZZLE_IDENTITY, VK_COMPONENT_SWIZZLE_IDENTITY,
                       VK_COMPONENT_SWIZZLE_IDENTITY},
        .subresourceRange = {aspect, 0, levelCount, 0, 1},
    };
    VkImageView view = VK_NULL_HANDLE;
    // Any result other than VK_SUCCESS throws, so a caller never receives a null view.
    if (vkCreateImageView(device, &description, nullptr, &view) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(failure);
    }
    return view;
}

VkImageView CreateTargetView(VkDevice device, VkImage image, VkFormat format)
{
    // One colour level only.
    return CreateImageView(device, image, format, VK_IMAGE_ASPECT_COLOR_BIT, 1, "Failed to create swap chain!");
}
} // namespace Vulkan
