/*
 * Creates a descriptor pool sized for exactly two sets of one shader layout, allocates both sets,
 * and hands them to a manager. The manager lends them out from a free list and tracks lent sets in
 * an in-use set. Return moves a set back to the free list. The destructor frees every set, whether
 * lent out or free.
 */
#include "shading/DescriptorSetManager.h"

#include "shading/ShaderDecorator.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>
#include <cstdint>

namespace Vulkan
{
namespace
{
// Two sets per manager; both the pool's maxSets and the allocation use this count.
constexpr std::uint32_t setCount = 2;
} // namespace

DescriptorSetManager::DescriptorSetManager(boost::intrusive_ptr<LogicalDevice> device, OwnedDescriptorPool pool,
                                           std::vector<VkDescriptorSet> sets)
    : m_device(std::move(device)), m_pool(std::move(pool)), m_allSets(sets), m_free(std::move(sets))
{
}

DescriptorSetManager::~DescriptorSetManager()
{
    // Freeing single sets needs the pool's free-descriptor-set flag, which the factory sets.
    vkFreeDescriptorSets(m_device->GetDevice(), m_pool.Get(), static_cast<std::uint32_t>(m_allSets.size()), m_allSets.data());
}

VkDescriptorSet DescriptorSetManager::Acquire()
{
    // After two Acquires without a Return, the next one throws.
    if (m_free.empty())
    {
        throw Common::ApplicationErrorException("Exhaused descriptor sets!");
    }
    // Sets are lent last-in first-out, so the most recently returned set goes out next.
    const VkDescriptorSet set = m_free.back();
    m_free.pop_back();
    m_inUse.insert(set);
    return set;
}

void DescriptorSetManager::Return(VkDescriptorSet set)
{
    // A set returned twice, or one never lent, throws, so no set ever sits in the free list twice.
    if (m_inUse.erase(set) == 0)
    {
        throw Common::ApplicationErrorException("Attempted to return unused set!");
    }
    m_free.push_back(set);
}

boost::intrusive_ptr<DescriptorSetManager> MakeDescriptorSetManager(IShaderDecorator& shaderDecorator,
                                                                    const boost::intrusive_ptr<LogicalDevice>& device)
{
    const VkDescriptorSetLayout layout = shaderDecorator.GetDescriptorSetLayout();
    if (layout == VK_NULL_HANDLE)
    {
        throw Common::ApplicationErrorException("Creating a descriptor set ouf of null layout!");
    }
    const std::vector<VkDescriptorPoolSize> sizes = shaderDecorator.GetPoolSizes();
    const VkDescriptorPoolCreateInfo poolDescription{
        .sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO,
        .pNext = nullptr,
        .flags = VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT,
        .maxSets = setCount,
        .poolSizeCount = std::min(shaderDecorator.GetPoolSizeCount(), static_cast<std::uint32_t>(sizes.size())),
        .pPoolSizes = sizes.data(),
    };
    VkDescriptorPool pool = VK_NULL_HANDLE;
    if (vkCreateDescriptorPool(device->GetDevice(), &poolDescription, nullptr, &pool) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create descriptor pool!");
    }
    OwnedDescriptorPool ownedPool(device, pool);

    // Each allocated set needs its own layout entry, and both entries are the same layout.
    const VkDescriptorSetLayout layouts[setCount] = {layout, layout};
    const VkDescriptorSetAllocateInfo allocation{
        .sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO,
        .pNext = nullptr,
        .descriptorPool = pool,
        .descriptorSetCount = setCount,
        .pSetLayouts = layouts,
    };
    std::vector<VkDescriptorSet> sets(setCount, VK_NULL_HANDLE);
    if (vkAllocateDescriptorSets(device->GetDevice(), &allocation, sets.data()) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create descriptor set!");
    }
    // The vector holds the two handles Vulkan filled in.
    return new DescriptorSetManager(device, std::move(ownedPool), std::move(sets));
}
} // namespace Vulkan
