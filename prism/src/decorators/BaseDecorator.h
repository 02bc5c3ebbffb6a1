#pragma once
// The common implementation of the content decorators: everything a kind decides is one row of
// settings, and one shader decorator is made per frame key on first request. The kinds' own
// classes (KindDecorators.h) only pick their row; textured kinds make textured shader decorators.
#include "decorators/ColorBlendConfig.h"
#include "decorators/ContextDecorator.h"
#include "decorators/VertexFormats.h"
#include "device/LogicalDevice.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <map>

namespace Vulkan
{
// What the uniform block holds.
enum class UniformSource
{
    // The current camera's projection and view, the sun and the ambient light.
    World,
    // Identity matrices and no light: the instance transform places the geometry in normalised
    // device coordinates.
    Screen,
};

struct DepthSettings
{
    VkBool32 m_test;
    VkBool32 m_write;
    VkCompareOp m_compare;
};

struct KindSettings
{
    RenderedContentKind m_kind;
    std::uint32_t m_topology;
    DepthSettings m_depth;
    Blending m_blending;
    UniformSource m_uniforms;
    VertexFormat m_vertices;
};

class BaseDecorator : public IContextDecorator
{
public:
    BaseDecorator(const KindSettings& settings, Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                  boost::intrusive_ptr<LogicalDevice> device);

    Vyko::SharedPath GetFragmentShaderPath() final { return m_fragmentShader; }
    Vyko::SharedPath GetVertexShaderPath() final { return m_vertexShader; }
    std::uint32_t GetTopology() final { return m_settings.m_topology; }
    RenderedContentKind GetContentKind() final { return m_settings.m_kind; }
    std::uint32_t GetPolygonMode() final;
    void FillDepthStencilState(VkPipelineDepthStencilStateCreateInfo& state) final;
    // World uniforms need the renderer service (for its studio) and the time provider; screen
    // uniforms only the time provider.
    void UpdateUniforms(std::uint64_t frameKey) final;
    IShaderDecorator* GetShaderDecorator(std::uint64_t frameKey) final;
    void ReleaseFrame(std::uint64_t frameKey) final { m_shaderDecorators.erase(frameKey); }
    std::shared_ptr<ColorBlendConfig> MakeColorBlendConfig() final;
    std::vector<VkVertexInputAttributeDescription> GetVertexAttributes() final;
    std::uint32_t GetVertexStride() final;

    // How many frame keys have a shader decorator.
    std::size_t GetFrameKeyCount() const { return m_shaderDecorators.size(); }

protected:
    // The untextured kinds' ProjectionWorld.
    virtual boost::intrusive_ptr<IShaderDecorator> MakeShaderDecorator();
    const boost::intrusive_ptr<LogicalDevice>& Device() const { return m_device; }

private:
    KindSettings m_settings;
    Vyko::SharedPath m_vertexShader;
    Vyko::SharedPath m_fragmentShader;
    boost::intrusive_ptr<LogicalDevice> m_device;
    std::map<std::uint64_t, boost::intrusive_ptr<IShaderDecorator>> m_shaderDecorators;
};
} // namespace Vulkan
