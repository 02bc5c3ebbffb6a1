#pragma once
// The image source of an offline frame: one image set (a render target with its depth image and
// a disabled multisample holder) under a new frame key. Handing the set back reads the render
// target into a pixel array and delivers it. Lives for one offline frame. Main thread only.
#include "device/LogicalDevice.h"
#include "frames/ImageSource.h"
#include "frames/RenderTarget.h"
#include "images/DepthImage.h"
#include "images/MultisampledAntialiasingImage.h"

#include <artkit/PixelArray.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace Vulkan
{
using PixelDelivery = std::function<void(boost::intrusive_ptr<Tools::IPixelArray>)>;

class OfflineRenderImageSource final : public IImageSource
{
public:
    // What stands behind one image set.
    struct Owners
    {
        boost::intrusive_ptr<RenderTarget> m_target;
        boost::intrusive_ptr<DepthImage> m_depth;
        boost::intrusive_ptr<MultisampledAntialiasingImage> m_multisample;
    };

    // Every set starts available.
    OfflineRenderImageSource(boost::intrusive_ptr<LogicalDevice> device, std::map<std::uint64_t, ImageSet> sets,
                             std::map<std::uint64_t, Owners> owners, VkExtent2D extent, PixelDelivery delivery,
                             std::uint64_t generation);

    std::uint32_t GetImageCount() const override { return static_cast<std::uint32_t>(m_sets.size()); }
    std::vector<std::uint64_t> GetImageIds() const override;
    // Throws "Invalid image set Image sets exhausted" for a key not held.
    const ImageSet& GetImage(std::uint64_t frameKey) const override;
    // The smallest available key; the semaphore is not signalled (the frame waits for nothing).
    // Throws "Image sets exhausted" when every set is in use.
    std::optional<std::uint64_t> Acquire(VkSemaphore available) override;
    // Reads the set's render target back and delivers the pixels; the caller waited for the frame,
    // so the semaphore is ignored. Throws "Returning an available image" for a key not in use.
    void Release(VkSemaphore finished, std::uint64_t frameKey) override;
    VkExtent2D GetExtent() const override { return m_extent; }
    std::uint64_t GetGeneration() const override { return m_generation; }
    bool NeedsRebuild() const override { return false; }

    const Owners& GetOwners(std::uint64_t frameKey) const { return m_owners.at(frameKey); }

private:
    std::set<std::uint64_t> m_inUse;
    std::set<std::uint64_t> m_available;
    PixelDelivery m_delivery;
    ImageSets m_sets;
    std::map<std::uint64_t, Owners> m_owners;
    VkExtent2D m_extent;
    boost::intrusive_ptr<LogicalDevice> m_device;
    std::uint64_t m_generation;
};

// One image set of the size under a new runtime unique id, and a second id as the generation.
// Throws what the depth image, the render target and its view throw, and Vyko::MissingInstance
// without the runtime unique ids.
boost::intrusive_ptr<OfflineRenderImageSource> MakeOfflineRenderImageSource(const boost::intrusive_ptr<LogicalDevice>& device,
                                                                            std::uint32_t width, std::uint32_t height,
                                                                            PixelDelivery delivery);
} // namespace Vulkan
