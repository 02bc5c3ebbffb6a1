#pragma once
// A headless device with everything the pipelines and content decorators need: the compiled
// shaders and the palettes in the temporary installation, the asset tools, the configuration, the message totem,
// a clock the test sets, and the renderer stand-in whose studio lights the world kinds.
#include "DeviceWithTools.h"
#include "RendererStandIn.h"

#include <testsupport/FakeTimeProvider.h>

namespace Test
{
class DrawingDevice : public DeviceWithTools
{
protected:
    DrawingDevice()
    {
        m_installation.CopyInstalledContent("shaders/compiled");
        // The paletted kind's texture is the default palette's image.
        m_installation.CopyInstalledContent("palettes");
    }

    Registered<Common::STimeProvider, FakeTimeProvider> m_time;
    Registered<Vulkan::SPrism, RendererStandIn> m_renderer;
};
} // namespace Test
