#pragma once
// The shader decorator of the Null content kind, which is never drawn: no layouts, no buffer, no
// descriptors.
#include "shading/ShaderDecorator.h"

namespace Vulkan
{
class NullShaderDecorator final : public IShaderDecorator
{
public:
    VkPipelineLayout GetPipelineLayout() override { return VK_NULL_HANDLE; }
    VkDescriptorSetLayout GetDescriptorSetLayout() override { return VK_NULL_HANDLE; }
    std::vector<VkDescriptorPoolSize> GetPoolSizes() override { return {}; }
    std::uint32_t GetPoolSizeCount() override { return 0; }
    MemoryBuffer* GetUniformBuffer() override { return nullptr; }
    VkDescriptorSet GetDescriptorSet(bool) override { return VK_NULL_HANDLE; }
    void RefreshTexture() override {}
};
} // namespace Vulkan
