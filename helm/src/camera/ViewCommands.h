#pragma once
// The camera commands behind the view actions. Each acts on the current camera of the renderer's
// studio, found anew at every call; the amount is the user input's speed factor. The commands
// are plain members of the user input service and never deleted through a base. Main thread only.
#include <portal/Mode.h>
#include <prism/Camera.h>
#include <prism/PerspectiveSettings.h>

#include <common/Coordinates.h>

namespace Core
{
// The current camera of the studio.
Vulkan::ICamera& CurrentCamera();

class ViewMover
{
public:
    virtual void Execute(float amount) = 0;

    // The modifier set the command's binding requires; empty until a binding stores one.
    Window::ModeSet m_modes;

protected:
    ~ViewMover() = default;
};

class RootMoving
{
public:
    virtual void Execute(float amount) = 0;

    Window::ModeSet m_modes;

protected:
    ~RootMoving() = default;
};

// Moves the aperture along its own axis towards or away from the root by amount × step.
class ApertureMover final : public ViewMover
{
public:
    explicit ApertureMover(float step) : m_step(step) {}
    void Execute(float amount) override;

private:
    float m_step;
};

// Changes one field of the perspective settings by amount × step, unclamped, in any projection mode.
class PerspectiveAdjuster final : public ViewMover
{
public:
    PerspectiveAdjuster(float Vulkan::PerspectiveSettings::*field, float step) : m_field(field), m_step(step) {}
    void Execute(float amount) override;

private:
    float Vulkan::PerspectiveSettings::*m_field;
    float m_step;
};

// Puts the camera back to its defaults over the recall position and turns the sun back to 0.
class ResetAtRecall final : public ViewMover
{
public:
    void Execute(float amount) override;
};

// Slides the root along its own x axis (MoveRight) or y axis (MoveUp) by amount × step.
class RootSlider final : public RootMoving
{
public:
    enum class Axis
    {
        Right,
        Up,
    };
    RootSlider(Axis axis, float step) : m_axis(axis), m_step(step) {}
    void Execute(float amount) override;

private:
    Axis m_axis;
    float m_step;
};

// Moves the root's translation by amount × direction in world axes.
class RootShifter final : public RootMoving
{
public:
    explicit RootShifter(const Vyko::three_dimensional_coordinate<float>& direction) : m_direction(direction) {}
    void Execute(float amount) override;

private:
    Vyko::three_dimensional_coordinate<float> m_direction;
};

// One object per camera command.
struct ViewCommands
{
    ApertureMover m_moveForward{1.5f * 0.5f};
    ApertureMover m_moveBackward{-1.5f * 0.5f};
    ApertureMover m_zoomIn{15.0f * 0.5f};
    ApertureMover m_zoomOut{-15.0f * 0.5f};
    PerspectiveAdjuster m_fovIn{&Vulkan::PerspectiveSettings::m_fieldOfViewDegrees, 0.1f};
    PerspectiveAdjuster m_fovOut{&Vulkan::PerspectiveSettings::m_fieldOfViewDegrees, -0.1f};
    PerspectiveAdjuster m_nearClipIn{&Vulkan::PerspectiveSettings::m_near, 0.5f};
    PerspectiveAdjuster m_nearClipOut{&Vulkan::PerspectiveSettings::m_near, -0.5f};
    PerspectiveAdjuster m_farClipIn{&Vulkan::PerspectiveSettings::m_far, 0.5f};
    PerspectiveAdjuster m_farClipOut{&Vulkan::PerspectiveSettings::m_far, -0.5f};
    ResetAtRecall m_resetAtRecall;
    RootSlider m_rootMoveLeft{RootSlider::Axis::Right, -0.5f};
    RootSlider m_rootMoveRight{RootSlider::Axis::Right, 0.5f};
    RootSlider m_rootMoveUp{RootSlider::Axis::Up, 0.5f};
    RootSlider m_rootMoveDown{RootSlider::Axis::Up, -0.5f};
    // The "Z" commands move along x and the "X" commands along z.
    RootShifter m_rootMoveZPlus{{0.02f, 0.0f, 0.0f}};
    RootShifter m_rootMoveZMinus{{-0.02f, 0.0f, 0.0f}};
    RootShifter m_rootMoveXPlus{{0.0f, 0.0f, 0.02f}};
    RootShifter m_rootMoveXMinus{{0.0f, 0.0f, -0.02f}};
};
} // namespace Core
