#pragma once
// The shader decorator of the untextured kinds: the uniform block at binding 0 for the vertex
// stage, in a buffer of its own, and one descriptor set pointing at it. Also the base of the
// textured one, which adds the texture at binding 1. Made by a content decorator for one frame
// key; holds the logical device. Main thread only.
#include "device/DeviceHandle.h"
#include "memory/MemoryBuffer.h"
#include "shading/DescriptorSetManager.h"
#include "shading/ShaderDecorator.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Vulkan
{
class ProjectionWorld : public IShaderDecorator
{
public:
    // Throws "Failed to create descriptor set!", "Failed to create single argument layout!", and
    // whatever the buffer and the descriptor-set manager throw.
    explicit ProjectionWorld(boost::intrusive_ptr<LogicalDevice> device);
    // Gives its set back before the manager goes.
    ~ProjectionWorld() override;

    ProjectionWorld(const ProjectionWorld&) = delete;
    ProjectionWorld& operator=(const ProjectionWorld&) = delete;

    VkPipelineLayout GetPipelineLayout() final { return m_pipelineLayout.Get(); }
    VkDescriptorSetLayout GetDescriptorSetLayout() final { return m_setLayout.Get(); }
    std::vector<VkDescriptorPoolSize> GetPoolSizes() final { return m_poolSizes; }
    std::uint32_t GetPoolSizeCount() final { return static_cast<std::uint32_t>(m_poolSizes.size()); }
    MemoryBuffer* GetUniformBuffer() final { return m_uniformBuffer.get(); }
    VkDescriptorSet GetDescriptorSet(bool refresh) final;
    void RefreshTexture() override {}

protected:
    // With an image binding, whose descriptor the derived class adds before the writes are applied.
    ProjectionWorld(boost::intrusive_ptr<LogicalDevice> device, bool withImage);
    // The image descriptor must live as long as this object.
    void AddImageWrite(const VkDescriptorImageInfo& image);
    void ApplyWrites();
    const boost::intrusive_ptr<LogicalDevice>& Device() const { return m_device; }

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    std::vector<VkDescriptorPoolSize> m_poolSizes;
    OwnedDescriptorSetLayout m_setLayout;
    OwnedPipelineLayout m_pipelineLayout;
    boost::intrusive_ptr<MemoryBuffer> m_uniformBuffer;
    VkDescriptorBufferInfo m_bufferRange{};
    boost::intrusive_ptr<DescriptorSetManager> m_sets;
    VkDescriptorSet m_set = VK_NULL_HANDLE;
    std::vector<VkWriteDescriptorSet> m_writes;
};

boost::intrusive_ptr<ProjectionWorld> MakeProjectionWorld(const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
