#pragma once
// One content kind's share of every frame: the kind's decorator and the renderables filed under
// the kind, drawn in the order they were added and found by name through an index. A renderable
// removed by name while its instances are still held waits, undrawn, in the retiring list until a
// purge finds it dead. Nothing leaves the context while a frame in flight may still read it: what
// is removed or purged waits among the finishing until the frame's pacer has seen it finish. The
// renderer keeps one per kind for its lifetime, in a map walked in draw order; offline frames
// borrow them. Reference counted; owns its renderables. Main thread only.
#include "decorators/ContextDecorator.h"
#include "device/LogicalDevice.h"
#include "pipeline/RenderPass.h"
#include "renderables/RenderableImpl.h"

#include "TransparentNameHash.h"
#include "renderables/CleanUpWatch.h"

#include <prism/RenderedContentKind.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vulkan
{
class ContentRenderingContext : public Vyko::Intrudable
{
public:
    using Renderables = std::vector<boost::intrusive_ptr<RenderableImpl>>;
    enum class Listing
    {
        Renderables,
        Retiring,
    };

    ContentRenderingContext(boost::intrusive_ptr<IContextDecorator> decorator, boost::intrusive_ptr<LogicalDevice> device);
    ~ContentRenderingContext() override;

    ContentRenderingContext(const ContentRenderingContext&) = delete;
    ContentRenderingContext& operator=(const ContentRenderingContext&) = delete;

    // The first listed renderable of that name (compared as bytes), or null; retiring ones are not
    // found.
    RenderableImpl* Find(const std::string& name) const;
    // Appended to the list.
    RenderableImpl* Add(boost::intrusive_ptr<RenderableImpl> renderable);
    // The first renderable of that name leaves the list: its dead content is cleaned up and it
    // stops being persistent; it finishes when that leaves it dead, else it retires.
    void Remove(const std::string& name);
    // Cleans up each renderable's dead content and lets the dead ones finish, keeping the others'
    // order. Only renderables that may have changed since their last purge are visited: the
    // others would come out as they went in.
    void Purge(Listing listing);
    // The frame that may have read the finishing renderables is done (or none is in flight):
    // they go.
    void ReleaseFinished() { m_finishing.clear(); }

    // The kind's drawing into a command buffer inside the render pass: the frame key's descriptor
    // set and pipeline (made on the key's first frame), its uniform block, then every listed
    // renderable. Nothing for an empty list or the Null kind.
    void Record(VkCommandBuffer commands, RenderPass& renderPass, std::uint64_t frameKey);
    // Before the frame key's frame is recorded: the texture, when the kind has one, is uploaded
    // again if its pixels changed.
    void RefreshTexture(std::uint64_t frameKey);
    // Forgets everything filed under a frame key whose image set is gone: the shader decorator,
    // the renderables' instance buffers and geometry marks.
    void ReleaseFrame(std::uint64_t frameKey);

    RenderedContentKind GetContentKind() const { return m_kind; }
    const boost::intrusive_ptr<IContextDecorator>& GetDecorator() const { return m_decorator; }
    const Renderables& GetRenderables() const { return m_renderables; }
    const Renderables& GetRetiring() const { return m_retiring; }
    const Renderables& GetFinishing() const { return m_finishing; }

private:
    // The first listed renderable of a name and how many are listed under it.
    struct Named
    {
        RenderableImpl* m_first;
        std::size_t m_count;
    };

    // The renderable is out of the list; the index follows.
    void Unindex(const RenderableImpl& renderable);
    // Out of every list for good: it leaves its watch and waits for the frame in flight.
    void Finish(boost::intrusive_ptr<RenderableImpl> renderable);

    boost::intrusive_ptr<LogicalDevice> m_device;
    boost::intrusive_ptr<IContextDecorator> m_decorator;
    RenderedContentKind m_kind;
    CleanUpWatch m_renderablesWatch;
    CleanUpWatch m_retiringWatch;
    // Declared after the decorator and the watches, so the lists go first.
    Renderables m_renderables;
    // The index's entries and names lie together, apart from the renderables: a look-up then
    // touches memory of its own rather than the renderables' (thousands of them, far apart).
    std::pmr::unsynchronized_pool_resource m_nameMemory;
    std::pmr::unordered_map<std::pmr::string, Named, TransparentNameHash, std::equal_to<>> m_named{&m_nameMemory};
    Renderables m_retiring;
    Renderables m_finishing;
};

// The renderer's contexts by kind, walked in draw order.
using ContentRenderingContexts = std::map<RenderedContentKind, boost::intrusive_ptr<ContentRenderingContext>, DrawOrder>;

// ReleaseFinished on every context, once no frame that could read their content is in flight.
inline void ReleaseFinished(const ContentRenderingContexts& contexts)
{
    for (const auto& [kind, context] : contexts)
    {
        context->ReleaseFinished();
    }
}

boost::intrusive_ptr<ContentRenderingContext> MakeContentRenderingContext(boost::intrusive_ptr<IContextDecorator> decorator,
                                                                          boost::intrusive_ptr<LogicalDevice> device);
} // namespace Vulkan
