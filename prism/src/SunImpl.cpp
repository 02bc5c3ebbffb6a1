/*
 * Holds the sun's light and direction. Colour, intensity and default position come from the
 * studio's configuration keys. The direction is recomputed on each GetDirection call by turning
 * the default position about x, then y, then z, and normalising the result. Elevation and azimuth
 * are whole degrees, clamped when set and added to the x and y turns. The arrow is made on the
 * first ShowDirection call and is re-aimed only by that call.
 */
#include "SunImpl.h"

#include "StudioKeys.h"

#include <artkit/RenderableFactory.h>
#include <artkit/Tools.h>
#include <prism/Matrix4x4.h>
#include <toolbelt/AlignmentAngles.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>

namespace Vulkan
{
namespace
{
constexpr std::uint16_t HighestElevation = 90;
constexpr std::uint16_t LargestAzimuth = 360;
constexpr int FullIntensityPermille = 1000;
const Common::Rgb ArrowColor{250, 250, 0};

float Channel(std::uint8_t value, float scale)
{
    // Example: 255 at intensity 0.8 gives 0.8, and 51 gives 0.16.
    return static_cast<float>(value) / 255.0f * scale;
}
} // namespace

SunImpl::SunImpl()
    : m_defaultPosition(Common::Config::ReadKey(StudioKeys::SunDefaultPosition)),
      m_color(Common::Config::ReadKey(StudioKeys::SunDefaultColor))
{
    const int permille = Common::Config::ReadKey(StudioKeys::SunDefaultIntensityPermille);
    // Clamped to 0 to 1000 before scaling: 800 gives 0.8, 1500 gives 1.0 and -5 gives 0.
    m_intensity = static_cast<float>(std::clamp(permille, 0, FullIntensityPermille)) / FullIntensityPermille;
}

Common::Rgb SunImpl::GetColor()
{
    return m_color;
}

void SunImpl::SetColor(const Common::Rgb& color)
{
    m_color = color;
}

Vyko::four_dimensional_coordinate<float> SunImpl::GetLight()
{
    return {Channel(m_color.m_r, m_intensity), Channel(m_color.m_g, m_intensity), Channel(m_color.m_b, m_intensity), 1.0f};
}

Vyko::three_dimensional_coordinate<float> SunImpl::GetDefaultPosition()
{
    return m_defaultPosition;
}

// There is nothing to advance, because the direction is computed when asked for.
void SunImpl::Update()
{
}

// Turns skipped for a zero angle leave the default position exactly as configured. A default
// position of length 0 gives NaN components.
Vyko::four_dimensional_coordinate<float> SunImpl::GetDirection()
{
    Vyko::four_dimensional_coordinate<float> p{m_defaultPosition.m_x, m_defaultPosition.m_y, m_defaultPosition.m_z, 1.0f};
    if (m_rotationX != 0.0f || m_elevation != 0)
    {
        // Example: elevation 30 and a rotation of 0.1 turn about x by 30 degrees in radians plus
        // 0.1.
        p = Apply(RotationX(static_cast<float>(m_elevation) * DegreesToRadians + m_rotationX), p);
    }
    if (m_rotationY != 0.0f || m_azimuth != 0)
    {
        p = Apply(RotationY(static_cast<float>(m_azimuth) * DegreesToRadians + m_rotationY), p);
    }
    if (m_rotationZ != 0.0f)
    {
        p = Apply(RotationZ(m_rotationZ), p);
    }
    const float length = std::sqrt(p.m_x * p.m_x + p.m_y * p.m_y + p.m_z * p.m_z);
    return {p.m_x / length, p.m_y / length, p.m_z / length, 1.0f};
}

float SunImpl::GetIntensity()
{
    return m_intensity;
}

void SunImpl::SetIntensity(float intensity)
{
    // Unlike the configured value, an intensity set here is not clamped.
    m_intensity = intensity;
}

void SunImpl::SetRotationY(float radians)
{
    m_rotationY = radians;
}

float SunImpl::GetRotationY()
{
    return m_rotationY;
}

void SunImpl::RotateY(float radians)
{
    m_rotationY += radians;
}

void SunImpl::SetRotationX(float radians)
{
    m_rotationX = radians;
}

float SunImpl::GetRotationX()
{
    return m_rotationX;
}

void SunImpl::RotateX(float radians)
{
    m_rotationX += radians;
}

void SunImpl::SetRotationZ(float radians)
{
    m_rotationZ = radians;
}

float SunImpl::GetRotationZ()
{
    return m_rotationZ;
}

void SunImpl::RotateZ(float radians)
{
    m_rotationZ += radians;
}

void SunImpl::SetElevation(std::uint16_t degrees)
{
    // Example: 120 stores 90.
    m_elevation = std::min(degrees, HighestElevation);
}

std::uint16_t SunImpl::GetElevation()
{
    return m_elevation;
}

// 360 stays 360: it gives the same direction as 0.
void SunImpl::SetAzimuth(std::uint16_t degrees)
{
    m_azimuth = std::min(degrees, LargestAzimuth);
}

std::uint16_t SunImpl::GetAzimuth()
{
    return m_azimuth;
}

void SunImpl::ShowDirection(bool show)
{
    if (!m_arrow)
    {
        const auto factory = Vyko::Singleton<Tools::Content::STools>::Instance()->CreateRenderableFactory();
        m_arrow = factory->GetArrow("SunDirection", ArrowColor, true)->CreateInstance("/Sun");
        // A new arrow first points along the default position, even when this call hides it.
        AimArrow(m_defaultPosition);
    }
    if (show)
    {
        const auto direction = GetDirection();
        // The arrow follows later turns only when ShowDirection(true) is called again.
        AimArrow({direction.m_x, direction.m_y, direction.m_z});
        m_arrow->Show();
    }
    else
    {
        m_arrow->Hide();
    }
}

bool SunImpl::IsDirectionShown()
{
    // False until the first ShowDirection call has made the arrow.
    return m_arrow && m_arrow->IsVisible();
}

void SunImpl::AimArrow(const Vyko::three_dimensional_coordinate<float>& direction)
{
    const auto angles = Vyko::DeriveAlignmentAngles(direction);
    auto& placement = m_arrow->GetTransformer();
    // The pitch angle goes into the RotateY step and the yaw into the RotateZ step, each at the
    // index the arrow's transformer reports.
    placement.SetOp({TransformOpKind::RotateY, 0.0f, angles.m_pitch, 0.0f}, placement.RotateYIndex());
    placement.SetOp({TransformOpKind::RotateZ, 0.0f, 0.0f, angles.m_yaw}, placement.RotateZIndex());
}
} // namespace Vulkan
