/*
 * Holds the settings-driven part of every kind's decorator. Fixed pipeline state is read from the
 * kind's settings row. Each frame's uniforms come either from the studio's first camera, sun and
 * ambient light, or from the time alone for screen kinds. Shader decorators are made lazily per
 * frame key and kept in a map until ReleaseFrame erases them. UpdateUniforms goes through
 * GetShaderDecorator, so calling it first for a key also creates that key's decorator.
 */
#include "decorators/BaseDecorator.h"

#include "memory/MemoryBuffer.h"
#include "shading/FrameUniforms.h"
#include "shading/ProjectionWorld.h"

#include <bedrock/TimeProvider.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
namespace
{
constexpr std::uint32_t polygonFill = 2;

std::uint32_t Milliseconds()
{
    // Now is divided by 1000 and truncated to 32 bits, so the value wraps around rather than
    // saturating.
    return static_cast<std::uint32_t>(Vyko::Singleton<Common::STimeProvider>::Instance()->Now() / 1000);
}

FrameUniforms WorldUniforms()
{
    IStudio& studio = *Vyko::Singleton<SPrism>::Instance()->GetStudio();
    // Camera 0 supplies the projection and view, however many cameras the studio holds.
    ICamera& camera = *studio.GetCamera(0);
    FrameUniforms uniforms;
    uniforms.m_projection = camera.GetProjectionMatrix();
    uniforms.m_view = camera.GetPositioner()->GetViewMatrix();
    uniforms.m_sunDirection = studio.GetSun()->GetDirection();
    uniforms.m_sunLight = studio.GetSun()->GetLight();
    uniforms.m_ambientLight = studio.GetAmbientLight();
    uniforms.m_milliseconds = Milliseconds();
    return uniforms;
}

FrameUniforms ScreenUniforms()
{
    FrameUniforms uniforms;
    uniforms.m_milliseconds = Milliseconds();
    return uniforms;
}
} // namespace

BaseDecorator::BaseDecorator(const KindSettings& settings, Vyko::SharedPath vertexShader, Vyko::SharedPath fragmentShader,
                             boost::intrusive_ptr<LogicalDevice> device)
    : m_settings(settings), m_vertexShader(std::move(vertexShader)), m_fragmentShader(std::move(fragmentShader)),
      m_device(std::move(device))
{
}

std::uint32_t BaseDecorator::GetPolygonMode()
{
    return polygonFill;
}

void BaseDecorator::FillDepthStencilState(VkPipelineDepthStencilStateCreateInfo& state)
{
    state.depthTestEnable = m_settings.m_depth.m_test;
    state.depthWriteEnable = m_settings.m_depth.m_write;
    state.depthCompareOp = m_settings.m_depth.m_compare;
}

void BaseDecorator::UpdateUniforms(std::uint64_t frameKey)
{
    const FrameUniforms uniforms = m_settings.m_uniforms == UniformSource::World ? WorldUniforms() : ScreenUniforms();
    // The whole struct is written at offset 0 of the key's uniform buffer. A key seen for the
    // first time gets its shader decorator made on this call.
    WriteBytes(*GetShaderDecorator(frameKey)->GetUniformBuffer(), &uniforms, sizeof(uniforms), 0);
}

IShaderDecorator* BaseDecorator::GetShaderDecorator(std::uint64_t frameKey)
{
    const auto found = m_shaderDecorators.find(frameKey);
    if (found != m_shaderDecorators.end())
    {
        return found->second.get();
    }
    // Emplace runs only after a failed find, so each key is made once. The returned pointer stays
    // valid until ReleaseFrame erases that key.
    return m_shaderDecorators.emplace(frameKey, MakeShaderDecorator()).first->second.get();
}

std::shared_ptr<ColorBlendConfig> BaseDecorator::MakeColorBlendConfig()
{
    return Vulkan::MakeColorBlendConfig(m_settings.m_blending);
}

std::vector<VkVertexInputAttributeDescription> BaseDecorator::GetVertexAttributes()
{
    return VertexAttributes(m_settings.m_vertices);
}

std::uint32_t BaseDecorator::GetVertexStride()
{
    return VertexStride(m_settings.m_vertices);
}

boost::intrusive_ptr<IShaderDecorator> BaseDecorator::MakeShaderDecorator()
{
    return MakeProjectionWorld(m_device);
}
} // namespace Vulkan
