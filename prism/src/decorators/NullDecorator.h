#pragma once
// The decorator of the Null kind, which accepts content and never draws it: no shader files, no
// vertex format, no uniforms, and its one null shader decorator for every frame key. Its values
// are never used to make a pipeline.
#include "decorators/ColorBlendConfig.h"
#include "decorators/ContextDecorator.h"
#include "shading/NullShaderDecorator.h"

namespace Vulkan
{
class NullDecorator final : public IContextDecorator
{
public:
    Vyko::SharedPath GetFragmentShaderPath() override { return {}; }
    Vyko::SharedPath GetVertexShaderPath() override { return {}; }
    // Drawn as a triangle list, were it ever drawn.
    std::uint32_t GetTopology() override { return 5; }
    RenderedContentKind GetContentKind() override { return RenderedContentKind::Null; }
    // Fill, like every other kind.
    std::uint32_t GetPolygonMode() override { return 3; }
    void FillDepthStencilState(VkPipelineDepthStencilStateCreateInfo&) override {}
    void UpdateUniforms(std::uint64_t) override {}
    IShaderDecorator* GetShaderDecorator(std::uint64_t) override { return &m_shaderDecorator; }
    void ReleaseFrame(std::uint64_t) override {}
    // All zero: no attachment, nothing written.
    std::shared_ptr<ColorBlendConfig> MakeColorBlendConfig() override { return std::make_shared<ColorBlendConfig>(); }
    std::vector<VkVertexInputAttributeDescription> GetVertexAttributes() override { return {}; }
    std::uint32_t GetVertexStride() override { return 0; }

private:
    NullShaderDecorator m_shaderDecorator;
};
} // namespace Vulkan
