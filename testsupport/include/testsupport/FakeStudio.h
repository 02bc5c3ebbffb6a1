#pragma once
// The studio of the fake renderer (FakePrism.h): cameras, positioners and a sun that keep what
// they are told in public members for the test to inspect or preset. They do no projection maths:
// picking rays and unprojection come from presettable functions. Header-only.
#include <prism/Studio.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

namespace Test
{
using Vector2 = Vyko::two_dimensional_coordinate<float>;
using Vector3 = Vyko::three_dimensional_coordinate<float>;

class FakeRootPositioner final : public Vulkan::IRootPositioner
{
public:
    static constexpr float PitchLimit = 1.4835298f; // 85 degrees

    void SetPosition(const Vector3& position) override { m_position = position; }
    void Move(const Vector3& delta) override
    {
        m_position = {m_position.m_x + delta.m_x, m_position.m_y + delta.m_y, m_position.m_z + delta.m_z};
    }
    float GetYaw() override { return m_yaw; }
    void AddYaw(float radians) override { m_yaw += radians; }
    float GetPitch() override { return m_pitch; }
    void AddPitch(float radians) override { m_pitch = std::clamp(m_pitch + radians, -PitchLimit, PitchLimit); }
    void MoveRight(float amount) override { m_movedRight += amount; }
    void MoveUp(float amount) override { m_movedUp += amount; }

    Vector3 m_position;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    // Sums of the amounts moved along the root's own axes.
    float m_movedRight = 0.0f;
    float m_movedUp = 0.0f;
};

class FakeAperturePositioner final : public Vulkan::IAperturePositioner
{
public:
    void MoveForward(float amount) override { m_movedForward += amount; }
    void AddYaw(float radians) override { m_yaw += radians; }
    void AddPitch(float radians) override { m_pitch += radians; }

    float m_movedForward = 0.0f;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
};

class FakePositioner final : public Vulkan::IPositioner
{
public:
    // Counts the call and forgets every recorded move and angle.
    void ResetToDefaults() override
    {
        ++m_resets;
        m_root = {};
        m_aperture = {};
    }
    Vulkan::IRootPositioner* GetRootPositioner() override { return &m_root; }
    Vulkan::IAperturePositioner* GetAperturePositioner() override { return &m_aperture; }

    FakeRootPositioner m_root;
    FakeAperturePositioner m_aperture;
    int m_resets = 0;
};

class FakeCamera final : public Vulkan::ICamera
{
public:
    Vulkan::PerspectiveSettings& GetPerspectiveSettings() override { return m_perspective; }
    Vulkan::IPositioner* GetPositioner() override { return m_positioner.get(); }
    void ToggleProjectionMode() override
    {
        m_mode = m_mode == Vulkan::ProjectionMode::Perspective ? Vulkan::ProjectionMode::Orthographic
                                                               : Vulkan::ProjectionMode::Perspective;
    }
    Vulkan::ProjectionMode GetProjectionMode() override { return m_mode; }
    void SetProjectionMode(Vulkan::ProjectionMode mode) override { m_mode = mode; }
    Vulkan::PickingRay GetPickingRay(const Vector2& devicePoint) override { return m_pickingRay(devicePoint); }
    Vector3 Unproject(const Vector3& point) override { return m_unproject(point); }

    Vulkan::PerspectiveSettings m_perspective;
    Vulkan::ProjectionMode m_mode = Vulkan::ProjectionMode::Perspective;
    boost::intrusive_ptr<FakePositioner> m_positioner{new FakePositioner()};
    // By default a ray straight into the view at the device point, and unprojection that keeps the point.
    std::function<Vulkan::PickingRay(const Vector2&)> m_pickingRay = [](const Vector2& point) {
        return Vulkan::PickingRay{{point.m_x, point.m_y, 0.0f}, {point.m_x, point.m_y, 1.0f}};
    };
    std::function<Vector3(const Vector3&)> m_unproject = [](const Vector3& point) { return point; };
};

class FakeSun final : public Vulkan::ISun
{
public:
    void SetRotationY(float radians) override { m_rotationY = radians; }
    void RotateY(float radians) override { m_rotationY += radians; }
    void SetRotationX(float radians) override { m_rotationX = radians; }
    void RotateX(float radians) override { m_rotationX += radians; }

    float m_rotationX = 0.0f;
    float m_rotationY = 0.0f;
};

class FakeStudio final : public Vulkan::IStudio
{
public:
    // 0 is the default camera, which stays current; other ids get cameras of their own.
    Vulkan::ICamera* GetCamera(std::uint64_t id) override { return Camera(id); }
    Vulkan::ISun* GetSun() override { return m_sun.get(); }

    FakeCamera* Camera(std::uint64_t id = 0)
    {
        if (id == 0)
        {
            return m_current.get();
        }
        auto& camera = m_cameras[id];
        if (!camera)
        {
            camera = new FakeCamera();
        }
        return camera.get();
    }
    FakeSun* Sun() { return m_sun.get(); }

private:
    boost::intrusive_ptr<FakeCamera> m_current{new FakeCamera()};
    std::map<std::uint64_t, boost::intrusive_ptr<FakeCamera>> m_cameras;
    boost::intrusive_ptr<FakeSun> m_sun{new FakeSun()};
};
} // namespace Test
