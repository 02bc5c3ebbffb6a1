#pragma once
// The stateful camera handlers: mouse look and aperture look follow cursor motion, pan and yaw
// drag follow a held button. Each state belongs to the user input service and fires only while
// the held modifiers equal its modes exactly. Main thread only.
#include <common/Coordinates.h>
#include <portal/Mode.h>

#include <cstdint>
#include <optional>

namespace Core
{
using CursorPosition = Vyko::two_dimensional_coordinate<short>;

// AngleUnderCursor's answer when the cursor's ray does not reach the ground.
inline constexpr float NoAngle = 10.0f;
inline constexpr float FullTurn = 6.2831855f;

// Angle in [0, 2π) about the ground point at the centre of the view towards the ground point under
// the cursor, or NoAngle.
float AngleUnderCursor();
// The cursor position through the current camera's inverse projection at that depth.
Vyko::three_dimensional_coordinate<float> UnprojectCursor(float depth);

// Follows the cursor while the modes match: after a pause of more than 25 ms the first motion only
// records where the cursor is, so a look never jumps.
class LookTracking
{
public:
    Window::ModeSet m_modes;

protected:
    // The motion since the last one seen with matching modes, when there is one to act on.
    std::optional<Vyko::two_dimensional_coordinate<std::int32_t>> Follow(CursorPosition position,
                                                                         const Window::ModeSet& modes);

private:
    Vyko::two_dimensional_coordinate<std::int32_t> m_last;
    std::uint64_t m_lastMotion = 0;
};

// Turns the camera's aperture about itself.
class ApertureLookState final : public LookTracking
{
public:
    bool OnMotion(CursorPosition position, const Window::ModeSet& modes);
};

// Turns the camera about its root, and the sun with it while the light is attached.
class MouseLookState final : public LookTracking
{
public:
    // Reads the look sensitivity and hands it to the message totem.
    MouseLookState();
    bool OnMotion(CursorPosition position, const Window::ModeSet& modes);
};

enum class DragPhase : std::uint32_t
{
    Started = 0,
    Moving = 1,
    Idle = 2,
};

// Follows a held button: a press with matching modes starts the drag, every hold moves it, the
// release or a hold with other modes ends it. A handler that returns true consumes the input.
class ButtonDrag
{
public:
    virtual bool OnPress(const Window::ModeSet& modes) = 0;
    virtual bool OnHold(const Window::ModeSet& modes) = 0;
    virtual bool OnRelease() = 0;

    Window::ModeSet m_modes;

protected:
    ~ButtonDrag() = default;
};

// Turns the root and the sun by the angle the ground under the cursor has turned since the press.
class YawDragState final : public ButtonDrag
{
public:
    bool OnPress(const Window::ModeSet& modes) override;
    bool OnHold(const Window::ModeSet& modes) override;
    bool OnRelease() override;

private:
    float m_reference = 0.0f;
    DragPhase m_phase = DragPhase::Idle;
};

// Moves the root so that the point grabbed at the press stays under the cursor.
class PanDragState final : public ButtonDrag
{
public:
    bool OnPress(const Window::ModeSet& modes) override;
    bool OnHold(const Window::ModeSet& modes) override;
    bool OnRelease() override;

private:
    void Stop();

    float m_depth = 0.0f;
    Vyko::three_dimensional_coordinate<float> m_last;
    DragPhase m_phase = DragPhase::Idle;
};
} // namespace Core
