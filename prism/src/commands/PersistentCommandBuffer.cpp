/*
 * Keeps a pool of resettable primary command buffers and moves each buffer between the free,
 * recording, recorded and submitted lists. GetBuffer hands out a scoped buffer whose release ends
 * it and calls Completed. TakeRecorded and DiscardRecorded drain the recorded list, and RecycleAll
 * returns all but the recording buffers to the free list. Buffers are only added, so m_allocated
 * only grows.
 */
#include "commands/PersistentCommandBuffer.h"

#include "Log.h"
#include "commands/CommandPool.h"
#include "device/CheckResult.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
namespace
{
// The constructor allocates this many, and GetBuffer adds growth more each time the free list is
// empty: the 11th buffer taken without recycling brings the total to 15.
constexpr std::uint32_t firstAllocation = 10;
constexpr std::uint32_t growth = 5;
} // namespace

PersistentCommandBuffer::PersistentCommandBuffer(std::uint32_t queueFamily, boost::intrusive_ptr<LogicalDevice> device)
    : m_device(std::move(device))
{
    m_pool = CreateCommandPool(m_device->GetDevice(), queueFamily, VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT,
                               "Unable to create persistent command pool!");
    // The object is not yet fully built, so its destructor will not run; a failed first allocation
    // has to destroy the pool here before rethrowing.
    try
    {
        Allocate(firstAllocation);
    }
    catch (...)
    {
        vkDestroyCommandPool(m_device->GetDevice(), m_pool, nullptr);
        throw;
    }
}

PersistentCommandBuffer::~PersistentCommandBuffer()
{
    // The pool frees every buffer allocated from it.
    vkDestroyCommandPool(m_device->GetDevice(), m_pool, nullptr);
}

void PersistentCommandBuffer::Allocate(std::uint32_t count)
{
    const VkCommandBufferAllocateInfo description{
        .sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO,
        .pNext = nullptr,
        .commandPool = m_pool,
        .level = VK_COMMAND_BUFFER_LEVEL_PRIMARY,
        .commandBufferCount = count,
    };
    // All count handles are written in one call, and they join the free list and the count only
    // after success, so a failure changes neither.
    std::vector<VkCommandBuffer> buffers(count);
    if (vkAllocateCommandBuffers(m_device->GetDevice(), &description, buffers.data()) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create persistent command buffer!");
    }
    m_free.insert(m_free.end(), buffers.begin(), buffers.end());
    m_allocated += count;
}

boost::intrusive_ptr<PersistentCommandBuffer::ScopedBuffer> PersistentCommandBuffer::GetBuffer()
{
    if (m_free.empty())
    {
        Allocate(growth);
    }
    // Taken from the back so the vector pops cheaply; it leaves the free list only after reset and
    // begin succeed, so a throw leaves it free.
    const VkCommandBuffer buffer = m_free.back();
    CheckResult(vkResetCommandBuffer(buffer, 0), "vkResetCommandBuffer");
    const VkCommandBufferBeginInfo begin{
        .sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO,
        .pNext = nullptr,
        .flags = 0,
        .pInheritanceInfo = nullptr,
    };
    if (vkBeginCommandBuffer(buffer, &begin) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to begin command buffer!");
    }
    m_recording.insert(buffer);
    m_free.pop_back();
    // The completion captures an owning pointer, so this object outlives every scoped buffer still
    // recording.
    boost::intrusive_ptr<PersistentCommandBuffer> owner(this);
    return new ScopedBuffer(buffer, [owner](VkCommandBuffer ended) { owner->Completed(ended); });
}

void PersistentCommandBuffer::Completed(VkCommandBuffer buffer)
{
    m_recording.erase(buffer);
    m_recorded.push_back(buffer);
}

PersistentCommandBuffer::ScopedBuffer::~ScopedBuffer()
{
    // A failed end is only logged, because a destructor must not throw; the buffer still moves to
    // the recorded list.
    if (vkEndCommandBuffer(m_buffer) != VK_SUCCESS)
    {
        Log().Error("Failed to end command buffer!");
    }
    m_completion(m_buffer);
}

std::vector<VkCommandBuffer> PersistentCommandBuffer::TakeRecorded()
{
    // A moved-from vector is left in an unspecified state; clear makes it empty for the next
    // frame's recordings.
    std::vector<VkCommandBuffer> taken = std::move(m_recorded);
    m_recorded.clear();
    m_submitted.insert(m_submitted.end(), taken.begin(), taken.end());
    return taken;
}

void PersistentCommandBuffer::DiscardRecorded()
{
    // Only recorded buffers return; those already taken for submission stay in the submitted list
    // until RecycleAll.
    m_free.insert(m_free.end(), m_recorded.begin(), m_recorded.end());
    m_recorded.clear();
}

void PersistentCommandBuffer::RecycleAll()
{
    m_free.insert(m_free.end(), m_submitted.begin(), m_submitted.end());
    m_free.insert(m_free.end(), m_recorded.begin(), m_recorded.end());
    m_submitted.clear();
    m_recorded.clear();
}
} // namespace Vulkan
