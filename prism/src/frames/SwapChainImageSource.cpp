/*
 * Wraps the window's swap chain as an image source. The constructor sizes it from the window's
 * drawable size clamped to the surface limits. It uses the selected GPU's format, present mode and
 * image count. Each swap-chain image gets a new frame key with its own depth image, multisample
 * holder and colour view. Acquire maps the image index Vulkan returns back to its key through the
 * bookkeeping, and Release presents the image at that index on the graphics queue. Destroy is
 * shared by the destructor and a failing constructor.
 */
#include "frames/SwapChainImageSource.h"

#include "Log.h"
#include "device/SelectedPhysicalDevice.h"
#include "frames/FrameKeys.h"
#include "images/ImageView.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
// Used when presenting, where both results are only logged instead of thrown.
bool OutOfDate(VkResult result)
{
    return result == VK_ERROR_OUT_OF_DATE_KHR || result == VK_SUBOPTIMAL_KHR;
}

// The message carries the VkResult as a plain integer.
[[noreturn]] void ThrowImageError(VkResult result)
{
    throw Common::ApplicationErrorException("Error while trying to obtain swap chain image. Code: " +
                                            std::to_string(static_cast<int>(result)));
}

// The drawable size within what the surface allows. Every attachment of a frame takes this one
// extent, so framebuffers never outgrow their colour images.
VkExtent2D ClampedExtent(const Vyko::two_dimensional_coordinate<unsigned short>& drawable,
                         const VkSurfaceCapabilitiesKHR& capabilities)
{
    // Each side is clamped on its own: drawable 3000 x 500 with a surface range of 1 x 1 to 2560 x
    // 1440 gives 2560 x 500.
    return {std::clamp<std::uint32_t>(drawable.m_x, capabilities.minImageExtent.width, capabilities.maxImageExtent.width),
            std::clamp<std::uint32_t>(drawable.m_y, capabilities.minImageExtent.height, capabilities.maxImageExtent.height)};
}
} // namespace

// Suboptimal still yields an image but asks for a rebuild. Out of date yields none and asks for a
// rebuild. Timeout and not-ready yield nothing and need no rebuild. Any other result throws.
AcquisitionOutcome OnAcquisition(VkResult result)
{
    switch (result)
    {
    case VK_SUCCESS:
        return {.m_acquired = true, .m_rebuild = false};
    case VK_SUBOPTIMAL_KHR:
        return {.m_acquired = true, .m_rebuild = true};
    case VK_ERROR_OUT_OF_DATE_KHR:
        return {.m_acquired = false, .m_rebuild = true};
    case VK_TIMEOUT:
    case VK_NOT_READY:
        return {.m_acquired = false, .m_rebuild = false};
    default:
        // Throws, so control never leaves the switch without a value.
        ThrowImageError(result);
    }
}

SwapChainImageSource::SwapChainImageSource(const WindowTarget& target, Window::IWindow& window,
                                           boost::intrusive_ptr<LogicalDevice> device)
    : m_device(std::move(device))
{
    const auto& selected = SelectedPhysicalDevice();
    VkSurfaceCapabilitiesKHR capabilities{};
    selected.m_features.GetSurfaceCapabilities(capabilities);
    m_extent = ClampedExtent(window.GetDrawableSize(), capabilities);

    // With exactly two distinct families, the images are shared concurrently between them;
    // otherwise one family owns them exclusively.
    const std::vector<std::uint32_t> families = selected.m_queueFamilies->UniqueFamilies();
    const VkSwapchainCreateInfoKHR description{
        .sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR,
        .pNext = nullptr,
        .flags = 0,
        .surface = target.GetSurface(),
        .minImageCount = selected.m_imageCount,
        .imageFormat = selected.m_surfaceFormat.format,
        .imageColorSpace = selected.m_surfaceFormat.colorSpace,
        .imageExtent = m_extent,
        .imageArrayLayers = 1,
        .imageUsage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT,
        .imageSharingMode = families.size() == 2 ? VK_SHARING_MODE_CONCURRENT : VK_SHARING_MODE_EXCLUSIVE,
        .queueFamilyIndexCount = static_cast<std::uint32_t>(families.size()),
        .pQueueFamilyIndices = families.data(),
        .preTransform = capabilities.currentTransform,
        .compositeAlpha = VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR,
        .presentMode = selected.m_presentMode,
        .clipped = VK_TRUE,
        .oldSwapchain = VK_NULL_HANDLE,
    };
    const VkDevice handle = m_device->GetDevice();
    // Nothing else exists yet, so a failure here throws without cleanup.
    if (vkCreateSwapchainKHR(handle, &description, nullptr, &m_swapChain) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create swap chain!");
    }
    // A destructor does not run for a constructor that throws: what was made so far goes here.
    try
    {
        std::uint32_t count = 0;
        // The first call gets the count and the second fills the vector. The resize keeps only the
        // images actually written.
        vkGetSwapchainImagesKHR(handle, m_swapChain, &count, nullptr);
        std::vector<VkImage> images(count);
        vkGetSwapchainImagesKHR(handle, m_swapChain, &count, images.data());
        images.resize(count);

        // If a depth or multisample image throws, the local records go with the stack, and Destroy
        // removes the swap chain.
        std::vector<Bookkeeping> records(images.size());
        for (auto& record : records)
        {
            record.m_depth = MakeDepthImage(m_device, m_extent.width, m_extent.height);
        }
        for (auto& record : records)
        {
            record.m_multisample = MakeMultisampledAntialiasingImage(m_device);
        }
        // The loop index is the Vulkan image index that Acquire later matches against.
        for (std::uint32_t index = 0; index < images.size(); ++index)
        {
            const std::uint64_t frameKey = NewFrameKey();
            auto& record = records[index];
            record.m_index = index;
            // The view is left null here and made once the set is filed.
            ImageSet set{
                .m_image = images[index],
                .m_view = VK_NULL_HANDLE,
                .m_format = selected.m_surfaceFormat.format,
                .m_multisampleImage = record.m_multisample->IsEnabled() ? record.m_multisample->GetImage() : VK_NULL_HANDLE,
                .m_multisampleView = record.m_multisample->IsEnabled() ? record.m_multisample->GetView() : VK_NULL_HANDLE,
                .m_depthImage = record.m_depth->GetImage(),
                .m_depthView = record.m_depth->GetView(),
            };
            // Filed before its view is made, so a view that fails leaves nothing unowned.
            m_bookkeeping.emplace(frameKey, std::move(record));
            // The view is written into the stored set, not the local copy, so Destroy finds it.
            m_sets.emplace(frameKey, set).first->second.m_view = CreateTargetView(handle, images[index], set.m_format);
        }
        // Drawn after every key, so the generation differs from all of them.
        m_generation = NewFrameKey();
    }
    catch (...)
    {
        Destroy();
        throw;
    }
}

SwapChainImageSource::~SwapChainImageSource()
{
    Destroy();
}

// Views are destroyed before the swap chain whose images they view, and each handle is nulled as
// it goes. Clearing the bookkeeping then drops every depth image and multisample holder.
void SwapChainImageSource::Destroy() noexcept
{
    const VkDevice handle = m_device->GetDevice();
    for (auto& [frameKey, set] : m_sets)
    {
        if (set.m_view != VK_NULL_HANDLE)
        {
            vkDestroyImageView(handle, std::exchange(set.m_view, VK_NULL_HANDLE), nullptr);
        }
    }
    if (m_swapChain != VK_NULL_HANDLE)
    {
        vkDestroySwapchainKHR(handle, std::exchange(m_swapChain, VK_NULL_HANDLE), nullptr);
    }
    m_bookkeeping.clear();
    m_sets.clear();
}

std::vector<std::uint64_t> SwapChainImageSource::GetImageIds() const
{
    return FrameKeysOf(m_sets);
}

const ImageSet& SwapChainImageSource::GetImage(std::uint64_t frameKey) const
{
    return ImageSetOf(m_sets, frameKey, "Invalid image set!");
}

std::optional<std::uint64_t> SwapChainImageSource::Acquire(VkSemaphore available)
{
    // Vulkan takes this timeout in nanoseconds, so this is 100 ms. On timeout nothing is returned
    // and no rebuild is flagged.
    constexpr std::uint64_t timeOut = 100'000'000;
    std::uint32_t index = 0;
    const VkResult result = vkAcquireNextImageKHR(m_device->GetDevice(), m_swapChain, timeOut, available, VK_NULL_HANDLE, &index);
    const AcquisitionOutcome outcome = OnAcquisition(result);
    // Set on suboptimal as well, even though the image is still drawn into this frame.
    if (outcome.m_rebuild)
    {
        Log().Warning("Rendering to suboptimal or out of date image in swap chain. Code: " + std::to_string(static_cast<int>(result)));
        m_rebuild = true;
    }
    if (!outcome.m_acquired)
    {
        return std::nullopt;
    }
    // Linear search of the bookkeeping; an index held by no record throws below.
    for (const auto& [frameKey, record] : m_bookkeeping)
    {
        if (record.m_index == index)
        {
            return frameKey;
        }
    }
    throw Common::ApplicationErrorException("Error while trying to obtain swap chain ID. Unknown image index.");
}

void SwapChainImageSource::Release(VkSemaphore finished, std::uint64_t frameKey)
{
    // An unknown key throws before anything is presented.
    const auto found = m_bookkeeping.find(frameKey);
    if (found == m_bookkeeping.end())
    {
        throw Common::ApplicationErrorException("Error while trying to obtain swap chain image index. Unknown image ID.");
    }
    // A null semaphore gives a wait count of 0, so Vulkan does not read the pointer.
    const VkPresentInfoKHR presentation{
        .sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR,
        .pNext = nullptr,
        .waitSemaphoreCount = finished == VK_NULL_HANDLE ? 0u : 1u,
        .pWaitSemaphores = &finished,
        .swapchainCount = 1,
        .pSwapchains = &m_swapChain,
        .pImageIndices = &found->second.m_index,
        .pResults = nullptr,
    };
    const VkResult result = vkQueuePresentKHR(m_device->GetGraphicsQueue(), &presentation);
    // An out-of-date or suboptimal present is only logged; the image counts as handed back.
    if (OutOfDate(result))
    {
        Log().Warning("Presenting of suboptimal or out of date image in swap chain. Code: " + std::to_string(static_cast<int>(result)));
    }
    else if (result != VK_SUCCESS)
    {
        // Any other failure throws with its code.
        ThrowImageError(result);
    }
}
} // namespace Vulkan
