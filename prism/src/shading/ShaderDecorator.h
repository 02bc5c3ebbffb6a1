#pragma once
// What the pipelines of one content kind read for one frame key: the descriptor-set and pipeline
// layouts, the uniform buffer, the descriptor set and, for textured kinds, the texture. A content
// decorator makes one per frame key on first request and holds it. Reference counted; main thread
// only.
#include <toolbelt/Intrudable.h>

#include <vulkan/vulkan.h>

#include <cstdint>
#include <vector>

namespace Vulkan
{
class MemoryBuffer;

class IShaderDecorator : public Vyko::Intrudable
{
public:
    virtual VkPipelineLayout GetPipelineLayout() = 0;
    virtual VkDescriptorSetLayout GetDescriptorSetLayout() = 0;
    // How its descriptor pool is shaped: two sets' worth of each descriptor type.
    virtual std::vector<VkDescriptorPoolSize> GetPoolSizes() = 0;
    virtual std::uint32_t GetPoolSizeCount() = 0;
    virtual MemoryBuffer* GetUniformBuffer() = 0;
    // With refresh, the set's descriptors are written again first.
    virtual VkDescriptorSet GetDescriptorSet(bool refresh) = 0;
    // Before a frame is recorded: uploads the texture's pixels again when they changed.
    virtual void RefreshTexture() = 0;
};
} // namespace Vulkan
