/*
 * Pairs one device-level Vulkan handle with the destroy function given as a template argument, in
 * a move-only owner. The logical device pointer is held beside the handle. Reset destroys the
 * handle through that device and then drops the pointer, and a move takes both while leaving the
 * source empty.
 */
#pragma once
// One Vulkan object made on the logical device, destroyed by its one holder. The holder keeps the
// device alive, so no object can outlive it, and a constructor that throws halfway leaves nothing
// behind. Main thread only.
#include "device/LogicalDevice.h"

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <utility>

namespace Vulkan
{
// Destroy is a compile-time function pointer, so each alias below is a distinct type and stores
// nothing for its destroyer.
template <class Handle, void (*Destroy)(VkDevice, Handle, const VkAllocationCallbacks*)>
class DeviceHandle
{
public:
    DeviceHandle() = default;
    // Takes ownership of the handle, which must belong to that device because Reset destroys it
    // through device->GetDevice().
    DeviceHandle(boost::intrusive_ptr<LogicalDevice> device, Handle handle) : m_device(std::move(device)), m_handle(handle) {}
    ~DeviceHandle() { Reset(); }

    // The moved-from object is left with a null handle and a null device, so its destructor
    // destroys nothing.
    DeviceHandle(DeviceHandle&& other) noexcept
        : m_device(std::move(other.m_device)), m_handle(std::exchange(other.m_handle, Handle{VK_NULL_HANDLE}))
    {
    }
    DeviceHandle& operator=(DeviceHandle&& other) noexcept
    {
        // Self-move is skipped because Reset would otherwise destroy the handle being kept.
        if (this != &other)
        {
            // The current handle is destroyed before the other's handle is taken over.
            Reset();
            m_device = std::move(other.m_device);
            m_handle = std::exchange(other.m_handle, Handle{VK_NULL_HANDLE});
        }
        return *this;
    }
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;

    // VK_NULL_HANDLE for an empty or moved-from holder.
    Handle Get() const { return m_handle; }
    const boost::intrusive_ptr<LogicalDevice>& GetDevice() const { return m_device; }

    void Reset()
    {
        if (m_handle != VK_NULL_HANDLE)
        {
            // The member is cleared before Destroy runs, so a second Reset destroys nothing. The
            // device reference is dropped only after the call, which keeps the device alive for
            // it.
            Destroy(m_device->GetDevice(), std::exchange(m_handle, Handle{VK_NULL_HANDLE}), nullptr);
        }
        m_device.reset();
    }

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    Handle m_handle = VK_NULL_HANDLE;
};

using OwnedRenderPass = DeviceHandle<VkRenderPass, vkDestroyRenderPass>;
using OwnedPipeline = DeviceHandle<VkPipeline, vkDestroyPipeline>;
using OwnedPipelineLayout = DeviceHandle<VkPipelineLayout, vkDestroyPipelineLayout>;
using OwnedShaderModule = DeviceHandle<VkShaderModule, vkDestroyShaderModule>;
using OwnedDescriptorSetLayout = DeviceHandle<VkDescriptorSetLayout, vkDestroyDescriptorSetLayout>;
using OwnedDescriptorPool = DeviceHandle<VkDescriptorPool, vkDestroyDescriptorPool>;
using OwnedFramebuffer = DeviceHandle<VkFramebuffer, vkDestroyFramebuffer>;
using OwnedSemaphore = DeviceHandle<VkSemaphore, vkDestroySemaphore>;
using OwnedFence = DeviceHandle<VkFence, vkDestroyFence>;
} // namespace Vulkan
