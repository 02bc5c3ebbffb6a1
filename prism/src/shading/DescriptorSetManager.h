#pragma once
// A descriptor pool of two sets, both allocated at once, lent out and taken back. Each shader
// decorator keeps one set in use; the second stays free. Reference counted; holds the logical
// device. Main thread only.
#include "device/DeviceHandle.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <set>
#include <vector>

namespace Vulkan
{
class IShaderDecorator;

class DescriptorSetManager : public Vyko::Intrudable
{
public:
    DescriptorSetManager(boost::intrusive_ptr<LogicalDevice> device, OwnedDescriptorPool pool, std::vector<VkDescriptorSet> sets);
    // Frees both sets, then the pool.
    ~DescriptorSetManager() override;

    DescriptorSetManager(const DescriptorSetManager&) = delete;
    DescriptorSetManager& operator=(const DescriptorSetManager&) = delete;

    // The last free set. Throws "Exhaused descriptor sets!" when none is free.
    VkDescriptorSet Acquire();
    // Throws "Attempted to return unused set!" for a set that is not in use.
    void Return(VkDescriptorSet set);

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    OwnedDescriptorPool m_pool;
    std::vector<VkDescriptorSet> m_allSets;
    std::vector<VkDescriptorSet> m_free;
    std::set<VkDescriptorSet> m_inUse;
};

// Shaped by the shader decorator's set layout and pool sizes. Throws "Creating a descriptor set ouf
// of null layout!" for a decorator without a set layout, "Failed to create descriptor pool!" and
// "Failed to create descriptor set!".
boost::intrusive_ptr<DescriptorSetManager> MakeDescriptorSetManager(IShaderDecorator& shaderDecorator,
                                                                    const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
