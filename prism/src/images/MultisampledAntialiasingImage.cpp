/*
 * Only wraps the device in a new, always-disabled holder; no GPU memory is allocated.
 */
#include "images/MultisampledAntialiasingImage.h"

namespace Vulkan
{
boost::intrusive_ptr<MultisampledAntialiasingImage> MakeMultisampledAntialiasingImage(boost::intrusive_ptr<LogicalDevice> device)
{
    return new MultisampledAntialiasingImage(std::move(device));
}
} // namespace Vulkan
