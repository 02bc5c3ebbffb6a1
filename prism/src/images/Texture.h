#pragma once
// A sampled image made from a pixel array of the asset tools, uploaded through a staging buffer
// when its view is first asked for. It keeps its pixel array alive. Reference counted; holds the
// logical device. Main thread only.
#include "device/LogicalDevice.h"
#include "images/ImageLayoutState.h"
#include "memory/DeviceMemoryAllocator.h"

#include <artkit/PixelArray.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// Halving the shorter side while it is above 2 counts the levels (512 gives 9, the last 2 × 2),
// at most the maximum asked for and at least 1. Only more than one level needs the GPU to filter
// linearly between them.
struct TextureLevels
{
    std::uint32_t m_count = 1;
    bool m_needsLinearFilter = false;
};
TextureLevels CountTextureLevels(std::uint32_t width, std::uint32_t height, std::uint16_t maximum);

class Texture : public Vyko::Intrudable
{
public:
    Texture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Tools::IPixelArray> pixels,
            const DeviceMemoryAllocator::Image& made, std::uint32_t levelCount, std::uint64_t uploadStamp);
    ~Texture() override;

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads the pixels the first time; the same view at every call. Throws
    // "Failed to create image view!".
    VkImageView GetView();
    // Uploads the pixels again and stamps the upload with the committed frame number.
    void Reupload();

    const boost::intrusive_ptr<Tools::IPixelArray>& GetPixels() const { return m_pixels; }
    ImageLayoutState& GetLayoutState() { return m_layout; }
    // The committed frame number when the pixels were last uploaded (made: when the texture was).
    std::uint64_t GetUploadStamp() const { return m_uploadStamp; }
    bool IsUploaded() const { return m_uploaded; }

private:
    void Upload();

    boost::intrusive_ptr<Tools::IPixelArray> m_pixels;
    VkImageView m_view = VK_NULL_HANDLE;
    DeviceMemoryAllocator::Image m_image;
    ImageLayoutState m_layout;
    std::uint64_t m_uploadStamp;
    boost::intrusive_ptr<LogicalDevice> m_device;
    bool m_uploaded = false;
};

// R8G8B8A8_SRGB with memory of its own. Throws "GPU does not support linear filtering" (more than
// one level on a GPU that cannot filter them) and "Failed to create image!" (an empty array
// included), and Vyko::MissingInstance without the message totem.
boost::intrusive_ptr<Texture> MakeTexture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Tools::IPixelArray> pixels,
                                          std::uint16_t maximumLevels);
} // namespace Vulkan
