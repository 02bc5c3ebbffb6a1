#pragma once
// Reading an image the engine made back into a pixel array of the asset tools: level 0, copied
// through a staging buffer, every pixel made opaque. Synchronous: the GPU work is waited for.
// Main thread only.
#include "device/LogicalDevice.h"
#include "images/ImageLayoutState.h"

#include <artkit/PixelArray.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
// Level 0 of an R8G8B8A8 image as stored, alpha 255. Afterwards level 0 is in afterRead, where
// Unchanged stands for the kind it had before; an image read from Undifferentiated (logged as a
// warning: its content is undefined) stays ReadingFrom. Throws std::out_of_range
// "invalid vector subscript" for a state without levels, "Failed to map memory!", and what
// buffers and command buffers throw; needs the asset tools.
boost::intrusive_ptr<Tools::IPixelArray> ReadImage(ImageLayoutState& state, const boost::intrusive_ptr<LogicalDevice>& device,
                                                   ImageLayoutKind afterRead = ImageLayoutKind::Unchanged);

// The CPU side of a read-back: the mapped copy's bytes into the pixel array (its byte size of
// them), with every alpha byte set to 255, in one pass.
void CopyOpaque(const void* copied, Tools::IPixelArray& pixels);
} // namespace Vulkan
