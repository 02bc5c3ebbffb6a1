/*
 * Moves camera 0 of the studio through the renderer singleton, reading back positions, angles and
 * rays along the way. Most reads are dropped; only pitch, yaw and the picking ray feed later
 * calls. ExerciseViewLine resets the positioner on each call, so every angle starts from the
 * defaults. The other two exercises start from wherever the camera was left, which is why Prepare
 * resets it between them.
 */
#include "maths/CameraExercises.h"

#include "maths/MatrixHelpers.h"

#include <common/LineGeometry.h>
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <toolbelt/Singleton.h>

#include <array>

namespace Selfcheck
{
namespace
{
Vulkan::ICamera& CurrentCamera()
{
    // Camera slot 0 of the studio is dereferenced without a check.
    return *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
}
} // namespace

void ExerciseViewLine(float angle)
{
    Vulkan::ICamera& camera = CurrentCamera();
    Vulkan::IPositioner& positioner = *camera.GetPositioner();
    Vulkan::IAperturePositioner& aperture = *positioner.GetAperturePositioner();
    // Resetting first means no earlier angle or move carries into this one.
    positioner.ResetToDefaults();
    aperture.Move({10.0f, 0.0f, 10.0f});
    positioner.GetRootPositioner()->SetYaw(angle);
    aperture.GetWorldPosition();
    // The aperture's world position is read both before and after the root is recentred.
    camera.RecenterRoot();
    aperture.GetWorldPosition();

    const Vulkan::PickingRay ray = camera.GetPickingRay({0.0f, 0.0f});
    const Vector3& n = ray.m_near;
    const Vector3& f = ray.m_far;
    // XAtY refuses two equal points; ends that differ in y never are.
    if (n.m_y != f.m_y)
    {
        // Each call pairs one horizontal coordinate with y, so the two together give the x and z
        // where the centre ray meets y = 0.
        Common::XAtY({n.m_x, n.m_y}, {f.m_x, f.m_y}, 0.0f);
        Common::XAtY({n.m_z, n.m_y}, {f.m_z, f.m_y}, 0.0f);
    }
}

std::vector<float> ViewLineAngles()
{
    // The three fixed angles come first.
    std::vector<float> angles{0.0f, 3.14159274f, 1.57079637f};
    // The loop adds 0.32 + 0.52k for k from 0 to 13. The last value is 7.08, and the next, 7.60,
    // is past 7.11. That makes 17 angles in all.
    for (float angle = 0.32f; angle <= 7.11f; angle += 0.52f)
    {
        angles.push_back(angle);
    }
    return angles;
}

void ExercisePrismRotation()
{
    Vulkan::IPositioner& positioner = *CurrentCamera().GetPositioner();
    Vulkan::IAperturePositioner& aperture = *positioner.GetAperturePositioner();
    // SetPosition places the eye at absolute coordinates, unlike the Move in ExerciseViewLine.
    aperture.SetPosition({-120.0f, 140.0f, -120.0f});
    aperture.GetWorldPosition();
    Vector3 origin{};
    aperture.AimThrough(origin);
    const float pitch = aperture.GetPitch();
    const float yaw = aperture.GetYaw();
    positioner.GetInverseViewMatrix();
    // The rotation is built from the negated pitch and yaw, then dropped.
    Vulkan::RotationZYX({-pitch, -yaw, 0.0f});
}

void ExercisePrismCorners()
{
    Vulkan::IAperturePositioner& aperture = *CurrentCamera().GetPositioner()->GetAperturePositioner();
    // The four corners and four edge midpoints of the cube's top face (y = 1) and of its bottom
    // face (y = -1). None points straight up or down.
    constexpr std::array<Vector3, 16> directions{{{-1, 1, -1},
                                                  {-1, 1, 0},
                                                  {0, 1, 1},
                                                  {-1, 1, 1},
                                                  {1, 1, 1},
                                                  {1, 1, 0},
                                                  {0, 1, -1},
                                                  {1, 1, -1},
                                                  {-1, -1, -1},
                                                  {-1, -1, 0},
                                                  {0, -1, 1},
                                                  {-1, -1, 1},
                                                  {1, -1, 1},
                                                  {1, -1, 0},
                                                  {0, -1, -1},
                                                  {1, -1, -1}}};
    for (const Vector3& direction : directions)
    {
        aperture.SetDirection(direction);
        aperture.GetAngles();
    }
    // Pitch and yaw are zeroed at the end, whatever the last direction set.
    aperture.SetPitch(0.0f);
    aperture.SetYaw(0.0f);
}
} // namespace Selfcheck
