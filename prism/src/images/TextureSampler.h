#pragma once
// How shaders read a texture: repeating in every direction, across its mip levels. Reference
// counted; holds the logical device. Main thread only.
#include "device/LogicalDevice.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
class TextureSampler : public Vyko::Intrudable
{
public:
    TextureSampler(boost::intrusive_ptr<LogicalDevice> device, VkSampler sampler) : m_device(std::move(device)), m_sampler(sampler) {}
    ~TextureSampler() override { vkDestroySampler(m_device->GetDevice(), m_sampler, nullptr); }

    TextureSampler(const TextureSampler&) = delete;
    TextureSampler& operator=(const TextureSampler&) = delete;

    VkSampler Get() const { return m_sampler; }

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkSampler m_sampler;
};

// Filter code 1 filters nearest, any other linearly. Throws "Failed to create a sampler!".
boost::intrusive_ptr<TextureSampler> MakeTextureSampler(boost::intrusive_ptr<LogicalDevice> device, std::uint32_t levelCount,
                                                        std::uint32_t filterCode);
} // namespace Vulkan
