#pragma once
// The studio's current camera, looked up at each call. Main thread only.
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <toolbelt/Singleton.h>

namespace Selfcheck
{
inline Vulkan::ICamera& CurrentCamera()
{
    return *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
}
} // namespace Selfcheck
