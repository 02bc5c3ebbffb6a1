#pragma once
// The studio's one directional light: colour, intensity and a direction turned from the
// configured default position by elevation, azimuth and extra rotations; optionally shown as an
// arrow at the origin. Owned by the studio. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Vulkan
{
class VYKO_API ISun : public Vyko::Intrudable
{
public:
    virtual Common::Rgb GetColor() = 0;
    virtual void SetColor(const Common::Rgb& color) = 0;
    // The colour in 0 to 1 times the intensity, w = 1.
    virtual Vyko::four_dimensional_coordinate<float> GetLight() = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetDefaultPosition() = 0;
    virtual void Update() = 0;
    // Normalised, w = 1.
    virtual Vyko::four_dimensional_coordinate<float> GetDirection() = 0;
    virtual float GetIntensity() = 0;
    // Not clamped.
    virtual void SetIntensity(float intensity) = 0;
    // Extra rotations in radians, added to elevation (about x) and azimuth (about y).
    virtual void SetRotationY(float radians) = 0;
    virtual float GetRotationY() = 0;
    virtual void RotateY(float radians) = 0;
    virtual void SetRotationX(float radians) = 0;
    virtual float GetRotationX() = 0;
    virtual void RotateX(float radians) = 0;
    virtual void SetRotationZ(float radians) = 0;
    virtual float GetRotationZ() = 0;
    virtual void RotateZ(float radians) = 0;
    // Degrees; above 90 becomes 90.
    virtual void SetElevation(std::uint16_t degrees) = 0;
    virtual std::uint16_t GetElevation() = 0;
    // Degrees; above 360 becomes 360.
    virtual void SetAzimuth(std::uint16_t degrees) = 0;
    virtual std::uint16_t GetAzimuth() = 0;
    // The arrow is made at the first call; showing it aims it along the current direction.
    virtual void ShowDirection(bool show) = 0;
    // Whether the arrow is shown: false until the first ShowDirection(true).
    virtual bool IsDirectionShown() = 0;
};
} // namespace Vulkan
