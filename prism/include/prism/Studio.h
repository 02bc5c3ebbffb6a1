#pragma once
// The lit stage everything 3-D is seen in: cameras and the sun. The renderer owns the one studio;
// callers keep the raw pointers it hands out only while the renderer lives. Main thread only.
#include <common/Export.h>
#include <prism/Camera.h>
#include <prism/Sun.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Vulkan
{
class VYKO_API IStudio : public Vyko::Intrudable
{
public:
    // 0 is the current camera; an id not seen before makes a new camera under that id.
    virtual ICamera* GetCamera(std::uint64_t id) = 0;
    virtual ISun* GetSun() = 0;
};
} // namespace Vulkan
