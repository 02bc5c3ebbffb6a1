#pragma once
// Places a camera: one nine-step transformer, read through two views, the root (an orbit centre
// with yaw, pitch and roll) and the aperture (the eye relative to it). The view matrix is the
// transformer's inverse composition. Reference counted; the camera holds one. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <prism/AperturePositioner.h>
#include <prism/Matrix4x4.h>
#include <prism/RootPositioner.h>
#include <prism/Transformer.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
class VYKO_API IPositioner : public Vyko::Intrudable
{
public:
    // Both scales to 1, the aperture to "Studio/Camera/ApertureDefaultPosition", the root to the
    // origin with "Studio/Camera/RootDefaultAngles". A value that does not parse throws
    // "Failed to read configuration key: <key>." after the steps have been reset.
    virtual void ResetToDefaults() = 0;
    // An independent positioner with the same steps; it is not reset.
    virtual boost::intrusive_ptr<IPositioner> Clone() = 0;
    virtual IRootPositioner* GetRootPositioner() = 0;
    virtual IAperturePositioner* GetAperturePositioner() = 0;
    virtual Matrix4x4 GetViewMatrix() = 0;
    // Exact only while both scales are 1.
    virtual Matrix4x4 GetInverseViewMatrix() = 0;
    // The scale applied outermost, around the orbit centre.
    virtual void SetScale(const Vyko::three_dimensional_coordinate<float>& scale) = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetScale() = 0;
    // The scale applied innermost, at the eye.
    virtual void SetPostScale(const Vyko::three_dimensional_coordinate<float>& scale) = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetPostScale() = 0;
    virtual const Transformer& GetTransformer() const = 0;
    virtual Transformer& GetTransformer() = 0;
};
} // namespace Vulkan
