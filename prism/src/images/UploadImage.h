#pragma once
// Copying a pixel array into an image and filling its mip chain: three waited submissions, so the
// image is ready to sample when the call returns. Uploads happen on first use and on change of
// the pixels, never per frame. Main thread only.
#include "device/LogicalDevice.h"
#include "images/ImageLayoutState.h"

#include <artkit/PixelArray.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// Leaves every level Sampled. An array of another size than the image is logged as a warning and
// replaced, in the caller's pointer, by one of the image's size: the array at the top left,
// transparent black around it, anything beyond the image dropped. Needs the asset tools then.
void UploadImage(boost::intrusive_ptr<Tools::IPixelArray>& pixels, ImageLayoutState& state,
                 const boost::intrusive_ptr<LogicalDevice>& device);

// Records the blits that fill levels level to levelCount − 1 from the level above each, extents
// halved and at least 1, so every counted level is written; returns the first level not written.
std::uint32_t BlitMipLevels(ImageLayoutState& state, std::uint32_t levelCount, VkCommandBuffer commands, std::uint32_t level);
} // namespace Vulkan
