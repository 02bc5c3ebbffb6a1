/*
 * Turns cursor motion and held buttons into camera movement. The look states take the motion that
 * LookTracking::Follow reports and scale it into yaw and pitch of the aperture or the root. The
 * drag states keep a phase that a press starts and a hold or release ends. Yaw drag measures the
 * ground angle under the cursor, and pan drag measures the unprojected cursor point. Ground points
 * come from the camera's picking ray cut at height zero, and the sun follows the root's turns.
 */
#include "LookAndDrag.h"

#include <common/LineGeometry.h>
#include "ViewCommands.h"

#include <bedrock/MessageTotem.h>
#include <bedrock/TimeProvider.h>
#include <common/WindowKeys.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>
#include <trellis/Cursor.h>

#include <algorithm>
#include <cmath>

namespace Core
{
namespace
{
constexpr std::uint64_t LookPauseMicroseconds = 25'000;
constexpr float MouseLookStep = 0.0015f;
constexpr float ApertureLookStep = 0.0005f;
// A root angle that changed by less than this hit its limit, and the sun stays as it is.
constexpr float AngleChange = 0.00011920929f;
constexpr float Pi = 3.1415927f;

Common::SMessageTotem& Totem()
{
    return *Vyko::Singleton<Common::SMessageTotem>::Instance();
}

Vulkan::ISun& Sun()
{
    return *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetSun();
}

Vulkan::IRootPositioner& Root()
{
    return *CurrentCamera().GetPositioner()->GetRootPositioner();
}

// Cuts the picking ray through a normalized device point at the plane y = 0; the result is all
// NoCrossing when the ray is level.
Vyko::three_dimensional_coordinate<float> GroundUnder(const Vyko::two_dimensional_coordinate<float>& devicePoint)
{
    const Vulkan::PickingRay ray = CurrentCamera().GetPickingRay(devicePoint);
    return Common::PointAtHeight(ray.m_near, ray.m_far, 0.0f);
}
} // namespace

float AngleUnderCursor()
{
    const auto ground = GroundUnder(Vyko::Singleton<Ui::SCursor>::Instance()->GetNormalizedPosition());
    if (ground.m_x == Common::NoCrossing && ground.m_y == Common::NoCrossing && ground.m_z == Common::NoCrossing)
    {
        return NoAngle;
    }
    // The device point (0,0) gives the ground point at the centre of the view.
    const auto centre = GroundUnder({0.0f, 0.0f});
    const float dz = centre.m_z - ground.m_z;
    const float dx = centre.m_x - ground.m_x;
    // The cursor right over the centre gives no direction to measure.
    if (dz == 0.0f && dx == 0.0f)
    {
        return NoAngle;
    }
    // The asin of |dz| over the length is an angle in [0, π/2]; the signs of dz and dx then pick
    // the quadrant. For dz=1 and dx=-1 the angle is π/4, and the dz≥0, dx<0 branch turns it into
    // 3π/4.
    const float angle = std::fabs(std::asin(dz / std::sqrt(dz * dz + dx * dx)));
    if (dz >= 0.0f)
    {
        return dx >= 0.0f ? angle : Pi - angle;
    }
    // With dz<0, dx≥0 gives 2π minus the angle and dx<0 gives π plus it; for example dz=-1, dx=-1
    // gives 5π/4.
    return dx >= 0.0f ? FullTurn - angle : Pi + angle;
}

Vyko::three_dimensional_coordinate<float> UnprojectCursor(float depth)
{
    const auto cursor = Vyko::Singleton<Ui::SCursor>::Instance()->GetNormalizedPosition();
    return CurrentCamera().Unproject({cursor.m_x, cursor.m_y, depth});
}

std::optional<Vyko::two_dimensional_coordinate<std::int32_t>> LookTracking::Follow(CursorPosition position,
                                                                                   const Window::ModeSet& modes)
{
    // A motion with other modes returns before the position and time are stored, so the next
    // matching motion is measured from the last matching one.
    if (modes != m_modes)
    {
        return std::nullopt;
    }
    const Vyko::two_dimensional_coordinate<std::int32_t> motion{position.m_x - m_last.m_x, position.m_y - m_last.m_y};
    m_last = {position.m_x, position.m_y};
    const std::uint64_t now = Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
    // Unsigned difference of the time provider's values. Because m_lastMotion starts at 0, the
    // first motion is measured against time zero.
    const std::uint64_t elapsed = now - m_lastMotion;
    m_lastMotion = now;
    if (elapsed > LookPauseMicroseconds)
    {
        return std::nullopt;
    }
    return motion;
}

bool ApertureLookState::OnMotion(CursorPosition position, const Window::ModeSet& modes)
{
    if (const auto motion = Follow(position, modes))
    {
        auto* aperture = CurrentCamera().GetPositioner()->GetAperturePositioner();
        // Both axes are negated. A motion of +10 in x adds -0.005 to the aperture's yaw.
        aperture->AddYaw(static_cast<float>(-motion->m_x) * ApertureLookStep);
        aperture->AddPitch(static_cast<float>(-motion->m_y) * ApertureLookStep);
    }
    return false;
}

MouseLookState::MouseLookState()
{
    // Each sensitivity axis is clamped to 100..10000 and divided by 2500. A setting of 2500 gives
    // a factor of 1, and 50 is raised to 100, giving 0.04. An inverted vertical setting flips only
    // the vertical sign.
    const auto sensitivity = Common::Config::ReadKey(Common::Config::MouseLookSensitivity);
    const auto clamp = [](unsigned short value) {
        return static_cast<float>(std::clamp<unsigned short>(value, 100, 10000));
    };
    const float sign = Common::Config::ReadKey(Common::Config::MouseInvertedVertical) > 0 ? -1.0f : 1.0f;
    Totem().LookSensitivity.Write(
        {.vertical = clamp(sensitivity.m_y) * sign / 2500.0f, .horizontal = clamp(sensitivity.m_x) / 2500.0f});
}

bool MouseLookState::OnMotion(CursorPosition position, const Window::ModeSet& modes)
{
    const auto motion = Follow(position, modes);
    if (!motion)
    {
        return false;
    }
    const auto& factors = Totem().LookSensitivity.Read();
    // For example, a motion of 20 in y with a factor of 1 gives 20 × 0.0015 = 0.03 of pitch.
    const float vertical = static_cast<float>(motion->m_y) * MouseLookStep * factors.vertical;
    const float horizontal = static_cast<float>(motion->m_x) * MouseLookStep * factors.horizontal;

    auto& root = Root();
    // Read before the adds, so the checks below see how much of each step the root actually took.
    const float pitch = root.GetPitch();
    const float yaw = root.GetYaw();
    root.AddPitch(vertical);
    root.AddYaw(horizontal);
    // The root turns whether or not the light is attached; only the sun's rotation waits on it.
    if (!Totem().LightAttached.Read())
    {
        return false;
    }
    if (std::fabs(root.GetPitch() - pitch) >= AngleChange)
    {
        Sun().RotateX(vertical);
    }
    if (std::fabs(root.GetYaw() - yaw) >= AngleChange)
    {
        Sun().RotateY(horizontal);
    }
    return false;
}

bool YawDragState::OnPress(const Window::ModeSet& modes)
{
    // Every press first drops any drag in progress, so a press with other modes leaves the state
    // Idle.
    m_phase = DragPhase::Idle;
    if (modes != m_modes)
    {
        return false;
    }
    m_reference = AngleUnderCursor();
    // Valid angles lie below FullTurn and NoAngle is above it, so a press whose ray misses the
    // ground starts nothing.
    if (m_reference > FullTurn)
    {
        return false;
    }
    m_phase = DragPhase::Started;
    return true;
}

bool YawDragState::OnHold(const Window::ModeSet& modes)
{
    if (modes != m_modes || m_phase == DragPhase::Idle)
    {
        m_phase = DragPhase::Idle;
        return false;
    }
    const float angle = AngleUnderCursor();
    if (angle > FullTurn)
    {
        m_phase = DragPhase::Idle;
        return false;
    }
    // The turn is measured against the angle taken at the press, which this method leaves
    // unchanged.
    Root().AddYaw(angle - m_reference);
    Sun().RotateY(angle - m_reference);
    m_phase = DragPhase::Moving;
    return true;
}

bool YawDragState::OnRelease()
{
    m_phase = DragPhase::Idle;
    return false;
}

bool PanDragState::OnPress(const Window::ModeSet& modes)
{
    // A press while Started or Moving is ignored and not consumed.
    if (m_phase != DragPhase::Idle || modes != m_modes)
    {
        return false;
    }
    auto& camera = CurrentCamera();
    // In perspective the cursor is unprojected at the near plane's depth; in other projection
    // modes it is unprojected at depth 0.
    m_depth = camera.GetProjectionMode() == Vulkan::ProjectionMode::Perspective
                  ? camera.GetPerspectiveSettings().m_near
                  : 0.0f;
    m_phase = DragPhase::Started;
    // The grab point is stored at the press, so the first hold moves by the motion since the
    // press.
    m_last = UnprojectCursor(m_depth);
    return true;
}

bool PanDragState::OnHold(const Window::ModeSet& modes)
{
    if (modes != m_modes || m_phase == DragPhase::Idle)
    {
        Stop();
        return false;
    }
    m_phase = DragPhase::Moving;
    const auto point = UnprojectCursor(m_depth);
    auto& root = Root();
    // Moving by last minus current shifts the root against the cursor's movement. A point going
    // from x=2 to x=3 gives MoveRight(-1).
    root.MoveUp(m_last.m_y - point.m_y);
    root.MoveRight(m_last.m_x - point.m_x);
    m_last = point;
    return true;
}

bool PanDragState::OnRelease()
{
    Stop();
    return false;
}

// Returns to Idle and zeroes the grab point, so a later hold does nothing until a new press.
void PanDragState::Stop()
{
    m_phase = DragPhase::Idle;
    m_last = {};
}
} // namespace Core
