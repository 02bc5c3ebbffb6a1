#pragma once
// The renderer: owns the window's Vulkan stack, the studio and every renderable, and draws one
// frame per main-loop pass. The host makes and owns the one instance; everything it hands out as
// a raw pointer stays its own and valid while it lives. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>
#include <prism/Studio.h>
#include <prism/UnitTests.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

// The pixel array comes from the asset tools and the window from the window library; callers that
// use them include those headers.
namespace Tools
{
class IPixelArray;
}
namespace Window
{
class IWindow;
}

namespace Vulkan
{
class VYKO_API SPrism
{
public:
    virtual ~SPrism() = default;

    // Nothing happens while the window's drawable area is 0; a changed drawable size rebuilds the
    // swap chain first.
    virtual void RunOnscreenFrame() = 0;
    // One frame of only the given kinds, through the current camera, read back. Null for a size
    // without area or no kinds.
    virtual boost::intrusive_ptr<Tools::IPixelArray> RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short> size,
                                                                      const RenderedContentKinds& kinds) = 0;
    virtual Window::IWindow* GetWindow() = 0;
    // Never null.
    virtual IStudio* GetStudio() = 0;
    // Never null: a missing renderable is made with an empty mesh. A kind without a content
    // context files it under Null.
    virtual IRenderable* GetOrCreateRenderable(const std::string& name, RenderedContentKind kind) = 0;
    // Null when the kind has no content context or holds no renderable of that name.
    virtual IRenderable* FindRenderable(const std::string& name, RenderedContentKind kind) = 0;
    // The renderable is no longer drawn; it is destroyed once nobody holds its instances. Nothing
    // happens for a name the kind does not hold.
    virtual void RemoveRenderable(const std::string& name, RenderedContentKind kind) = 0;
    // Made on the first call.
    virtual IUnitTests* GetUnitTests() = 0;
};

// Needs the message log, the runtime unique ids and the time provider. Throws
// "Multiple instances of Prism!" at a second call. Opens the application window. The caller owns
// the result.
VYKO_API SPrism* ManufacturePrism();
} // namespace Vulkan
