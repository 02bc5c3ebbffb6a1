/*
 * Holds image sets by frame key and moves keys between an available set and an in-use set. Acquire
 * takes the smallest available key. Release puts the key back, reads that key's render target into
 * a pixel array and passes it to the delivery callback. The factory builds a single set from a
 * depth image, a multisample holder and a render target with its view. It files that set under a
 * new key and draws a second new key as the generation.
 */
#include "frames/OfflineRenderImageSource.h"

#include "frames/FrameKeys.h"
#include "images/ReadImage.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
OfflineRenderImageSource::OfflineRenderImageSource(boost::intrusive_ptr<LogicalDevice> device, std::map<std::uint64_t, ImageSet> sets,
                                                   std::map<std::uint64_t, Owners> owners, VkExtent2D extent, PixelDelivery delivery,
                                                   std::uint64_t generation)
    : m_delivery(std::move(delivery)), m_sets(std::move(sets)), m_owners(std::move(owners)), m_extent(extent),
      m_device(std::move(device)), m_generation(generation)
{
    // Every key starts available; none is in use.
    for (const auto& [frameKey, set] : m_sets)
    {
        m_available.insert(frameKey);
    }
}

std::vector<std::uint64_t> OfflineRenderImageSource::GetImageIds() const
{
    return FrameKeysOf(m_sets);
}

const ImageSet& OfflineRenderImageSource::GetImage(std::uint64_t frameKey) const
{
    return ImageSetOf(m_sets, frameKey, "Invalid image set Image sets exhausted");
}

std::optional<std::uint64_t> OfflineRenderImageSource::Acquire(VkSemaphore)
{
    if (m_available.empty())
    {
        throw Common::ApplicationErrorException("Image sets exhausted");
    }
    // std::set is ordered, so begin is the smallest key: with 7 and 9 available, 7 goes in use.
    const std::uint64_t frameKey = m_available.extract(m_available.begin()).value();
    m_inUse.insert(frameKey);
    return frameKey;
}

void OfflineRenderImageSource::Release(VkSemaphore, std::uint64_t frameKey)
{
    // Zero erased means the key is available already or was never held.
    if (m_inUse.erase(frameKey) == 0)
    {
        throw Common::ApplicationErrorException("Returning an available image");
    }
    m_available.insert(frameKey);
    // The key is available again before reading, so a throwing read-back leaves it available. An
    // unknown key makes at throw std::out_of_range.
    m_delivery(ReadImage(m_owners.at(frameKey).m_target->GetLayoutState(), m_device));
}

boost::intrusive_ptr<OfflineRenderImageSource> MakeOfflineRenderImageSource(const boost::intrusive_ptr<LogicalDevice>& device,
                                                                            std::uint32_t width, std::uint32_t height,
                                                                            PixelDelivery delivery)
{
    const std::uint64_t frameKey = NewFrameKey();
    // The target is left null here and set once the depth and multisample images exist.
    OfflineRenderImageSource::Owners owners{
        .m_target = nullptr,
        .m_depth = MakeDepthImage(device, width, height),
        .m_multisample = MakeMultisampledAntialiasingImage(device),
    };
    // Offline sizes come from the renderer as 16-bit values, so nothing is cut.
    owners.m_target = MakeRenderTarget(device, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
    // MakeView makes the view once and the render target owns it, destroying it with itself.
    const ImageSet set{
        .m_image = owners.m_target->GetImage(),
        .m_view = owners.m_target->MakeView(),
        .m_format = VK_FORMAT_R8G8B8A8_SRGB,
        .m_multisampleImage = owners.m_multisample->GetImage(),
        .m_multisampleView = owners.m_multisample->GetView(),
        .m_depthImage = owners.m_depth->GetImage(),
        .m_depthView = owners.m_depth->GetView(),
    };
    // The generation is a second new key, so it differs from the set's key.
    return new OfflineRenderImageSource(device, {{frameKey, set}}, {{frameKey, std::move(owners)}}, {width, height},
                                        std::move(delivery), NewFrameKey());
}
} // namespace Vulkan
