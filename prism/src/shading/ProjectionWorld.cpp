/*
 * Builds the shader decorator that puts one uniform buffer, and optionally one combined image
 * sampler, into a descriptor set taken from a two-set manager. The constructor creates the set
 * layout, the pipeline layout over it, the pool sizes and a host-visible uniform buffer. It then
 * acquires a set and records the write for binding 0. A derived class adds the image write through
 * AddImageWrite, and ApplyWrites then sends every recorded write to the device. GetDescriptorSet
 * with refresh resends the same writes, and the destructor hands the set back to the manager.
 */
#include "shading/ProjectionWorld.h"

#include "shading/FrameUniforms.h"

#include <common/ApplicationErrorException.h>

#include <cstdint>

namespace Vulkan
{
namespace
{
// Each manager's pool holds two sets.
constexpr std::uint32_t descriptorsPerType = 2;

OwnedDescriptorSetLayout MakeSetLayout(const boost::intrusive_ptr<LogicalDevice>& device, bool withImage)
{
    // Both bindings are always described, and the count below keeps only the first when there is
    // no image. So the uniform buffer must stay at index 0 and the sampler last.
    const VkDescriptorSetLayoutBinding bindings[] = {
        {.binding = 0,
         .descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER,
         .descriptorCount = 1,
         .stageFlags = VK_SHADER_STAGE_VERTEX_BIT,
         .pImmutableSamplers = nullptr},
        {.binding = 1,
         .descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER,
         .descriptorCount = 1,
         .stageFlags = VK_SHADER_STAGE_FRAGMENT_BIT,
         .pImmutableSamplers = nullptr},
    };
    const VkDescriptorSetLayoutCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .bindingCount = withImage ? 2u : 1u,
        .pBindings = bindings,
    };
    VkDescriptorSetLayout layout = VK_NULL_HANDLE;
    if (vkCreateDescriptorSetLayout(device->GetDevice(), &description, nullptr, &layout) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create descriptor set!");
    }
    return {device, layout};
}

OwnedPipelineLayout MakePipelineLayout(const boost::intrusive_ptr<LogicalDevice>& device, VkDescriptorSetLayout setLayout)
{
    // One set layout and no push constants, so pipelines built on this layout read set 0 only.
    const VkPipelineLayoutCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .setLayoutCount = 1,
        .pSetLayouts = &setLayout,
        .pushConstantRangeCount = 0,
        .pPushConstantRanges = nullptr,
    };
    VkPipelineLayout layout = VK_NULL_HANDLE;
    if (vkCreatePipelineLayout(device->GetDevice(), &description, nullptr, &layout) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create single argument layout!");
    }
    return {device, layout};
}
} // namespace

// Without an image there is nothing for a derived class to add, so the writes are applied here.
// The protected constructor leaves that step to its caller.
ProjectionWorld::ProjectionWorld(boost::intrusive_ptr<LogicalDevice> device) : ProjectionWorld(std::move(device), false)
{
    ApplyWrites();
}

ProjectionWorld::ProjectionWorld(boost::intrusive_ptr<LogicalDevice> device, bool withImage)
    : m_device(std::move(device)), m_setLayout(MakeSetLayout(m_device, withImage)),
      m_pipelineLayout(MakePipelineLayout(m_device, m_setLayout.Get()))
{
    // Two of each type, one for each set in the manager's pool.
    m_poolSizes.push_back({VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, descriptorsPerType});
    if (withImage)
    {
        m_poolSizes.push_back({VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, descriptorsPerType});
    }
    // Host-visible and coherent, so CPU writes to the block reach the device without a flush.
    m_uniformBuffer = m_device->GetAllocator().CreateBuffer(sizeof(FrameUniforms), VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT,
                                                            VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
    m_bufferRange = {m_uniformBuffer->GetBuffer(), 0, sizeof(FrameUniforms)};
    // The set layout and pool sizes are in place, so the manager may ask for them.
    m_sets = MakeDescriptorSetManager(*this, m_device);
    m_set = m_sets->Acquire();
    // The write stores the address of m_bufferRange, so this object must stay where it is. Copying
    // is deleted, which keeps that address valid.
    m_writes.push_back({
        .sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET,
        .pNext = nullptr,
        .dstSet = m_set,
        .dstBinding = 0,
        .dstArrayElement = 0,
        .descriptorCount = 1,
        .descriptorType = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER,
        .pImageInfo = nullptr,
        .pBufferInfo = &m_bufferRange,
        .pTexelBufferView = nullptr,
    });
}

ProjectionWorld::~ProjectionWorld()
{
    m_sets->Return(m_set);
}

// Refreshing resends every recorded write to the same set: the buffer write and any image write.
VkDescriptorSet ProjectionWorld::GetDescriptorSet(bool refresh)
{
    if (refresh)
    {
        ApplyWrites();
    }
    return m_set;
}

void ProjectionWorld::AddImageWrite(const VkDescriptorImageInfo& image)
{
    // This is pushed after the buffer write, so ApplyWrites sends both in one call. The write
    // keeps only the address of the image info, not a copy.
    m_writes.push_back({
        .sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET,
        .pNext = nullptr,
        .dstSet = m_set,
        .dstBinding = 1,
        .dstArrayElement = 0,
        .descriptorCount = 1,
        .descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER,
        .pImageInfo = &image,
        .pBufferInfo = nullptr,
        .pTexelBufferView = nullptr,
    });
}

void ProjectionWorld::ApplyWrites()
{
    // No descriptor copies are made. The constructor always records the buffer write, so the count
    // is at least 1.
    vkUpdateDescriptorSets(m_device->GetDevice(), static_cast<std::uint32_t>(m_writes.size()), m_writes.data(), 0, nullptr);
}

boost::intrusive_ptr<ProjectionWorld> MakeProjectionWorld(const boost::intrusive_ptr<LogicalDevice>& device)
{
    return new ProjectionWorld(device);
}
} // namespace Vulkan
