/*
 * Holds the renderables of one content kind and records their draws. Renderables sit in a live
 * list indexed by name, a retiring list for removed ones still holding content, and a finishing
 * list for dead ones. Two cleanup watches report which live or retiring renderables to check, and
 * Purge moves those found dead to finishing. Record binds the decorator's descriptor set and
 * pipeline, making the pipeline on first use, then draws every live renderable. ReleaseFrame
 * passes a frame's release to the decorator and to all three lists.
 */
#include "contexts/ContentRenderingContext.h"

#include "shading/ShaderDecorator.h"

#include <algorithm>
#include <unordered_set>

namespace Vulkan
{
ContentRenderingContext::ContentRenderingContext(boost::intrusive_ptr<IContextDecorator> decorator,
                                                 boost::intrusive_ptr<LogicalDevice> device)
    : m_device(std::move(device)), m_decorator(std::move(decorator)), m_kind(m_decorator->GetContentKind())
{
}

ContentRenderingContext::~ContentRenderingContext()
{
    // A renderable held elsewhere too must not go on reporting to the watches.
    for (const Renderables* renderables : {&m_renderables, &m_retiring})
    {
        for (const auto& renderable : *renderables)
        {
            renderable->WatchedBy(nullptr);
        }
    }
}

RenderableImpl* ContentRenderingContext::Find(const std::string& name) const
{
    // Searched with a string_view, so no key string is built for the lookup.
    const auto found = m_named.find(std::string_view(name));
    // m_first is the earliest renderable of that name still in the live list.
    return found == m_named.end() ? nullptr : found->second.m_first;
}

RenderableImpl* ContentRenderingContext::Add(boost::intrusive_ptr<RenderableImpl> renderable)
{
    // The raw pointer stays valid while the list holds the owning pointer, even when the vector
    // reallocates.
    RenderableImpl* added = m_renderables.emplace_back(std::move(renderable)).get();
    // A later one of a name already listed is found only once those before it are gone.
    ++m_named.try_emplace(std::pmr::string(added->GetName(), &m_nameMemory), Named{added, 0}).first->second.m_count;
    // Registers with the live list's watch, the one Purge(Listing::Renderables) takes from.
    added->WatchedBy(&m_renderablesWatch);
    return added;
}

void ContentRenderingContext::Unindex(const RenderableImpl& renderable)
{
    // The name must be indexed, and the renderable must already be out of m_renderables, or the
    // scan below could find it again. With a count of 1 the entry is erased.
    const auto named = m_named.find(std::string_view(renderable.GetName()));
    if (--named->second.m_count == 0)
    {
        m_named.erase(named);
    }
    else if (named->second.m_first == &renderable)
    {
        // Only where names repeat, which the renderer never makes: a scan for the next.
        named->second.m_first =
            std::find_if(m_renderables.begin(), m_renderables.end(), [&](const auto& listed) { return std::string_view(listed->GetName()) == named->first; })
                ->get();
    }
}

void ContentRenderingContext::Finish(boost::intrusive_ptr<RenderableImpl> renderable)
{
    // Detached from any watch first, so no report arrives while it only waits in the finishing
    // list.
    renderable->WatchedBy(nullptr);
    m_finishing.push_back(std::move(renderable));
}

void ContentRenderingContext::Remove(const std::string& name)
{
    // Only the first renderable of the name is removed; a repeat stays listed and becomes the one
    // Find returns.
    RenderableImpl* const first = Find(name);
    if (first == nullptr)
    {
        return;
    }
    const auto found = std::find_if(m_renderables.begin(), m_renderables.end(), [&](const auto& listed) { return listed.get() == first; });
    // Moved out before the erase so the renderable survives while it is unindexed and cleaned up.
    boost::intrusive_ptr<RenderableImpl> removed = std::move(*found);
    m_renderables.erase(found);
    Unindex(*removed);
    // Taken off the live watch before cleanup so it is not reported there again.
    removed->WatchedBy(nullptr);
    removed->CleanUpDeadContent();
    removed->SetPersistent(false);
    // Dead after cleanup goes straight to finishing; otherwise it waits in the retiring list under
    // the retiring watch.
    if (removed->IsDead())
    {
        Finish(std::move(removed));
        return;
    }
    removed->WatchedBy(&m_retiringWatch);
    m_retiring.push_back(std::move(removed));
}

void ContentRenderingContext::Purge(Listing listing)
{
    const bool listed = listing == Listing::Renderables;
    CleanUpWatch& watch = listed ? m_renderablesWatch : m_retiringWatch;
    std::unordered_set<const RenderableImpl*> dead;
    // TakeAll empties the watch; only renderables still alive that hold transient pools are
    // entered again, so the next purge visits them too.
    for (RenderableImpl* visited : watch.TakeAll())
    {
        visited->CleanUpDeadContent();
        if (visited->IsDead())
        {
            dead.insert(visited);
        }
        else if (visited->HasTransientsPools())
        {
            watch.Enter(*visited);
        }
    }
    if (dead.empty())
    {
        return;
    }
    Renderables& renderables = listed ? m_renderables : m_retiring;
    Renderables alive;
    // Reserved for the survivors, the list's size less the dead found in it.
    alive.reserve(renderables.size() - dead.size());
    for (auto& renderable : renderables)
    {
        (dead.contains(renderable.get()) ? m_finishing : alive).push_back(std::move(renderable));
    }
    renderables = std::move(alive);
    // The dead were appended last, so the final dead.size() entries of m_finishing are the ones
    // moved here: with 5 already finishing and 2 dead, the two after the first five.
    for (auto finished = m_finishing.end() - static_cast<std::ptrdiff_t>(dead.size()); finished != m_finishing.end(); ++finished)
    {
        if (listed)
        {
            // Only live-list entries are in the name index; retiring ones were unindexed by
            // Remove.
            Unindex(**finished);
        }
        (*finished)->WatchedBy(nullptr);
    }
}

void ContentRenderingContext::Record(VkCommandBuffer commands, RenderPass& renderPass, std::uint64_t frameKey)
{
    // Nothing is bound when there is nothing to draw or the kind is Null.
    if (m_renderables.empty() || m_kind == RenderedContentKind::Null)
    {
        return;
    }
    IShaderDecorator& shaderDecorator = *m_decorator->GetShaderDecorator(frameKey);
    const VkDescriptorSet set = shaderDecorator.GetDescriptorSet(true);
    vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, shaderDecorator.GetPipelineLayout(), 0, 1, &set, 0, nullptr);
    // Pipelines are made lazily per kind and frame key; the second lookup returns the one
    // AddPipeline just built.
    VkPipeline pipeline = renderPass.FindPipeline(m_kind, frameKey);
    if (pipeline == VK_NULL_HANDLE)
    {
        renderPass.AddPipeline(m_decorator, frameKey);
        pipeline = renderPass.FindPipeline(m_kind, frameKey);
    }
    vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
    // Every pipeline takes its line width at draw time, and one that draws lines needs it set
    // whatever its meshes hold (a mesh of triangles under a line kind sets none); line meshes set
    // their own.
    vkCmdSetLineWidth(commands, 1.0f);
    // Uniforms are updated after binding and before this frame key's draws.
    m_decorator->UpdateUniforms(frameKey);
    for (const auto& renderable : m_renderables)
    {
        renderable->Draw(commands, frameKey);
    }
}

void ContentRenderingContext::RefreshTexture(std::uint64_t frameKey)
{
    m_decorator->GetShaderDecorator(frameKey)->RefreshTexture();
}

void ContentRenderingContext::ReleaseFrame(std::uint64_t frameKey)
{
    // All three lists release too, since a renderable moved to retiring or finishing may still
    // hold resources for that frame.
    m_decorator->ReleaseFrame(frameKey);
    for (const Renderables* renderables : {&m_renderables, &m_retiring, &m_finishing})
    {
        for (const auto& renderable : *renderables)
        {
            renderable->ReleaseFrame(frameKey);
        }
    }
}

boost::intrusive_ptr<ContentRenderingContext> MakeContentRenderingContext(boost::intrusive_ptr<IContextDecorator> decorator,
                                                                          boost::intrusive_ptr<LogicalDevice> device)
{
    return new ContentRenderingContext(std::move(decorator), std::move(device));
}
} // namespace Vulkan
