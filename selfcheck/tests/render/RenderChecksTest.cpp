// The projection checks on the renderer's headless engine: the state they leave the current
// camera in, and the header projections they read against the camera's own.
#include "render/RenderChecks.h"

#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Projection.h>
#include <prism/Studio.h>
#include <testsupport/FakeFrameUtility.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
class RenderChecks : public testing::TestWithParam<Vulkan::ProjectionMode>
{
protected:
    Vulkan::ICamera& Camera() { return *m_stage.Renderer().GetStudio()->GetCamera(0); }

    // The orthographic mode makes a frame reactor; this stage never ticks.
    ::Test::Registered<Common::SFrameUtility, ::Test::FakeFrameUtility> m_frames;
    ::Test::HeadlessRenderer m_stage;
};

TEST_P(RenderChecks, LeaveThePositionerAtItsDefaultsAndTheModeAsFound)
{
    Camera().SetProjectionMode(GetParam());
    Vulkan::IPositioner& positioner = *Camera().GetPositioner();
    positioner.ResetToDefaults();
    const Vulkan::Matrix4x4 defaults = positioner.GetViewMatrix();
    for (const auto check : {&Selfcheck::RenderCheckProjection, &Selfcheck::RenderCheckOrthographic})
    {
        positioner.GetAperturePositioner()->SetPosition({-120.0f, 140.0f, -120.0f});
        positioner.GetRootPositioner()->SetYaw(0.7f);
        ASSERT_NE(positioner.GetViewMatrix(), defaults);

        check();

        EXPECT_EQ(positioner.GetViewMatrix(), defaults);
        EXPECT_EQ(Camera().GetProjectionMode(), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(FromEitherMode, RenderChecks,
                         testing::Values(Vulkan::ProjectionMode::Perspective, Vulkan::ProjectionMode::Orthographic),
                         [](const testing::TestParamInfo<Vulkan::ProjectionMode>& info) {
                             return std::string(info.param == Vulkan::ProjectionMode::Perspective ? "Perspective" : "Orthographic");
                         });

using HeaderProjections = RenderChecks;

// The checks read the projection through the header functions; the camera must build the same.
TEST_F(HeaderProjections, EqualTheCamerasOwnRightAfterItsRequest)
{
    Camera().SetProjectionMode(Vulkan::ProjectionMode::Perspective);
    Camera().SetAspectRatio(1.5f);
    const Vulkan::Matrix4x4 perspective = Camera().GetProjectionMatrix();
    EXPECT_EQ(Vulkan::PerspectiveProjection(Camera().GetPerspectiveSettings()), perspective);

    Camera().SetProjectionMode(Vulkan::ProjectionMode::Orthographic);
    const Vulkan::Matrix4x4 orthographic = Camera().GetProjectionMatrix();
    Vulkan::OrthographicSettings& settings = Camera().GetOrthographicSettings();
    const bool upToDate = settings.m_upToDate;
    EXPECT_EQ(Vulkan::OrthographicProjection(settings), orthographic);
    EXPECT_EQ(settings.m_upToDate, upToDate);
    Camera().SetProjectionMode(Vulkan::ProjectionMode::Perspective);
}
} // namespace
