/*
 * Runs one-off GPU work through a transient pool. Begin allocates and begins a one-time-submit
 * primary buffer and wraps it in a ScopedBuffer, whose Finish ends it, submits it and waits for
 * the queue to go idle, and whose release frees it back to the pool. The factory functions put the
 * pool on the graphics family and begin on the device's graphics queue. MakeCommandBufferForImage
 * first rejects layout kinds outside the image set.
 */
#include "commands/TransientCommandBuffer.h"

#include "Log.h"
#include "commands/CommandPool.h"
#include "device/CheckResult.h"
#include "device/SelectedPhysicalDevice.h"

#include <common/ApplicationErrorException.h>

#include <exception>
#include <utility>

namespace Vulkan
{
namespace
{
// True only for the seven listed kinds; every other value reaches default and is refused by
// MakeCommandBufferForImage.
bool IsImageKind(ImageLayoutKind kind)
{
    switch (kind)
    {
    case ImageLayoutKind::Undifferentiated:
    case ImageLayoutKind::ReadingFrom:
    case ImageLayoutKind::WritingTo:
    case ImageLayoutKind::Sampled:
    case ImageLayoutKind::ColorTarget:
    case ImageLayoutKind::DepthTarget:
    case ImageLayoutKind::DepthStencilTarget:
        return true;
    default:
        return false;
    }
}
} // namespace

TransientCommandBuffer::TransientCommandBuffer(std::uint32_t queueFamily, boost::intrusive_ptr<LogicalDevice> device)
    : m_device(std::move(device))
{
    // The transient flag matches how buffers are used here: each is allocated by one Begin and
    // freed when its scoped buffer is released.
    m_pool = CreateCommandPool(m_device->GetDevice(), queueFamily, VK_COMMAND_POOL_CREATE_TRANSIENT_BIT,
                               "Unable to create transient command pool!");
}

TransientCommandBuffer::~TransientCommandBuffer()
{
    vkDestroyCommandPool(m_device->GetDevice(), m_pool, nullptr);
}

boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> TransientCommandBuffer::Begin(VkQueue queue)
{
    const VkCommandBufferAllocateInfo description{
        .sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO,
        .pNext = nullptr,
        .commandPool = m_pool,
        .level = VK_COMMAND_BUFFER_LEVEL_PRIMARY,
        .commandBufferCount = 1,
    };
    // One new buffer per Begin, so nothing is reused and no reset is needed.
    VkCommandBuffer buffer = VK_NULL_HANDLE;
    if (vkAllocateCommandBuffers(m_device->GetDevice(), &description, &buffer) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Unable to create transient command buffer!");
    }
    const VkCommandBufferBeginInfo begin{
        .sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO,
        .pNext = nullptr,
        .flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT,
        .pInheritanceInfo = nullptr,
    };
    // On a failed begin the buffer is freed before CheckResult throws, since no ScopedBuffer will
    // exist to free it later.
    if (const VkResult result = vkBeginCommandBuffer(buffer, &begin); result != VK_SUCCESS)
    {
        vkFreeCommandBuffers(m_device->GetDevice(), m_pool, 1, &buffer);
        CheckResult(result, "vkBeginCommandBuffer");
    }
    // The scoped buffer keeps an owning pointer to this pool, so the pool lives until its last
    // buffer is freed.
    return new ScopedBuffer(this, buffer, queue);
}

TransientCommandBuffer::ScopedBuffer::ScopedBuffer(boost::intrusive_ptr<TransientCommandBuffer> owner, VkCommandBuffer buffer,
                                                   VkQueue queue)
    : m_owner(std::move(owner)), m_buffer(buffer), m_queue(queue)
{
}

void TransientCommandBuffer::ScopedBuffer::Finish()
{
    // The flag is set before any work starts, so a second call, including the destructor's,
    // returns at once even after the first one threw.
    if (std::exchange(m_finished, true))
    {
        return;
    }
    CheckResult(vkEndCommandBuffer(m_buffer), "vkEndCommandBuffer");
    const VkSubmitInfo submit{
        .sType = VK_STRUCTURE_TYPE_SUBMIT_INFO,
        .pNext = nullptr,
        .waitSemaphoreCount = 0,
        .pWaitSemaphores = nullptr,
        .pWaitDstStageMask = nullptr,
        .commandBufferCount = 1,
        .pCommandBuffers = &m_buffer,
        .signalSemaphoreCount = 0,
        .pSignalSemaphores = nullptr,
    };
    // No fence is passed; the vkQueueWaitIdle below is what makes the work complete before Finish
    // returns.
    CheckResult(vkQueueSubmit(m_queue, 1, &submit, VK_NULL_HANDLE), "vkQueueSubmit");
    CheckResult(vkQueueWaitIdle(m_queue), "vkQueueWaitIdle");
}

TransientCommandBuffer::ScopedBuffer::~ScopedBuffer()
{
    try
    {
        Finish();
    }
    catch (const std::exception& failure)
    {
        Log().Error(failure.what());
        // The buffer may still be pending on the queue; freeing it then is not allowed.
        vkQueueWaitIdle(m_queue);
    }
    // Freed through the owner's device and pool, which m_owner keeps alive until this point.
    vkFreeCommandBuffers(m_owner->m_device->GetDevice(), m_owner->m_pool, 1, &m_buffer);
}

// The graphics family, so this work and the frames that read its results share one family and need
// no ownership transfer.
std::uint32_t OneTimeWorkFamily(const QueueFamilies& families)
{
    return families.GraphicsFamily();
}

boost::intrusive_ptr<TransientCommandBuffer> MakeTransferCommandBuffer(boost::intrusive_ptr<LogicalDevice> device)
{
    // The selected physical device's queue families decide the family; the logical device passed
    // in supplies the pool.
    return new TransientCommandBuffer(OneTimeWorkFamily(*SelectedPhysicalDevice().m_queueFamilies), std::move(device));
}

boost::intrusive_ptr<TransientCommandBuffer> MakeGraphicsCommandBuffer(boost::intrusive_ptr<LogicalDevice> device)
{
    // Same family as MakeTransferCommandBuffer, because OneTimeWorkFamily also returns
    // GraphicsFamily.
    return new TransientCommandBuffer(SelectedPhysicalDevice().m_queueFamilies->GraphicsFamily(), std::move(device));
}

boost::intrusive_ptr<TransientCommandBuffer> MakeCommandBufferForImage(ImageLayoutKind kind, boost::intrusive_ptr<LogicalDevice> device)
{
    // Checked before any pool is made, so a refused kind allocates nothing.
    if (!IsImageKind(kind))
    {
        throw Common::ApplicationErrorException("Cannot create buffer for null texture!");
    }
    return MakeTransferCommandBuffer(std::move(device));
}

boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> BeginForImage(ImageLayoutKind kind,
                                                                        const boost::intrusive_ptr<LogicalDevice>& device)
{
    // The TransientCommandBuffer made here survives the call only through the owning pointer its
    // scoped buffer keeps.
    return MakeCommandBufferForImage(kind, device)->Begin(device->GetGraphicsQueue());
}

boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> BeginTransfer(const boost::intrusive_ptr<LogicalDevice>& device)
{
    return MakeTransferCommandBuffer(device)->Begin(device->GetGraphicsQueue());
}
} // namespace Vulkan
