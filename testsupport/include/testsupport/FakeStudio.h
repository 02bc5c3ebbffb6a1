/*
 * Stands in for the renderer's studio with cameras, positioners and a sun that keep what they are
 * told. The studio owns a default camera and a map of further cameras made on first request by id.
 * A raw current-camera pointer refers to the default or to a map entry; SelectCamera and
 * RemoveCamera move it. Each camera owns a FakePositioner through an intrusive pointer, and that
 * positioner holds its root and aperture positioners by value, so the pointers it hands out live
 * only as long as it does. The sun and the ambient colour are plain stored values shared by all
 * cameras.
 */
#pragma once
// The studio of the fake renderer (FakePrism.h): cameras, positioners and a sun that keep what
// they are told in public members for the test to inspect or preset. They do no projection or
// placement maths: matrices, directions, world positions, picking rays and (un)projection are
// presettable values and functions. The camera map and the clamps of the sun follow the real
// studio. Header-only: a test that uses it links prism_headers.
#include <prism/Studio.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Test
{
using Vector2 = Vyko::two_dimensional_coordinate<float>;
using Vector3 = Vyko::three_dimensional_coordinate<float>;
using Vector4 = Vyko::four_dimensional_coordinate<float>;

// Adds component by component, as Move and AimThrough need: (1,2,3) plus (0.5,0,-3) gives
// (1.5,2,0).
inline Vector3 Sum(const Vector3& a, const Vector3& b)
{
    return {a.m_x + b.m_x, a.m_y + b.m_y, a.m_z + b.m_z};
}

class FakeRootPositioner final : public Vulkan::IRootPositioner
{
public:
    // SetPitch and AddPitch keep the pitch within plus or minus this value, so it stays short of
    // straight up or down.
    static constexpr float PitchLimit = 1.4835298f; // 85 degrees

    void SetPosition(const Vector3& position) override { m_position = position; }
    Vector3 GetPosition() override { return m_position; }
    void Move(const Vector3& delta) override { m_position = Sum(m_position, delta); }
    void SetYaw(float radians) override { m_yaw = radians; }
    float GetYaw() override { return m_yaw; }
    void AddYaw(float radians) override { m_yaw += radians; }
    // Clamps before storing: 2.0 is kept as 1.4835298, and -2.0 as -1.4835298.
    void SetPitch(float radians) override { m_pitch = std::clamp(radians, -PitchLimit, PitchLimit); }
    float GetPitch() override { return m_pitch; }
    // Goes through SetPitch, so the sum is clamped and any excess is lost. From a pitch of 1.4,
    // adding 0.2 gives 1.4835298, and adding -0.2 then gives 1.2835298, not 1.4.
    void AddPitch(float radians) override { SetPitch(m_pitch + radians); }
    void SetRoll(float radians) override { m_roll = radians; }
    float GetRoll() override { return m_roll; }
    void AddRoll(float radians) override { m_roll += radians; }
    // The three Move calls along the root's axes only add to the sums below; m_position and the
    // angles do not change.
    void MoveForward(float amount) override { m_movedForward += amount; }
    void MoveRight(float amount) override { m_movedRight += amount; }
    void MoveUp(float amount) override { m_movedUp += amount; }

    Vector3 m_position;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    float m_roll = 0.0f;
    // Sums of the amounts moved along the root's own axes.
    float m_movedForward = 0.0f;
    float m_movedRight = 0.0f;
    float m_movedUp = 0.0f;
};

// Unlike the root, this positioner does not clamp its pitch. Its angles, direction and world
// position are separate stored values, and no call keeps them consistent with one another.
class FakeAperturePositioner final : public Vulkan::IAperturePositioner
{
public:
    void SetPosition(const Vector3& position) override { m_position = position; }
    Vector3 GetPosition() override { return m_position; }
    void Move(const Vector3& delta) override { m_position = Sum(m_position, delta); }
    void MoveForward(float amount) override { m_movedForward += amount; }
    void MoveRight(float amount) override { m_movedRight += amount; }
    void MoveUp(float amount) override { m_movedUp += amount; }
    Vector4 GetWorldPosition() override { return m_worldPosition; }
    // Packs pitch as x and yaw as y, with z always 0.
    Vector3 GetAngles() override { return {m_pitch, m_yaw, 0.0f}; }
    // Keeps the direction as given; the angles stay as they are.
    void SetDirection(const Vector3& direction) override { m_direction = direction; }
    Vector3 GetDirection() override { return m_direction; }
    void SetYaw(float radians) override { m_yaw = radians; }
    float GetYaw() override { return m_yaw; }
    void AddYaw(float radians) override { m_yaw += radians; }
    void SetPitch(float radians) override { m_pitch = radians; }
    float GetPitch() override { return m_pitch; }
    void AddPitch(float radians) override { m_pitch += radians; }
    void Update() override {}
    // The only value derived here: the alignment angles come from m_position through the library
    // function, not from the stored yaw and pitch.
    Vyko::AlignmentAngles<float> GetAlignmentAngles() override { return Vyko::DeriveAlignmentAngles(m_position); }
    // Offsets the caller's point by the x, y and z of m_worldPosition, ignoring w. It writes the
    // result back into the point and keeps it as the direction. With the default world position
    // (0,0,0,1), a point (2,0,1) stays (2,0,1) and becomes the direction.
    void AimThrough(Vector3& point) override
    {
        point = Sum(point, {m_worldPosition.m_x, m_worldPosition.m_y, m_worldPosition.m_z});
        SetDirection(point);
    }

    Vector3 m_position;
    // Sums of the amounts moved along the aperture's own axes.
    float m_movedForward = 0.0f;
    float m_movedRight = 0.0f;
    float m_movedUp = 0.0f;
    float m_yaw = 0.0f;
    float m_pitch = 0.0f;
    Vector3 m_direction{0.0f, 1.0f, 0.0f};
    Vector4 m_worldPosition{0.0f, 0.0f, 0.0f, 1.0f};
};

// GetRootPositioner and GetAperturePositioner return pointers to members of this object. Those
// pointers are valid only while this positioner lives, and a clone has its own separate copies.
class FakePositioner final : public Vulkan::IPositioner
{
public:
    // Counts the call and forgets every recorded move and angle.
    void ResetToDefaults() override
    {
        ++m_resets;
        // Assigns default-constructed positioners, so every field returns to its member default,
        // including the aperture's direction (0,1,0) and world position (0,0,0,1). The matrices,
        // both scales and the transformer are kept.
        m_root = {};
        m_aperture = {};
    }
    // A copy of everything, the reset count included.
    boost::intrusive_ptr<Vulkan::IPositioner> Clone() override { return new FakePositioner(*this); }
    Vulkan::IRootPositioner* GetRootPositioner() override { return &m_root; }
    Vulkan::IAperturePositioner* GetAperturePositioner() override { return &m_aperture; }
    // Both matrices are whatever the test stored; nothing recomputes them from the positioners or
    // the scales.
    Vulkan::Matrix4x4 GetViewMatrix() override { return m_view; }
    Vulkan::Matrix4x4 GetInverseViewMatrix() override { return m_inverseView; }
    void SetScale(const Vector3& scale) override { m_scale = scale; }
    Vector3 GetScale() override { return m_scale; }
    void SetPostScale(const Vector3& scale) override { m_postScale = scale; }
    Vector3 GetPostScale() override { return m_postScale; }
    const Vulkan::Transformer& GetTransformer() const override { return m_transformer; }
    Vulkan::Transformer& GetTransformer() override { return m_transformer; }

    FakeRootPositioner m_root;
    FakeAperturePositioner m_aperture;
    int m_resets = 0;
    Vulkan::Matrix4x4 m_view;
    Vulkan::Matrix4x4 m_inverseView;
    Vector3 m_scale{1.0f, 1.0f, 1.0f};
    Vector3 m_postScale{1.0f, 1.0f, 1.0f};
    Vulkan::Transformer m_transformer{"CameraTransformationRecorder"};
};

// Creates its own FakePositioner together with the camera, so GetPositioner is not null unless the
// test replaces m_positioner. A test can read that positioner's m_resets to see ResetPositioner
// calls.
class FakeCamera final : public Vulkan::ICamera
{
public:
    // Keeps the aspect in the perspective settings and marks them stale; the orthographic extents
    // stay.
    void SetAspectRatio(float aspect) override
    {
        m_perspective.m_aspect = aspect;
        m_perspective.m_upToDate = false;
    }
    Vulkan::PerspectiveSettings& GetPerspectiveSettings() override { return m_perspective; }
    Vulkan::OrthographicSettings& GetOrthographicSettings() override { return m_orthographic; }
    // The stored matrix of the mode's settings, as preset.
    const Vulkan::Matrix4x4& GetProjectionMatrix() override
    {
        return m_mode == Vulkan::ProjectionMode::Perspective ? m_perspective.m_projection : m_orthographic.m_projection;
    }
    Vulkan::IPositioner* GetPositioner() override { return m_positioner.get(); }
    // Flips between the two modes, so two calls restore the starting mode.
    void ToggleProjectionMode() override
    {
        m_mode = m_mode == Vulkan::ProjectionMode::Perspective ? Vulkan::ProjectionMode::Orthographic
                                                               : Vulkan::ProjectionMode::Perspective;
    }
    Vulkan::ProjectionMode GetProjectionMode() override { return m_mode; }
    void SetProjectionMode(Vulkan::ProjectionMode mode) override { m_mode = mode; }
    void ResetPositioner() override { m_positioner->ResetToDefaults(); }
    // Calls the std::function members below. If a test assigns an empty function to one, that call
    // throws std::bad_function_call.
    Vulkan::PickingRay GetPickingRay(const Vector2& devicePoint) override { return m_pickingRay(devicePoint); }
    // Only counts; the root positioner is not moved.
    void RecenterRoot() override { ++m_recenters; }
    Vector3 Unproject(const Vector3& point) override { return m_unproject(point); }
    Vector3 Project(const Vector3& point) override { return m_project(point); }

    Vulkan::PerspectiveSettings m_perspective;
    Vulkan::OrthographicSettings m_orthographic;
    Vulkan::ProjectionMode m_mode = Vulkan::ProjectionMode::Perspective;
    boost::intrusive_ptr<FakePositioner> m_positioner{new FakePositioner()};
    int m_recenters = 0;
    // By default a ray straight into the view at the device point, and (un)projection that keeps
    // the point.
    std::function<Vulkan::PickingRay(const Vector2&)> m_pickingRay = [](const Vector2& point) {
        // Both points take the device x and y, at depth 0 and at depth 1. For example, (0.25,-0.5)
        // gives (0.25,-0.5,0) and (0.25,-0.5,1).
        return Vulkan::PickingRay{{point.m_x, point.m_y, 0.0f}, {point.m_x, point.m_y, 1.0f}};
    };
    std::function<Vector3(const Vector3&)> m_unproject = [](const Vector3& point) { return point; };
    std::function<Vector3(const Vector3&)> m_project = [](const Vector3& point) { return point; };
};

// Starts with the default configuration's colour and intensity. The direction is preset, not
// derived from the angles.
class FakeSun final : public Vulkan::ISun
{
public:
    Common::Rgb GetColor() override { return m_color; }
    void SetColor(const Common::Rgb& color) override { m_color = color; }
    // Scales each 0 to 255 channel to the 0 to 1 range, then multiplies by the intensity. With
    // white and the default 0.8, each of r, g and b is 0.8, and w is 1.
    Vector4 GetLight() override
    {
        return {m_color.m_r / 255.0f * m_intensity, m_color.m_g / 255.0f * m_intensity,
                m_color.m_b / 255.0f * m_intensity, 1.0f};
    }
    Vector3 GetDefaultPosition() override { return m_defaultPosition; }
    void Update() override {}
    Vector4 GetDirection() override { return m_direction; }
    float GetIntensity() override { return m_intensity; }
    void SetIntensity(float intensity) override { m_intensity = intensity; }
    void SetRotationY(float radians) override { m_rotationY = radians; }
    float GetRotationY() override { return m_rotationY; }
    void RotateY(float radians) override { m_rotationY += radians; }
    void SetRotationX(float radians) override { m_rotationX = radians; }
    float GetRotationX() override { return m_rotationX; }
    void RotateX(float radians) override { m_rotationX += radians; }
    void SetRotationZ(float radians) override { m_rotationZ = radians; }
    float GetRotationZ() override { return m_rotationZ; }
    void RotateZ(float radians) override { m_rotationZ += radians; }
    // Caps at 90; the unsigned type allows no negative input. For example, 120 is stored as 90.
    void SetElevation(std::uint16_t degrees) override { m_elevation = std::min<std::uint16_t>(degrees, 90); }
    std::uint16_t GetElevation() override { return m_elevation; }
    // Caps at 360, so 360 itself is kept and 400 is stored as 360.
    void SetAzimuth(std::uint16_t degrees) override { m_azimuth = std::min<std::uint16_t>(degrees, 360); }
    std::uint16_t GetAzimuth() override { return m_azimuth; }
    void ShowDirection(bool show) override { m_directionShown.push_back(show); }
    // Reports the argument of the last ShowDirection call, and false before the first call.
    bool IsDirectionShown() override { return !m_directionShown.empty() && m_directionShown.back(); }

    Common::Rgb m_color{255, 255, 255};
    float m_intensity = 0.8f;
    Vector3 m_defaultPosition{-0.3f, 1.5f, -1.0f};
    Vector4 m_direction{0.0f, 1.0f, 0.0f, 1.0f};
    float m_rotationX = 0.0f;
    float m_rotationY = 0.0f;
    float m_rotationZ = 0.0f;
    std::uint16_t m_elevation = 0;
    std::uint16_t m_azimuth = 0;
    // The argument of every ShowDirection call, in order.
    std::vector<bool> m_directionShown;
};

// The default camera is current until another is selected; other ids get cameras of their own.
class FakeStudio final : public Vulkan::IStudio
{
public:
    // Goes through Camera, so an unknown non-zero id creates and keeps a camera instead of giving
    // null.
    Vulkan::ICamera* GetCamera(std::uint64_t id) override { return Camera(id); }
    void RemoveCamera(std::uint64_t id) override
    {
        // Id 0 drops every added camera and makes the default current; the default camera itself
        // is never removed.
        if (id == 0)
        {
            m_cameras.clear();
            m_current = m_default.get();
            return;
        }
        const auto found = m_cameras.find(id);
        if (found == m_cameras.end())
        {
            return;
        }
        // Falls back to the default before erasing, so m_current does not go on pointing at the
        // removed entry.
        if (found->second.get() == m_current)
        {
            m_current = m_default.get();
        }
        m_cameras.erase(found);
    }
    // An unknown non-zero id is ignored and the current camera stays; unlike GetCamera, selecting
    // never creates a camera.
    void SelectCamera(std::uint64_t id) override
    {
        if (id == 0)
        {
            m_current = m_default.get();
        }
        else if (const auto found = m_cameras.find(id); found != m_cameras.end())
        {
            m_current = found->second.get();
        }
    }
    Vulkan::ISun* GetSun() override { return m_sun.get(); }
    Common::Rgb GetAmbientColor() override { return m_ambient; }
    void SetAmbientColor(const Common::Rgb& color) override { m_ambient = color; }
    // With the default ambient colour (51,51,51), each channel is 51/255 = 0.2, and w is 1.
    Vector4 GetAmbientLight() override { return {m_ambient.m_r / 255.0f, m_ambient.m_g / 255.0f, m_ambient.m_b / 255.0f, 1.0f}; }

    // 0 is the current camera; another id not seen before makes a camera under that id.
    FakeCamera* Camera(std::uint64_t id = 0)
    {
        if (id == 0)
        {
            // This is the current camera, which after SelectCamera may be a map entry rather than
            // the default.
            return m_current;
        }
        // For a new id, operator[] inserts a null pointer, which the check below fills. A known id
        // returns its existing camera.
        auto& camera = m_cameras[id];
        if (!camera)
        {
            camera = new FakeCamera();
        }
        return camera.get();
    }
    // The default camera, whichever camera is current.
    FakeCamera* DefaultCamera() { return m_default.get(); }
    FakeSun* Sun() { return m_sun.get(); }

    Common::Rgb m_ambient{51, 51, 51};

private:
    boost::intrusive_ptr<FakeCamera> m_default{new FakeCamera()};
    // Declared after m_default, so it is initialised from the already-constructed default camera.
    FakeCamera* m_current = m_default.get();
    std::map<std::uint64_t, boost::intrusive_ptr<FakeCamera>> m_cameras;
    boost::intrusive_ptr<FakeSun> m_sun{new FakeSun()};
};
} // namespace Test
