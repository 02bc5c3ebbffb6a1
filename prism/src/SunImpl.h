#pragma once
// The studio's sun: a direction turned from the configured default position by elevation,
// azimuth and extra rotations, a colour and an intensity, and an arrow made on first demand.
#include <prism/Instance.h>
#include <prism/Sun.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
class SunImpl final : public ISun
{
public:
    // Reads the sun's configuration keys; a value that does not parse throws.
    SunImpl();

    Common::Rgb GetColor() override;
    void SetColor(const Common::Rgb& color) override;
    Vyko::four_dimensional_coordinate<float> GetLight() override;
    Vyko::three_dimensional_coordinate<float> GetDefaultPosition() override;
    void Update() override;
    Vyko::four_dimensional_coordinate<float> GetDirection() override;
    float GetIntensity() override;
    void SetIntensity(float intensity) override;
    void SetRotationY(float radians) override;
    float GetRotationY() override;
    void RotateY(float radians) override;
    void SetRotationX(float radians) override;
    float GetRotationX() override;
    void RotateX(float radians) override;
    void SetRotationZ(float radians) override;
    float GetRotationZ() override;
    void RotateZ(float radians) override;
    void SetElevation(std::uint16_t degrees) override;
    std::uint16_t GetElevation() override;
    void SetAzimuth(std::uint16_t degrees) override;
    std::uint16_t GetAzimuth() override;
    void ShowDirection(bool show) override;
    bool IsDirectionShown() override;

private:
    // Turns the arrow, which lies along +x, to point along the direction.
    void AimArrow(const Vyko::three_dimensional_coordinate<float>& direction);

    std::uint16_t m_elevation = 0;
    std::uint16_t m_azimuth = 0;
    Vyko::three_dimensional_coordinate<float> m_defaultPosition;
    Common::Rgb m_color;
    float m_rotationX = 0.0f;
    float m_rotationY = 0.0f;
    float m_rotationZ = 0.0f;
    boost::intrusive_ptr<IInstance> m_arrow;
    float m_intensity = 0.0f;
};
} // namespace Vulkan
