#pragma once
// The window's swap chain as an image source: one image set per swap-chain image, each under its
// own frame key, a depth image beside every image, presentation when a drawn set is handed back.
// Never changes after construction: a new window size means a new source with new frame keys.
// Reference counted; main thread only.
#include "device/LogicalDevice.h"
#include "device/WindowTarget.h"
#include "frames/ImageSource.h"
#include "images/DepthImage.h"
#include "images/MultisampledAntialiasingImage.h"

#include <portal/Window.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <map>

namespace Vulkan
{
// What one acquisition's result leaves the frame with.
struct AcquisitionOutcome
{
    // An image is ours and its semaphore will be signalled: it is drawn and handed back (presented)
    // like any other, before the swap chain may go.
    bool m_acquired;
    // The swap chain no longer fits the surface.
    bool m_rebuild;

    friend bool operator==(const AcquisitionOutcome&, const AcquisitionOutcome&) = default;
};

// Success, suboptimal (acquired, rebuild after), out of date (rebuild), a time-out or not ready
// (neither: the next frame tries again, since a compositor may hold its images a little longer).
// Throws "Error while trying to obtain swap chain image. Code: " + the result for any other.
AcquisitionOutcome OnAcquisition(VkResult result);

class SwapChainImageSource final : public IImageSource
{
public:
    // Throws "Failed to create swap chain!" (the swap chain or a colour view), what the depth
    // images throw, and Vyko::MissingInstance without a selected GPU or the runtime unique ids.
    SwapChainImageSource(const WindowTarget& target, Window::IWindow& window, boost::intrusive_ptr<LogicalDevice> device);
    ~SwapChainImageSource() override;
    SwapChainImageSource(const SwapChainImageSource&) = delete;
    SwapChainImageSource& operator=(const SwapChainImageSource&) = delete;

    std::uint32_t GetImageCount() const override { return static_cast<std::uint32_t>(m_sets.size()); }
    std::vector<std::uint64_t> GetImageIds() const override;
    // Throws "Invalid image set!".
    const ImageSet& GetImage(std::uint64_t frameKey) const override;
    // Waits at most 100 ms; nothing when no image came in that time. An out-of-date or
    // suboptimal swap chain is logged as a warning and asks for a rebuild; a suboptimal one still
    // gives its image. Throws what OnAcquisition throws.
    std::optional<std::uint64_t> Acquire(VkSemaphore available) override;
    // Presents on the graphics queue once the semaphore is signalled. An out-of-date or suboptimal
    // swap chain only warns: the next acquisition reports it.
    void Release(VkSemaphore finished, std::uint64_t frameKey) override;
    VkExtent2D GetExtent() const override { return m_extent; }
    std::uint64_t GetGeneration() const override { return m_generation; }
    bool NeedsRebuild() const override { return m_rebuild; }

    VkSwapchainKHR GetSwapChain() const { return m_swapChain; }

private:
    struct Bookkeeping
    {
        std::uint32_t m_index;
        boost::intrusive_ptr<MultisampledAntialiasingImage> m_multisample;
        boost::intrusive_ptr<DepthImage> m_depth;
    };

    // The views, the swap chain, the bookkeeping (with the depth images), then the sets.
    void Destroy() noexcept;

    ImageSets m_sets;
    std::map<std::uint64_t, Bookkeeping> m_bookkeeping;
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkSwapchainKHR m_swapChain = VK_NULL_HANDLE;
    VkExtent2D m_extent{};
    std::uint64_t m_generation = 0;
    bool m_rebuild = false;
};
} // namespace Vulkan
