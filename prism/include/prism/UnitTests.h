#pragma once
// The renderer's built-in checks for a test host: GPU texture objects from an image file, a test
// image and two images derived from it written to content/ut_result, and the default palette
// image compared with its stored pattern. Owned by the renderer, made on first request. Main
// thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API IUnitTests : public Vyko::Intrudable
{
public:
    // A failed palette comparison ends the run there, silently; a GPU object that cannot be made
    // throws.
    virtual void Run() = 0;
    virtual void Update() = 0;
};
} // namespace Vulkan
