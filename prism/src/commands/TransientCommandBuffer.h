#pragma once
// One-off GPU work (uploads, layout changes, read-backs): a scoped command buffer that, when its
// last reference goes, ends, submits itself, waits until its queue is idle and is freed. Whatever
// it recorded is done when the release returns. Main thread only; nothing overlaps it.
#include "device/LogicalDevice.h"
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
        ~ScopedBuffer() override;

        ScopedBuffer(const ScopedBuffer&) = delete;
        ScopedBuffer& operator=(const ScopedBuffer&) = delete;

        VkCommandBuffer Get() const { return m_buffer; }

    private:
        boost::intrusive_ptr<TransientCommandBuffer> m_owner;
        VkCommandBuffer m_buffer;
        VkQueue m_queue;
    };

    // A recording buffer, to run on queue (of this pool's family). Throws
    // "Unable to create transient command buffer!".
    boost::intrusive_ptr<ScopedBuffer> Begin(VkQueue queue);

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkCommandPool m_pool = VK_NULL_HANDLE;
};

// On the selected GPU's first transfer family ("Device has no transfer queues!" without one).
boost::intrusive_ptr<TransientCommandBuffer> MakeTransferCommandBuffer(boost::intrusive_ptr<LogicalDevice> device);
// On its first graphics family ("Device has no graphical queues!" without one).
boost::intrusive_ptr<TransientCommandBuffer> MakeGraphicsCommandBuffer(boost::intrusive_ptr<LogicalDevice> device);
// For work on an image level in the given kind: Undifferentiated, ReadingFrom and WritingTo on the
// transfer family, Sampled and the three target kinds on the graphics family. Any other kind
// throws "Cannot create buffer for null texture!".
boost::intrusive_ptr<TransientCommandBuffer> MakeCommandBufferForImage(ImageLayoutKind kind,
                                                                       boost::intrusive_ptr<LogicalDevice> device);
// A recording buffer of MakeCommandBufferForImage, to run on the device's queue of that family.
boost::intrusive_ptr<TransientCommandBuffer::ScopedBuffer> BeginForImage(ImageLayoutKind kind,
                                                                        const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
