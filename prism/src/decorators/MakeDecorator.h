#pragma once
// The decorator of each content kind with its shader files from the installation's compiled
// shaders. Called once per kind at the engine's bring-up. Main thread only.
#include "decorators/ContextDecorator.h"
#include "device/LogicalDevice.h"

#include <prism/RenderedContentKind.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
// Throws "Unsupported Shading kind!" for a kind above Null, and what the textured kinds' factories
// throw.
boost::intrusive_ptr<IContextDecorator> MakeDecorator(RenderedContentKind kind, const boost::intrusive_ptr<LogicalDevice>& device);
} // namespace Vulkan
