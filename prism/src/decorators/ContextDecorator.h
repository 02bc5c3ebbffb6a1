#pragma once
// The policy of one content kind: its shader files, vertex format and fixed pipeline state, one
// shader decorator per frame key (made on first request and kept), and the uniform block it writes
// before the kind is drawn. One per kind for the engine's lifetime; the render pass reads it when
// it makes the kind's pipeline. Reference counted; main thread only.
#include "shading/ShaderDecorator.h"

#include <prism/RenderedContentKind.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <vulkan/vulkan.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vulkan
{
struct ColorBlendConfig;

// Topology codes: 0 point list, 1 line list, 2 line strip, 3 triangle list, 4 triangle strip
// (anything else is drawn as a triangle list). Polygon codes: 0 points, 1 lines, anything else fill.
class IContextDecorator : public Vyko::Intrudable
{
public:
    virtual Vyko::SharedPath GetFragmentShaderPath() = 0;
    virtual Vyko::SharedPath GetVertexShaderPath() = 0;
    virtual std::uint32_t GetTopology() = 0;
    virtual RenderedContentKind GetContentKind() = 0;
    virtual std::uint32_t GetPolygonMode() = 0;
    // Sets depth test, depth write and the compare operation of a zero-filled record.
    virtual void FillDepthStencilState(VkPipelineDepthStencilStateCreateInfo& state) = 0;
    // Writes the frame key's uniform block. Throws "Failed to map memory!" when the buffer cannot
    // be mapped.
    virtual void UpdateUniforms(std::uint64_t frameKey) = 0;
    virtual IShaderDecorator* GetShaderDecorator(std::uint64_t frameKey) = 0;
    // The frame key's image set is gone: its shader decorator, with its uniform buffer and
    // descriptor set, goes too. Nothing for a key without one.
    virtual void ReleaseFrame(std::uint64_t frameKey) = 0;
    virtual std::shared_ptr<ColorBlendConfig> MakeColorBlendConfig() = 0;
    // Of both bindings: the vertex (0) and the instance record (1).
    virtual std::vector<VkVertexInputAttributeDescription> GetVertexAttributes() = 0;
    // Of binding 0.
    virtual std::uint32_t GetVertexStride() = 0;
};
} // namespace Vulkan
