#pragma once
// The renderer: owns the window's Vulkan stack, the studio and every renderable, and draws one
// frame per main-loop pass. The host makes and owns the one instance; everything it hands out as
// a raw pointer stays its own and valid while it lives. Main thread only.
#include <common/Export.h>
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>
#include <prism/Studio.h>

#include <string>

namespace Vulkan
{
class VYKO_API SPrism
{
public:
    virtual ~SPrism() = default;

    // Nothing happens while the window's drawable area is 0; a changed drawable size rebuilds the
    // swap chain first.
    virtual void RunOnscreenFrame() = 0;
    // Never null.
    virtual IStudio* GetStudio() = 0;
    // Never null: a missing renderable is made with an empty mesh. A kind without a content
    // context files it under Null.
    virtual IRenderable* GetOrCreateRenderable(const std::string& name, RenderedContentKind kind) = 0;
    // Null when the kind has no content context or holds no renderable of that name.
    virtual IRenderable* FindRenderable(const std::string& name, RenderedContentKind kind) = 0;
};

// Needs the message log, the runtime unique ids and the time provider. Throws
// "Multiple instances of Prism!" at a second call. Opens the application window. The caller owns
// the result.
VYKO_API SPrism* ManufacturePrism();
} // namespace Vulkan
