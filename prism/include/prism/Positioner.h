#pragma once
// Places a camera: an orbit centre with angles (root) and an eye relative to it (aperture).
// Reference counted; the camera holds one. Main thread only.
#include <common/Export.h>
#include <prism/AperturePositioner.h>
#include <prism/RootPositioner.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API IPositioner : public Vyko::Intrudable
{
public:
    // Back to "Studio/Camera/ApertureDefaultPosition" and "Studio/Camera/RootDefaultAngles".
    virtual void ResetToDefaults() = 0;
    virtual IRootPositioner* GetRootPositioner() = 0;
    virtual IAperturePositioner* GetAperturePositioner() = 0;
};
} // namespace Vulkan
