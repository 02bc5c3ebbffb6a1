/*
 * Drives the current camera through a perspective and then an orthographic projection. Points are
 * projected and unprojected, the built projection is multiplied by the inverse its settings hold
 * and rounded, and five picking rays are cast. Each run saves the camera's projection mode,
 * switches it, resets the positioner to its defaults and sets the saved mode back at the end.
 * Every computed value is discarded.
 */
#include "render/RenderChecks.h"

#include "maths/MatrixHelpers.h"
#include "render/StudioCamera.h"

#include <common/ConfigText.h>
#include <prism/Projection.h>

#include <array>

namespace Selfcheck
{
namespace
{
using DevicePoint = Vyko::two_dimensional_coordinate<float>;

// The centre first, then the four points halfway to the corners.
constexpr std::array<DevicePoint, 5> RayPoints{{{0.0f, 0.0f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}};

// Casts a ray at each of the five points but keeps only the centre one; the other four rays are
// asked for and dropped.
Vulkan::PickingRay CastRays(Vulkan::ICamera& camera)
{
    Vulkan::PickingRay centre = camera.GetPickingRay(RayPoints[0]);
    for (std::size_t point = 1; point < RayPoints.size(); ++point)
    {
        camera.GetPickingRay(RayPoints[point]);
    }
    return centre;
}

void RoundTripToThousandths(const Vulkan::Matrix4x4& projection, const Vulkan::Matrix4x4& inverse)
{
    Vulkan::Matrix4x4 product;
    Vulkan::Multiply(projection, inverse, product);
    // Rounds the product to thousandths, so 0.99987 becomes 999.87 times 1/1000, rounded to 1.0;
    // the result is dropped.
    RoundMatrix(product, 1000.0f);
}

// A device point of the projection of a view direction, brought back to three dimensions.
Vyko::three_dimensional_coordinate<float> DevicePointOf(const Vulkan::Matrix4x4& projection, float depth)
{
    const auto p = Vulkan::Apply(projection, {0.0f, 0.0f, depth, 0.0f});
    // Dividing by w brings the homogeneous result back to device coordinates.
    return {p.m_x / p.m_w, p.m_y / p.m_w, p.m_z / p.m_w};
}

void FormatTimes(const Vyko::three_dimensional_coordinate<float>& point, int times)
{
    for (int time = 0; time < times; ++time)
    {
        Vyko::CoordinateToText(point);
    }
}
} // namespace

void RenderCheckProjection()
{
    Vulkan::ICamera& camera = CurrentCamera();
    const Vulkan::ProjectionMode found = camera.GetProjectionMode();
    camera.SetProjectionMode(Vulkan::ProjectionMode::Perspective);
    Vulkan::PerspectiveSettings& settings = camera.GetPerspectiveSettings();
    // The positioner is reset before any point is projected, so every run starts from the default
    // camera placement.
    camera.GetPositioner()->ResetToDefaults();
    const Vulkan::Matrix4x4 projection = Vulkan::PerspectiveProjection(settings);
    // The inverse is the one the settings hold, not one computed here; RoundTripToThousandths
    // multiplies it with the freshly built projection.
    const Vulkan::Matrix4x4 inverse = settings.m_inverse;
    const float near = settings.m_near;
    const float far = settings.m_far;

    // Points on the view axis at the near and the far depth.
    camera.Project({0.0f, 0.0f, near});
    camera.Project({0.0f, 0.0f, far});
    // The fourth component is 0: the projection's own w row brings the depth in.
    camera.Unproject(DevicePointOf(projection, near));
    camera.Unproject(DevicePointOf(projection, far));
    RoundTripToThousandths(projection, inverse);
    const Vulkan::PickingRay centre = CastRays(camera);
    FormatTimes(centre.m_near, 5);
    FormatTimes(centre.m_far, 5);

    // The mode found on entry is set back, so the camera keeps only the reset positioner as a
    // lasting change.
    camera.SetProjectionMode(found);
}

void RenderCheckOrthographic()
{
    Vulkan::ICamera& camera = CurrentCamera();
    const Vulkan::ProjectionMode found = camera.GetProjectionMode();
    camera.SetProjectionMode(Vulkan::ProjectionMode::Orthographic);
    Vulkan::OrthographicSettings& settings = camera.GetOrthographicSettings();
    camera.GetPositioner()->ResetToDefaults();
    const Vulkan::Matrix4x4 projection = Vulkan::OrthographicProjection(settings);
    const Vulkan::Matrix4x4 inverse = settings.m_inverse;

    RoundTripToThousandths(projection, inverse);
    FormatTimes(CastRays(camera).m_near, 1);

    camera.SetProjectionMode(found);
}
} // namespace Selfcheck
