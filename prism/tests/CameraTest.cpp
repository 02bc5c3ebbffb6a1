/*
 * Tests the camera's projection modes, its cached projection matrices and aspect handling, and the
 * refitting of orthographic extents on frame ticks. It also covers projection and unprojection,
 * picking rays, and recentring the orbit root onto the ground. Each test starts from a fresh
 * camera, with a fake config file and a fake time provider registered. A real frame utility's Tick
 * drives the per-frame updates. The aperture positioner is placed relative to the root positioner,
 * and its world position combines both.
 */
#include "CameraImpl.h"
#include "MatrixExpectations.h"

#include <bedrock/FrameUtility.h>
#include <prism/Projection.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Vulkan::ProjectionMode;
using Vector3 = Vyko::three_dimensional_coordinate<float>;

// Each component is compared on its own, so the tolerance bounds each axis, not the distance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
    EXPECT_NEAR(actual.m_x, expected.m_x, tolerance);
    EXPECT_NEAR(actual.m_y, expected.m_y, tolerance);
    EXPECT_NEAR(actual.m_z, expected.m_z, tolerance);
}

// The w component of b is ignored.
float Distance(const Vector3& a, const Vyko::four_dimensional_coordinate<float>& b)
{
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y, a.m_z - b.m_z);
}

class Camera : public ::testing::Test
{
protected:
    Vulkan::OrthographicSettings& Orthographic() { return m_camera->GetOrthographicSettings(); }
    Vulkan::IRootPositioner& Root() { return *m_camera->GetPositioner()->GetRootPositioner(); }
    Vulkan::IAperturePositioner& Aperture() { return *m_camera->GetPositioner()->GetAperturePositioner(); }
    // Each tick runs one frame of the frame utility, and that is when the orthographic extents are
    // refitted.
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
        {
            m_frames->Tick();
        }
    }

    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::SFrameUtility> m_frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    boost::intrusive_ptr<Vulkan::ICamera> m_camera{new Vulkan::CameraImpl()};
};

TEST_F(Camera, StartsInPerspectiveWithTheDefaultFrustum)
{
    EXPECT_EQ(m_camera->GetProjectionMode(), ProjectionMode::Perspective);
    const auto& projection = m_camera->GetProjectionMatrix();

    // Elements 10 and 11 follow from a near plane of 1 and a far plane of 1500, as 1500 / (1500 −
    // 1) and its negative. Element 14 copies view depth into w.
    EXPECT_NEAR(projection.m_elements[0], 13.457f, 1e-3f);
    EXPECT_FLOAT_EQ(projection.m_elements[10], 1500.0f / 1499.0f);
    EXPECT_FLOAT_EQ(projection.m_elements[11], -1500.0f / 1499.0f);
    EXPECT_EQ(projection.m_elements[14], 1.0f);
    EXPECT_TRUE(m_camera->GetPerspectiveSettings().m_upToDate);
}

TEST_F(Camera, ThePerspectiveIsCachedUntilMarkedStale)
{
    const auto cached = m_camera->GetProjectionMatrix();
    m_camera->GetPerspectiveSettings().m_fieldOfViewDegrees = 30.0f;
    // The field of view changed but the flag did not, so the cached matrix comes back unchanged.
    EXPECT_EQ(m_camera->GetProjectionMatrix(), cached);

    m_camera->GetPerspectiveSettings().m_upToDate = false;
    // 30 degrees gives a half angle of 15, converted to radians by the degree factor.
    EXPECT_NEAR(m_camera->GetProjectionMatrix().m_elements[0], 1.0f / std::tan(15.0f * 0.017453292f), 1e-5f);
}

TEST_F(Camera, AnAspectRatioSetsTheOrthographicHeightAndThePerspectiveWidth)
{
    const float unstretched = m_camera->GetProjectionMatrix().m_elements[0];
    m_camera->SetAspectRatio(2.0f);

    // Width stays 32 and height becomes 32 / 2.
    EXPECT_EQ(Orthographic().m_width, 32.0f);
    EXPECT_EQ(Orthographic().m_height, 16.0f);
    // The perspective x scale is divided by the aspect ratio.
    EXPECT_FLOAT_EQ(m_camera->GetProjectionMatrix().m_elements[0], unstretched / 2.0f);
}

TEST_F(Camera, AnAspectRatioWithinAThousandthLeavesTheHeight)
{
    m_camera->SetAspectRatio(2.0f);
    // 32 / 15.999 is 2.0000625: the same in thousandths.
    Orthographic().m_height = 15.999f;
    m_camera->SetAspectRatio(2.0f);
    EXPECT_EQ(Orthographic().m_height, 15.999f);

    // 1.5 differs by more than a thousandth, so the height is refitted as width / ratio.
    m_camera->SetAspectRatio(1.5f);
    EXPECT_FLOAT_EQ(Orthographic().m_height, 32.0f / 1.5f);
}

TEST_F(Camera, OrthographicExtentsFollowTheOrbitDistanceAtTheNextTick)
{
    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    // Switching the mode alone does not refit the extents; the first tick does.
    EXPECT_EQ(Orthographic().m_width, 32.0f);

    Ticks(1);
    // The eye sits at (0, 6, -203) from the orbit centre.
    const float distance = std::sqrt(6.0f * 6.0f + 203.0f * 203.0f);
    EXPECT_NEAR(Orthographic().m_width, 13.539f, 1e-3f);
    // Width is the orbit distance / 15: 203.0887 / 15 ≈ 13.539. Height equals width because the
    // default extents were 32 by 32.
    EXPECT_FLOAT_EQ(Orthographic().m_width, distance / 15.0f);
    EXPECT_FLOAT_EQ(Orthographic().m_height, Orthographic().m_width);
    // Depth is the distance + 500, which gives 703.089.
    EXPECT_NEAR(Orthographic().m_depth, 703.089f, 1e-3f);
    // The key is the distance in thousandths, truncated, which gives 203088.
    EXPECT_EQ(Orthographic().m_distanceKey, static_cast<std::uint32_t>(distance * 1000.0f));
    // The orthographic matrix is diagonal, with y flipped.
    EXPECT_EQ(m_camera->GetProjectionMatrix(), PrismTest::Diagonal(1.0f / Orthographic().m_width,
                                                                   -1.0f / Orthographic().m_height,
                                                                   1.0f / Orthographic().m_depth, 1.0f));
}

TEST_F(Camera, OrthographicExtentsStayWhileTheOrbitDistanceStays)
{
    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    Ticks(1);
    // A changed height shows whether the extents are fitted again.
    Orthographic().m_height = 5.0f;
    // A yaw leaves the orbit distance as it was, so ten ticks keep the altered height.
    Root().AddYaw(1.0f);
    Ticks(10);
    EXPECT_EQ(Orthographic().m_height, 5.0f);

    // After this move the test expects the orbit distance to become √(6² + 303²), which forces a
    // refit.
    Root().Move({0.0f, 0.0f, 100.0f});
    const float ratio = Orthographic().m_width / Orthographic().m_height;
    Ticks(1);
    const float distance = std::sqrt(6.0f * 6.0f + 303.0f * 303.0f);
    EXPECT_FLOAT_EQ(Orthographic().m_width, distance / 15.0f);
    // A refit keeps the width-to-height ratio of the altered extents.
    EXPECT_FLOAT_EQ(Orthographic().m_height, Orthographic().m_width / ratio);
    EXPECT_FLOAT_EQ(Orthographic().m_depth, distance + 500.0f);
}

TEST_F(Camera, TogglingTwiceIsPerspectiveAgainWithoutTheReactor)
{
    m_camera->ToggleProjectionMode();
    EXPECT_EQ(m_camera->GetProjectionMode(), ProjectionMode::Orthographic);
    m_camera->ToggleProjectionMode();
    EXPECT_EQ(m_camera->GetProjectionMode(), ProjectionMode::Perspective);

    // Perspective is back before any tick, so no tick refits the orthographic extents and the
    // width stays 32.
    Ticks(3);
    EXPECT_EQ(Orthographic().m_width, 32.0f);
}

TEST_F(Camera, AnUnknownModeProjectsOrthographicallyAndMapsNothing)
{
    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    // 5 is no named mode, and it is kept as set.
    m_camera->SetProjectionMode(ProjectionMode{5});
    Ticks(3);

    EXPECT_EQ(m_camera->GetProjectionMode(), ProjectionMode{5});
    EXPECT_EQ(Orthographic().m_width, 32.0f);
    // An unknown mode uses the unfitted default extents of 32 by 32 by 100, and Project and
    // Unproject return the origin.
    EXPECT_EQ(m_camera->GetProjectionMatrix(), PrismTest::Diagonal(1.0f / 32.0f, -1.0f / 32.0f, 0.01f, 1.0f));
    EXPECT_EQ(m_camera->Project({1, 2, 3}), (Vector3{0, 0, 0}));
    EXPECT_EQ(m_camera->Unproject({1, 2, 3}), (Vector3{0, 0, 0}));
    // Toggling from an unknown mode gives perspective.
    m_camera->ToggleProjectionMode();
    EXPECT_EQ(m_camera->GetProjectionMode(), ProjectionMode::Perspective);
}

TEST_F(Camera, PerspectiveUnprojectionGivesThePointAtTheDepthAndProjectionUndoesIt)
{
    // The result is in view space: the screen centre at depth 10 is (0, 0, 10), though the default
    // eye sits away from the world origin.
    ExpectNear(m_camera->Unproject({0, 0, 10}), {0, 0, 10}, 1e-5f);
    const Vector3 projected = m_camera->Project({0, 0, 10});
    EXPECT_EQ(projected.m_x, 0.0f);
    EXPECT_EQ(projected.m_y, 0.0f);

    // A round trip through an off-centre point gives the screen coordinates back to within 1e-5.
    const Vector3 point = m_camera->Unproject({0.3f, -0.5f, 50.0f});
    const Vector3 back = m_camera->Project(point);
    EXPECT_NEAR(back.m_x, 0.3f, 1e-5f);
    EXPECT_NEAR(back.m_y, -0.5f, 1e-5f);
}

TEST_F(Camera, PerspectiveProjectionGivesEachPointItsOwnDepth)
{
    // Depth maps the near plane at 1 to 0 and the far plane at 1500 to 1, and it grows in between.
    EXPECT_NEAR(m_camera->Project({0, 0, 1}).m_z, 0.0f, 1e-6f);
    EXPECT_NEAR(m_camera->Project({0, 0, 1500}).m_z, 1.0f, 1e-6f);
    EXPECT_LT(m_camera->Project({2, 1, 10}).m_z, m_camera->Project({2, 1, 20}).m_z);
}

TEST_F(Camera, OrthographicProjectionScalesByTheExtents)
{
    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    Orthographic().m_height = 16.0f;

    // x is 0.5 × width 32 = 16, y is 0.25 × height 16 flipped = −4, and z is 0.5 × depth 100 = 50.
    EXPECT_EQ(m_camera->Unproject({0.5f, 0.25f, 0.5f}), (Vector3{16, -4, 50}));
    EXPECT_EQ(m_camera->Project({16, -4, 50}), (Vector3{0.5f, 0.25f, 0.5f}));
}

TEST_F(Camera, TheCentrePickingRayRunsAlongTheViewAxisFromNearToFar)
{
    const auto ray = m_camera->GetPickingRay({0, 0});
    const auto eye = Aperture().GetWorldPosition();

    EXPECT_EQ(ray.m_reserved, 100u);
    // The near point lies 1 from the eye and the far point 1500, on the near and far planes.
    EXPECT_NEAR(Distance(ray.m_near, eye), 1.0f, 1e-3f);
    EXPECT_NEAR(Distance(ray.m_far, eye), 1500.0f, 0.05f);
    // The view axis is the eye's z axis turned into the world.
    const auto axis = Vulkan::Apply(m_camera->GetPositioner()->GetInverseViewMatrix(), {0, 0, 1, 0});
    ExpectNear(ray.m_near, {eye.m_x + axis.m_x, eye.m_y + axis.m_y, eye.m_z + axis.m_z}, 1e-3f);
    ExpectNear(ray.m_far, {eye.m_x + 1500 * axis.m_x, eye.m_y + 1500 * axis.m_y, eye.m_z + 1500 * axis.m_z}, 0.05f);
}

TEST_F(Camera, AnOrthographicPickingRayCrossesTheViewFromDepth0ToItsDepth)
{
    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    const auto ray = m_camera->GetPickingRay({0.5f, 0.0f});
    const auto eye = Aperture().GetWorldPosition();
    const auto right = Vulkan::Apply(m_camera->GetPositioner()->GetInverseViewMatrix(), {1, 0, 0, 0});

    // Screen x 0.5 is half the default width of 32, so the ray starts 16 along the view's right
    // axis at depth 0. It then runs the default depth of 100.
    ExpectNear(ray.m_near, {eye.m_x + 16 * right.m_x, eye.m_y + 16 * right.m_y, eye.m_z + 16 * right.m_z}, 1e-3f);
    EXPECT_NEAR(Distance(ray.m_far, {ray.m_near.m_x, ray.m_near.m_y, ray.m_near.m_z, 1}), 100.0f, 1e-3f);
}

// The centre ray from an eye at (3, 10, -46), tilted down by 10 in 50, meets the ground at
// (3, 0, 4); its x never changes along it.
class Recentring : public Camera
{
protected:
    Recentring()
    {
        Root().SetPosition({1, 10, 2});
        Root().SetYaw(0.0f);
        Root().SetPitch(0.0f);
        // This is relative to the root, so the eye is at (1 + 2, 10 + 0, 2 − 48).
        Aperture().SetPosition({2, 0, -48});
        Aperture().SetPitch(std::atan(0.2f));
    }
};

TEST_F(Recentring, MovesTheOrbitCentreToTheGroundUnderTheViewsCentre)
{
    const auto eye = Aperture().GetWorldPosition();
    m_camera->RecenterRoot();

    // The root moves to the ground point, and the aperture's offset shrinks to (0, 10, −50) so
    // that the eye does not move.
    ExpectNear(Root().GetPosition(), {3, 0, 4}, 1e-4f);
    ExpectNear(Aperture().GetPosition(), {0, 10, -50}, 1e-4f);
    EXPECT_POINT_NEAR(Aperture().GetWorldPosition(), eye, 1e-4f);
}

TEST_F(Recentring, ASecondCallChangesNothing)
{
    m_camera->RecenterRoot();
    const Vector3 root = Root().GetPosition();
    const Vector3 aperture = Aperture().GetPosition();
    // The view's centre already meets the ground at the root, so nothing moves.
    m_camera->RecenterRoot();

    EXPECT_EQ(Root().GetPosition(), root);
    EXPECT_EQ(Aperture().GetPosition(), aperture);
}

TEST_F(Recentring, ARayParallelToTheGroundChangesNothing)
{
    // A level ray never meets the ground.
    Aperture().SetPitch(0.0f);
    m_camera->RecenterRoot();

    EXPECT_EQ(Root().GetPosition(), (Vector3{1, 10, 2}));
    EXPECT_EQ(Aperture().GetPosition(), (Vector3{2, 0, -48}));
}

TEST_F(Recentring, AStraightDownRayCentresOnThePointBelowTheEye)
{
    // Two eighths of a turn down: a ray whose x and z both stay as they are.
    Root().SetPitch(0.7853982f);
    Aperture().SetPitch(0.7853982f);
    const auto eye = Aperture().GetWorldPosition();
    m_camera->RecenterRoot();

    // The root lands at ground height 0, under the eye.
    ExpectNear(Root().GetPosition(), {eye.m_x, 0, eye.m_z}, 1e-3f);
}

TEST_F(Recentring, TheEyeStaysWhereItIsUnderATurnedRoot)
{
    Root().SetYaw(0.7f);
    const auto eye = Aperture().GetWorldPosition();
    const auto ray = m_camera->GetPickingRay({0, 0});
    // The fraction of the way from near to far at which y reaches 0. It is used to interpolate the
    // ground point in x and z.
    const float along = ray.m_near.m_y / (ray.m_near.m_y - ray.m_far.m_y);
    const Vector3 ground{ray.m_near.m_x + along * (ray.m_far.m_x - ray.m_near.m_x), 0,
                         ray.m_near.m_z + along * (ray.m_far.m_z - ray.m_near.m_z)};

    m_camera->RecenterRoot();

    ExpectNear(Root().GetPosition(), ground, 1e-3f);
    EXPECT_POINT_NEAR(Aperture().GetWorldPosition(), eye, 1e-3f);
}

TEST_F(Camera, ResetPositionerBringsBackTheDefaults)
{
    Root().SetPosition({1, 2, 3});
    Aperture().SetPitch(1.0f);
    // The defaults are the root at the origin and the aperture at (0, 6, −203) with no pitch.
    m_camera->ResetPositioner();

    EXPECT_EQ(Root().GetPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(Aperture().GetPitch(), 0.0f);
    EXPECT_EQ(Aperture().GetPosition(), (Vector3{0, 6, -203}));
}

TEST_F(Camera, TheCachedProjectionsGiveTheCamerasMatrices)
{
    m_camera->SetAspectRatio(1.7f);
    Vulkan::PerspectiveSettings perspective = m_camera->GetPerspectiveSettings();
    // The free function, run on a copy of the settings, gives the camera's cached matrix. The
    // copy's inverse then matches the camera's.
    EXPECT_EQ(Vulkan::PerspectiveProjection(perspective), m_camera->GetProjectionMatrix());
    EXPECT_EQ(perspective.m_inverse, m_camera->GetPerspectiveSettings().m_inverse);

    m_camera->SetProjectionMode(ProjectionMode::Orthographic);
    // The orthographic matrix is compared after a tick has fitted the extents.
    Ticks(1);
    Vulkan::OrthographicSettings orthographic = Orthographic();
    EXPECT_EQ(Vulkan::OrthographicProjection(orthographic), m_camera->GetProjectionMatrix());
    EXPECT_EQ(orthographic.m_inverse, Orthographic().m_inverse);
}
} // namespace
