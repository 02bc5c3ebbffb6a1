/*
 * Builds textures from pixel arrays and uploads them lazily. MakeTexture checks filtering support
 * and size, then creates the image. The first GetView call uploads through UploadImage and then
 * makes the view. Reupload copies the same pixel array into the same image again and leaves the
 * view as it is. The upload stamp is the message totem's frame number, read at creation and at
 * each reupload.
 */
#include "images/Texture.h"

#include "device/SelectedPhysicalDevice.h"
#include "images/ImageDescription.h"
#include "images/ImageView.h"
#include "images/UploadImage.h"

#include <bedrock/MessageTotem.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <algorithm>

namespace Vulkan
{
namespace
{
constexpr VkFormat textureFormat = VK_FORMAT_R8G8B8A8_SRGB;

std::uint64_t CommittedFrame()
{
    return Vyko::Singleton<Common::SMessageTotem>::Instance()->FrameNumber.Read();
}
} // namespace

TextureLevels CountTextureLevels(std::uint32_t width, std::uint32_t height, std::uint16_t maximum)
{
    // Example: 100 × 50 halves 50 to 25, 12, 6, 3 and 1, giving 6 levels; a maximum of 4 caps that
    // at 4.
    std::uint32_t shorter = std::min(width, height);
    std::uint32_t levels = 1;
    while (shorter > 2)
    {
        shorter /= 2;
        ++levels;
    }
    // No image has 0 levels: a maximum of 0 is taken as 1.
    return {std::clamp<std::uint32_t>(levels, 1, std::max<std::uint16_t>(maximum, 1)), maximum > 1};
}

// m_layout reads the size through m_pixels, which is declared before it and so already holds the
// moved pointer.
Texture::Texture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Tools::IPixelArray> pixels,
                 const DeviceMemoryAllocator::Image& made, std::uint32_t levelCount, std::uint64_t uploadStamp)
    : m_pixels(std::move(pixels)), m_image(made),
      m_layout(made.m_image, levelCount, m_pixels->GetSize().m_x, m_pixels->GetSize().m_y), m_uploadStamp(uploadStamp),
      m_device(std::move(device))
{
}

Texture::~Texture()
{
    if (m_view != VK_NULL_HANDLE)
    {
        // The view refers to the image, so it is destroyed before the image and its memory go back
        // to the allocator.
        vkDestroyImageView(m_device->GetDevice(), m_view, nullptr);
    }
    m_device->GetAllocator().GetMemory().DestroyImage(m_image.m_image, m_image.m_allocation);
}

VkImageView Texture::GetView()
{
    if (m_view != VK_NULL_HANDLE)
    {
        return m_view;
    }
    // A texture already uploaded by Reupload goes straight to making the view.
    if (!m_uploaded)
    {
        Upload();
    }
    // If this throws, m_uploaded stays true and the next call only retries the view.
    m_view = CreateImageView(m_device->GetDevice(), m_image.m_image, textureFormat, VK_IMAGE_ASPECT_COLOR_BIT, m_layout.GetLevelCount());
    return m_view;
}

void Texture::Reupload()
{
    Upload();
    // Stamped after the upload returns, so a failed upload keeps the old stamp.
    m_uploadStamp = CommittedFrame();
}

void Texture::Upload()
{
    // On a copy of the pointer: an adapted array is the upload's, the texture keeps its own.
    auto pixels = m_pixels;
    UploadImage(pixels, m_layout, m_device);
    // Set only once UploadImage has returned; a throw leaves it false, so GetView uploads again.
    m_uploaded = true;
}

boost::intrusive_ptr<Texture> MakeTexture(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<Tools::IPixelArray> pixels,
                                          std::uint16_t maximumLevels)
{
    const Tools::PixelSize size = pixels->GetSize();
    const TextureLevels levels = CountTextureLevels(size.m_x, size.m_y, maximumLevels);
    // Checked before anything is created, so an unsupported GPU costs no image.
    if (levels.m_needsLinearFilter)
    {
        VkFormatProperties properties{};
        vkGetPhysicalDeviceFormatProperties(SelectedPhysicalDevice().m_gpu, textureFormat, &properties);
        if ((properties.optimalTilingFeatures & VK_FORMAT_FEATURE_SAMPLED_IMAGE_FILTER_LINEAR_BIT) == 0)
        {
            throw Common::ApplicationErrorException("GPU does not support linear filtering");
        }
    }
    // An empty array (a file that could not be read) makes no image; Vulkan has none of that size.
    if (size.m_x == 0 || size.m_y == 0)
    {
        throw Common::ApplicationErrorException("Failed to create image!");
    }
    // Transfer source and destination cover the staging copy and the blits between levels, which
    // read one level and write the next.
    const auto description =
        ImageDescription2D(textureFormat, size.m_x, size.m_y, levels.m_count,
                           VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_SAMPLED_BIT);
    const std::uint64_t stamp = CommittedFrame();
    // Device-local memory; the allocator gives every image memory of its own.
    const auto made = device->GetAllocator().GetMemory().CreateImage(description, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    return new Texture(std::move(device), std::move(pixels), made, levels.m_count, stamp);
}
} // namespace Vulkan
