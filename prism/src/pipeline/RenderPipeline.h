#pragma once
// The graphics pipeline of one content kind for one frame key, made from the kind's decorator on
// first use and never rebuilt. It holds its two shader modules for as long as it lives.
// Reference counted; main thread only.
#include "device/DeviceHandle.h"
#include "pipeline/ShaderModule.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <vector>

namespace Vulkan
{
class IContextDecorator;

class RenderPipeline : public Vyko::Intrudable
{
public:
    RenderPipeline(OwnedPipeline pipeline, std::vector<boost::intrusive_ptr<ShaderModule>> modules)
        : m_pipeline(std::move(pipeline)), m_modules(std::move(modules))
    {
    }

    VkPipeline Get() const { return m_pipeline.Get(); }
    // Vertex stage first, fragment stage second.
    const std::vector<boost::intrusive_ptr<ShaderModule>>& GetModules() const { return m_modules; }

private:
    OwnedPipeline m_pipeline;
    std::vector<boost::intrusive_ptr<ShaderModule>> m_modules;
};

// Shaders, vertex format, topology, depth and blending from the decorator; the layout from its
// shader decorator for the frame key; back faces culled with clockwise front faces; viewport,
// scissor and line width dynamic. Throws what MakeShaderModule throws and "Failed to create
// pipeline!".
boost::intrusive_ptr<RenderPipeline> MakeRenderPipeline(IContextDecorator& decorator, std::uint64_t frameKey,
                                                        const boost::intrusive_ptr<LogicalDevice>& device, VkRenderPass renderPass);
} // namespace Vulkan
