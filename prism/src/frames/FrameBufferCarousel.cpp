/*
 * Builds one framebuffer per image set of a source for a given render pass and files each under
 * its frame key, so a frame finds its framebuffer by key.
 */
#include "frames/FrameBufferCarousel.h"

#include <common/ApplicationErrorException.h>

#include <string>

namespace Vulkan
{
FrameBufferCarousel::FrameBufferCarousel(const IImageSource& source, VkRenderPass renderPass,
                                         const boost::intrusive_ptr<LogicalDevice>& device)
{
    const VkExtent2D extent = source.GetExtent();
    for (const std::uint64_t frameKey : source.GetImageIds())
    {
        const ImageSet& set = source.GetImage(frameKey);
        // The order, colour view then depth view, must match the attachments of the render pass.
        const VkImageView attachments[] = {set.m_view, set.m_depthView};
        const VkFramebufferCreateInfo description{
            .sType = VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO,
            .pNext = nullptr,
            .flags = 0,
            .renderPass = renderPass,
            .attachmentCount = 2,
            .pAttachments = attachments,
            .width = extent.width,
            .height = extent.height,
            .layers = 1,
        };
        VkFramebuffer framebuffer = VK_NULL_HANDLE;
        if (vkCreateFramebuffer(device->GetDevice(), &description, nullptr, &framebuffer) != VK_SUCCESS)
        {
            // Framebuffers made for earlier keys are already in the map, so they are destroyed
            // with it as the constructor unwinds.
            throw Common::ApplicationErrorException("Failed to create framebuffer for frame pacer:" + std::to_string(frameKey) + ".");
        }
        m_framebuffers.emplace(frameKey, OwnedFramebuffer(device, framebuffer));
    }
}

VkFramebuffer FrameBufferCarousel::Get(std::uint64_t frameKey) const
{
    const auto found = m_framebuffers.find(frameKey);
    if (found == m_framebuffers.end())
    {
        // A key from another source, or one released since, ends up here.
        throw Common::ApplicationErrorException("Invalid ID for framebuffer " + std::to_string(frameKey));
    }
    return found->second.Get();
}
} // namespace Vulkan
