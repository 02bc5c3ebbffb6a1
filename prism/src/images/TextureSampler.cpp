/*
 * Creates a Vulkan sampler with repeat addressing and linear blending between mip levels, and
 * hands it to a TextureSampler, whose destructor destroys it.
 */
#include "images/TextureSampler.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
boost::intrusive_ptr<TextureSampler> MakeTextureSampler(boost::intrusive_ptr<LogicalDevice> device, std::uint32_t levelCount,
                                                        std::uint32_t filterCode)
{
    // Example: code 1 gives NEAREST for both magnification and minification; 0 or 2 gives LINEAR.
    const VkFilter filter = filterCode == 1 ? VK_FILTER_NEAREST : VK_FILTER_LINEAR;
    // Mip blending stays linear whatever the filter code. Anisotropy is off, so no device feature
    // is needed for it. maxLod is the level count, one past the last level index (9 for 9 levels),
    // which leaves the last level reachable.
    const VkSamplerCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .magFilter = filter,
        .minFilter = filter,
        .mipmapMode = VK_SAMPLER_MIPMAP_MODE_LINEAR,
        .addressModeU = VK_SAMPLER_ADDRESS_MODE_REPEAT,
        .addressModeV = VK_SAMPLER_ADDRESS_MODE_REPEAT,
        .addressModeW = VK_SAMPLER_ADDRESS_MODE_REPEAT,
        .mipLodBias = 0.0f,
        .anisotropyEnable = VK_FALSE,
        .maxAnisotropy = 1.0f,
        .compareEnable = VK_FALSE,
        .compareOp = VK_COMPARE_OP_ALWAYS,
        .minLod = 0.0f,
        .maxLod = static_cast<float>(levelCount),
        // Never sampled: every address mode repeats.
        .borderColor = VK_BORDER_COLOR_INT_OPAQUE_BLACK,
        .unnormalizedCoordinates = VK_FALSE,
    };
    VkSampler sampler = VK_NULL_HANDLE;
    if (vkCreateSampler(device->GetDevice(), &description, nullptr, &sampler) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create a sampler!");
    }
    return new TextureSampler(std::move(device), sampler);
}
} // namespace Vulkan
