#include "contexts/ContentRenderingContext.h"

#include "shading/ShaderDecorator.h"

#include <algorithm>

namespace Vulkan
{
namespace
{
// In list order on the calling thread, like all work the renderer waits for: the first match is
// the one wanted, and nothing else touches the list meanwhile.
ContentRenderingContext::Renderables::const_iterator FindNamed(const ContentRenderingContext::Renderables& renderables,
                                                               const std::string& name)
{
    return std::find_if(renderables.begin(), renderables.end(), [&](const auto& renderable) { return renderable->GetName() == name; });
}
} // namespace

ContentRenderingContext::ContentRenderingContext(boost::intrusive_ptr<IContextDecorator> decorator,
                                                 boost::intrusive_ptr<LogicalDevice> device)
    : m_device(std::move(device)), m_decorator(std::move(decorator)), m_kind(m_decorator->GetContentKind())
{
}

RenderableImpl* ContentRenderingContext::Find(const std::string& name) const
{
    const auto found = FindNamed(m_renderables, name);
    return found == m_renderables.end() ? nullptr : found->get();
}

RenderableImpl* ContentRenderingContext::Add(boost::intrusive_ptr<RenderableImpl> renderable)
{
    return m_renderables.emplace_back(std::move(renderable)).get();
}

void ContentRenderingContext::Remove(const std::string& name)
{
    const auto found = FindNamed(m_renderables, name);
    if (found == m_renderables.end())
    {
        return;
    }
    const boost::intrusive_ptr<RenderableImpl> removed = *found;
    m_renderables.erase(found);
    removed->CleanUpDeadContent();
    removed->SetPersistent(false);
    if (!removed->IsDead())
    {
        m_retiring.push_back(removed);
    }
}

void ContentRenderingContext::Purge(Listing listing)
{
    Renderables& renderables = listing == Listing::Renderables ? m_renderables : m_retiring;
    Renderables alive;
    for (auto& renderable : renderables)
    {
        renderable->CleanUpDeadContent();
        if (!renderable->IsDead())
        {
            alive.push_back(std::move(renderable));
        }
    }
    // The dead ones go with the old list.
    renderables = std::move(alive);
}

void ContentRenderingContext::Record(VkCommandBuffer commands, RenderPass& renderPass, std::uint64_t frameKey)
{
    if (m_renderables.empty() || m_kind == RenderedContentKind::Null)
    {
        return;
    }
    IShaderDecorator& shaderDecorator = *m_decorator->GetShaderDecorator(frameKey);
    const VkDescriptorSet set = shaderDecorator.GetDescriptorSet(true);
    vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, shaderDecorator.GetPipelineLayout(), 0, 1, &set, 0, nullptr);
    VkPipeline pipeline = renderPass.FindPipeline(m_kind, frameKey);
    if (pipeline == VK_NULL_HANDLE)
    {
        renderPass.AddPipeline(m_decorator, frameKey);
        pipeline = renderPass.FindPipeline(m_kind, frameKey);
    }
    vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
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
    m_decorator->ReleaseFrame(frameKey);
    for (const Renderables* renderables : {&m_renderables, &m_retiring})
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
