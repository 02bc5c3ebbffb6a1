#pragma once
// The frame work of one pacer: resettable primary command buffers that circulate between a free
// list, the set being recorded, the recorded list and the list submitted this frame; they are
// never freed one by one and the pool grows in steps of 5. A frame: RecycleAll, GetBuffer per
// recording pass, release of the scoped buffers, TakeRecorded, submit. Main thread only.
#include "device/LogicalDevice.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace Vulkan
{
class PersistentCommandBuffer : public Vyko::Intrudable
{
public:
    // Allocates the first 10 buffers. Throws "Unable to create persistent command pool!" and
    // "Failed to create persistent command buffer!".
    PersistentCommandBuffer(std::uint32_t queueFamily, boost::intrusive_ptr<LogicalDevice> device);
    ~PersistentCommandBuffer() override;

    PersistentCommandBuffer(const PersistentCommandBuffer&) = delete;
    PersistentCommandBuffer& operator=(const PersistentCommandBuffer&) = delete;

    // Recording while it lives; its release ends the buffer and hands it to the recorded list.
    class ScopedBuffer : public Vyko::Intrudable
    {
    public:
        ScopedBuffer(VkCommandBuffer buffer, std::function<void(VkCommandBuffer)> completion)
            : m_buffer(buffer), m_completion(std::move(completion))
        {
        }
        ~ScopedBuffer() override;

        ScopedBuffer(const ScopedBuffer&) = delete;
        ScopedBuffer& operator=(const ScopedBuffer&) = delete;

        VkCommandBuffer Get() const { return m_buffer; }

    private:
        VkCommandBuffer m_buffer;
        std::function<void(VkCommandBuffer)> m_completion;
    };

    // The last free buffer, reset and begun; 5 more are allocated when none is free. Throws
    // "vkResetCommandBuffer failed: " + the result, and "Failed to begin command buffer!".
    boost::intrusive_ptr<ScopedBuffer> GetBuffer();
    // The recorded buffers, moved out for submission; they count as submitted until RecycleAll.
    std::vector<VkCommandBuffer> TakeRecorded();
    // Submitted, then recorded buffers go back to the free list. A buffer is reset only when it is
    // taken again, so the caller may recycle before the GPU is done with them.
    void RecycleAll();
    // The recorded buffers go back to the free list unsubmitted: a frame whose recording failed.
    void DiscardRecorded();

    std::uint32_t AllocatedCount() const { return m_allocated; }
    const std::vector<VkCommandBuffer>& FreeBuffers() const { return m_free; }
    const std::set<VkCommandBuffer>& RecordingBuffers() const { return m_recording; }
    const std::vector<VkCommandBuffer>& RecordedBuffers() const { return m_recorded; }
    const std::vector<VkCommandBuffer>& SubmittedBuffers() const { return m_submitted; }

private:
    void Allocate(std::uint32_t count);
    void Completed(VkCommandBuffer buffer);

    boost::intrusive_ptr<LogicalDevice> m_device;
    VkCommandPool m_pool = VK_NULL_HANDLE;
    std::uint32_t m_allocated = 0;
    std::vector<VkCommandBuffer> m_free;
    std::set<VkCommandBuffer> m_recording;
    std::vector<VkCommandBuffer> m_recorded;
    std::vector<VkCommandBuffer> m_submitted;
};
} // namespace Vulkan
