#pragma once
// The lit stage everything 3-D is seen in: cameras with one current camera, the sun and the
// ambient light. The renderer owns the one studio; callers keep the raw pointers it hands out
// only while the renderer lives. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <prism/Camera.h>
#include <prism/Sun.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Vulkan
{
class VYKO_API IStudio : public Vyko::Intrudable
{
public:
    // 0 is the current camera; an id not seen before makes a new camera under that id without
    // making it current.
    virtual ICamera* GetCamera(std::uint64_t id) = 0;
    // 0 removes every stored camera. Removing the current camera makes the default one current.
    virtual void RemoveCamera(std::uint64_t id) = 0;
    // 0 selects the default camera; an id never stored changes nothing.
    virtual void SelectCamera(std::uint64_t id) = 0;
    virtual ISun* GetSun() = 0;
    virtual Common::Rgb GetAmbientColor() = 0;
    virtual void SetAmbientColor(const Common::Rgb& color) = 0;
    // The ambient colour in 0 to 1, w = 1.
    virtual Vyko::four_dimensional_coordinate<float> GetAmbientLight() = 0;
};
} // namespace Vulkan
