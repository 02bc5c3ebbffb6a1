#pragma once
// The render pass every frame is drawn in (one colour attachment as the caller describes it, one
// depth attachment, one subpass) and the pipelines made in it: one per content kind and frame key,
// made on first use and kept until the pass goes. The renderer holds one for the window, each
// offline frame one of its own. Reference counted; holds the logical device. Main thread only.
#include "device/DeviceHandle.h"
#include "pipeline/RenderPipeline.h"

#include <prism/RenderedContentKind.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace Vulkan
{
class IContextDecorator;

class RenderPass : public Vyko::Intrudable
{
public:
    explicit RenderPass(OwnedRenderPass pass) : m_pass(std::move(pass)) {}

    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    VkRenderPass Get() const { return m_pass.Get(); }

    // Records the viewport (not flipped) and scissor of the whole target, then the pass's start:
    // colour cleared to (0.4, 0.2, 0.2, 1), depth to 1, stencil to 0, contents inline. The caller
    // ends the pass.
    void Begin(VkCommandBuffer commands, VkFramebuffer framebuffer, std::uint32_t width, std::uint32_t height);

    // Null when none is filed for the kind and frame key.
    VkPipeline FindPipeline(RenderedContentKind kind, std::uint64_t frameKey) const;
    // Makes the pipeline of the decorator's kind for the frame key and files it. Only for a key
    // FindPipeline found nothing for.
    void AddPipeline(const boost::intrusive_ptr<IContextDecorator>& decorator, std::uint64_t frameKey);
    // The frame key's image set is gone, so its pipelines go (this pass lives on).
    void ReleaseFrame(std::uint64_t frameKey);
    std::size_t PipelineCount() const { return m_pipelines.size(); }

private:
    struct PipelineKey
    {
        std::uint64_t m_frameKey;
        RenderedContentKind m_kind;
    };
    // By frame key, then by draw rank.
    struct KeyOrder
    {
        bool operator()(const PipelineKey& left, const PipelineKey& right) const
        {
            if (left.m_frameKey != right.m_frameKey)
            {
                return left.m_frameKey < right.m_frameKey;
            }
            return DrawOrder{}(left.m_kind, right.m_kind);
        }
    };

    OwnedRenderPass m_pass;
    // Declared after the pass, so the pipelines go first.
    std::map<PipelineKey, boost::intrusive_ptr<RenderPipeline>, KeyOrder> m_pipelines;
};

// Attachment 0 is the caller's colour description; attachment 1 is depth in the selected GPU's
// depth format, cleared and kept, ending in depth-stencil-attachment-optimal. Throws
// "Failed to find compatible format!", "Failed to create render pass!", and Vyko::MissingInstance
// when no GPU is selected.
boost::intrusive_ptr<RenderPass> MakeRenderPass(const boost::intrusive_ptr<LogicalDevice>& device, const VkAttachmentDescription& color);
} // namespace Vulkan
