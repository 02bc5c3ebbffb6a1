#pragma once
// One-off GPU work (uploads, layout changes, read-backs): a scoped command buffer that ends,
// submits itself and waits until its queue is idle, then is freed. Whatever it recorded is done
// when Finish returns; a failure there is thrown, so nobody reads what was never written.
//
// All of it runs on the graphics family. The engine's images and buffers are exclusive to one
// family, and the frames read them on the graphics queue: work done on a separate transfer family
// would leave their contents undefined there without an ownership transfer on both queues, and
// waited one-time work gains nothing from a second queue. Main thread only; nothing overlaps it.
#include "device/LogicalDevice.h"
#include "device/QueueFamilies.h"
#include "images/ImageLayoutKind.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
class TransientCommandBuffer : public Vyko::Intrudable
{
public:
    // Throws "Unable to create transient command pool!".
    TransientCommandBuffer(std::uint32_t queueFamily, boost::intrusive_ptr<LogicalDevice> device);
    ~TransientCommandBuffer() override;

    TransientCommandBuffer(const TransientCommandBuffer&) = delete;
    TransientCommandBuffer& operator=(const TransientCommandBuffer&) = delete;

    // Keeps its pool alive while it records.
    class ScopedBuffer : public Vyko::Intrudable
    {
    public:
        ScopedBuffer(boost::intrusive_ptr<TransientCommandBuffer> owner, VkCommandBuffer buffer, VkQueue queue);
        // Finishes when Finish did not; a failure is only logged, since a release cannot throw.
        ~ScopedBuffer() override;

        ScopedBuffer(const ScopedBuffer&) = delete;
        ScopedBuffer& operator=(const ScopedBuffer&) = delete;

        VkCommandBuffer Get() const { return m_buffer; }
        // Ends, submits and waits until the queue is idle; once only. Throws "vkEndCommandBuffer
        // failed: ", "vkQueueSubmit failed: " or "vkQueueWaitIdle failed: " + the result.
        void Finish();

    private:
        boost::intrusive_ptr<TransientCommandBuffer> m_owner;
        VkCommandBuffer m_buffer;
        VkQueue m_queue;
        bool m_finished = false;
    };

    // A recording buffer, to run on queue (of this pool's family). Throws
    // "Unable to create transient command buffer!" and "vkBeginCommandBuffer failed: " + the result.
    boost::intrusive_ptr<ScopedBuffer> Begin(VkQueue queue);

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkCommandPool m_pool = VK_NULL_HANDLE;
};

// The family one-time work runs on: the first graphics family, whether or not the GPU has a
// transfer family of its own ("Device has no graphical queues!" without one).
std::uint32_t OneTimeWorkFamily(const QueueFamilies& families);

// For copies (mesh uploads, image uploads and read-backs), on the selected GPU's one-time family.
boost::intrusive_ptr<TransientCommandBuffer> MakeTransferCommandBuffer(boost::intrusive_ptr<LogicalDevice> device);
// On its first graphics family ("Device has no graphical queues!" without one).
boost::intrusive_ptr<TransientCommandBuffer> MakeGraphicsCommandBuffer(boost::intrusive_ptr<LogicalDevice> device);
// For work on an image level in the given kind (Undifferentiated, ReadingFrom, WritingTo, Sampled
// and the three target kinds). Any other kind throws "Cannot create buffer for null texture!".
boost::intrusive_ptr<TransientCommandBuffer> MakeCommandBufferForImage(ImageLayoutKind kind,
                                                                       boost::intrusive_ptr<LogicalDevice> device);
// A recording buffer of MakeCommandBufferForImage, to run on the device's graphics queue.
boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> BeginForImage(ImageLayoutKind kind,
                                                                        const boost::intrusive_ptr<LogicalDevice>& device);
// A recording buffer of MakeTransferCommandBuffer on its queue.
boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> BeginTransfer(const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
