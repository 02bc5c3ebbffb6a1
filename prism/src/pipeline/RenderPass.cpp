/*
 * Begin records the per-frame state and the start of the pass into a command buffer. The pipeline
 * map is filled on demand by callers who pair FindPipeline with AddPipeline, and ReleaseFrame
 * prunes it by frame key. MakeRenderPass builds the Vulkan pass that the object wraps.
 */
#include "pipeline/RenderPass.h"

#include "decorators/ContextDecorator.h"
#include "images/DepthFormat.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
void RenderPass::Begin(VkCommandBuffer commands, VkFramebuffer framebuffer, std::uint32_t width, std::uint32_t height)
{
    // The area starts at the origin and covers width by height. It serves as both the scissor and
    // the render area.
    const VkRect2D area{{0, 0}, {width, height}};
    // The entries follow the attachment indices: entry 0 is for colour and entry 1 for depth. An
    // entry is only read for an attachment whose load op is clear, which the colour description
    // passed in decides.
    const VkClearValue clearValues[2] = {
        {.color = {.float32 = {0.4f, 0.2f, 0.2f, 1.0f}}},
        {.depthStencil = {.depth = 1.0f, .stencil = 0}},
    };
    // Pipelines made in this pass take viewport and scissor as dynamic state. Setting them here,
    // before the pass begins, still applies to every draw recorded after it in this command
    // buffer.
    const VkViewport viewport{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 1.0f};
    vkCmdSetViewport(commands, 0, 1, &viewport);
    vkCmdSetScissor(commands, 0, 1, &area);
    const VkRenderPassBeginInfo begin{
        .sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO,
        .pNext = nullptr,
        .renderPass = m_pass.Get(),
        .framebuffer = framebuffer,
        .renderArea = area,
        .clearValueCount = 2,
        .pClearValues = clearValues,
    };
    // With inline contents, draws are recorded straight into this command buffer rather than into
    // secondary ones.
    vkCmdBeginRenderPass(commands, &begin, VK_SUBPASS_CONTENTS_INLINE);
}

VkPipeline RenderPass::FindPipeline(RenderedContentKind kind, std::uint64_t frameKey) const
{
    // Keys order first by frame key and then by the draw order of the kind, so all of one frame
    // key's pipelines sit next to each other.
    const auto found = m_pipelines.find({frameKey, kind});
    return found == m_pipelines.end() ? VK_NULL_HANDLE : found->second->Get();
}

void RenderPass::AddPipeline(const boost::intrusive_ptr<IContextDecorator>& decorator, std::uint64_t frameKey)
{
    // The pipeline is built against this object's own VkRenderPass and device.
    auto pipeline = MakeRenderPipeline(*decorator, frameKey, m_pass.GetDevice(), m_pass.Get());
    // emplace keeps an entry that is already filed under the key. A second call for the same key
    // builds a pipeline and then drops it.
    m_pipelines.emplace(PipelineKey{frameKey, decorator->GetContentKind()}, std::move(pipeline));
}

void RenderPass::ReleaseFrame(std::uint64_t frameKey)
{
    // This scans every entry. Each erased entry drops one reference to its RenderPipeline.
    std::erase_if(m_pipelines, [frameKey](const auto& entry) { return entry.first.m_frameKey == frameKey; });
}

boost::intrusive_ptr<RenderPass> MakeRenderPass(const boost::intrusive_ptr<LogicalDevice>& device, const VkAttachmentDescription& color)
{
    // This throws before any Vulkan object is created when no depth format is found.
    const DepthFormat depthFormat = FindDepthFormat();
    // The depth-only layout would need a device feature the API-1.0 device does not enable, and
    // the subpass refers to the attachment in this layout anyway.
    const VkAttachmentDescription attachments[2] = {
        color,
        {
            .flags = 0,
            .format = depthFormat.m_format,
            .samples = VK_SAMPLE_COUNT_1_BIT,
            .loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR,
            .storeOp = VK_ATTACHMENT_STORE_OP_STORE,
            .stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE,
            .stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE,
            .initialLayout = VK_IMAGE_LAYOUT_UNDEFINED,
            .finalLayout = VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL,
        },
    };
    // Indices 0 and 1 point into attachments above. These layouts are what the subpass works in,
    // and the pass moves each attachment into them from its initialLayout.
    const VkAttachmentReference colorReference{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
    const VkAttachmentReference depthReference{1, VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL};
    const VkSubpassDescription subpass{
        .flags = 0,
        .pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS,
        .inputAttachmentCount = 0,
        .pInputAttachments = nullptr,
        .colorAttachmentCount = 1,
        .pColorAttachments = &colorReference,
        .pResolveAttachments = nullptr,
        .pDepthStencilAttachment = &depthReference,
        .preserveAttachmentCount = 0,
        .pPreserveAttachments = nullptr,
    };
    // The dependency makes this subpass's colour and depth writes wait until earlier commands at
    // the colour-output and early-fragment-test stages are done.
    constexpr VkPipelineStageFlags stages = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT | VK_PIPELINE_STAGE_EARLY_FRAGMENT_TESTS_BIT;
    const VkSubpassDependency dependency{
        .srcSubpass = VK_SUBPASS_EXTERNAL,
        .dstSubpass = 0,
        .srcStageMask = stages,
        .dstStageMask = stages,
        .srcAccessMask = 0,
        .dstAccessMask = VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT | VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_WRITE_BIT,
        .dependencyFlags = 0,
    };
    const VkRenderPassCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .attachmentCount = 2,
        .pAttachments = attachments,
        .subpassCount = 1,
        .pSubpasses = &subpass,
        .dependencyCount = 1,
        .pDependencies = &dependency,
    };
    VkRenderPass pass = VK_NULL_HANDLE;
    // On failure pass is still null, so there is nothing to destroy before throwing.
    if (vkCreateRenderPass(device->GetDevice(), &description, nullptr, &pass) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create render pass!");
    }
    // The handle is wrapped together with the device reference at once, so it is not left raw
    // after creation.
    return new RenderPass(OwnedRenderPass(device, pass));
}
} // namespace Vulkan
