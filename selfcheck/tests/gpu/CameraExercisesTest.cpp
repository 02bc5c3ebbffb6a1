// The camera exercises on the renderer's headless engine: where they leave the current camera.
#include "maths/CameraExercises.h"

#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <testsupport/HeadlessRenderer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class CameraExercises : public testing::Test
{
protected:
    Vulkan::ICamera& Camera() { return *m_stage.Renderer().GetStudio()->GetCamera(0); }
    Vulkan::IAperturePositioner& Aperture() { return *Camera().GetPositioner()->GetAperturePositioner(); }

    ::Test::HeadlessRenderer m_stage;
};

TEST_F(CameraExercises, TheRotationLeavesTheEyeWhereItWasPlacedAimedAtTheOrigin)
{
    Selfcheck::ExercisePrismRotation();

    const auto position = Aperture().GetPosition();
    EXPECT_FLOAT_EQ(position.m_x, -120.0f);
    EXPECT_FLOAT_EQ(position.m_y, 140.0f);
    EXPECT_FLOAT_EQ(position.m_z, -120.0f);
}

TEST_F(CameraExercises, TheCornersLeavePitchAndYawAtZeroWhateverTheyWere)
{
    Aperture().SetPitch(0.7f);
    Aperture().SetYaw(2.1f);

    Selfcheck::ExercisePrismCorners();

    EXPECT_EQ(Aperture().GetPitch(), 0.0f);
    EXPECT_EQ(Aperture().GetYaw(), 0.0f);
}

// The eye is stepped 10 to the side of the root and the root turned, so the root lands on the
// ground 10 to the side at no turn, and wherever that point turns to with the root.
TEST_F(CameraExercises, TheViewLineLeavesTheRootTurnedToEachAngleOnTheGroundWhereItsCentreRayMetIt)
{
    Vulkan::IRootPositioner& root = *Camera().GetPositioner()->GetRootPositioner();
    Selfcheck::ExerciseViewLine(0.0f);
    const auto unturned = root.GetPosition();
    EXPECT_NEAR(unturned.m_x, 10.0f, 1e-3f);
    EXPECT_NEAR(unturned.m_y, 0.0f, 1e-3f);
    EXPECT_GT(unturned.m_z, 1.0f) << "ahead of the eye";

    for (const float angle : Selfcheck::ViewLineAngles())
    {
        SCOPED_TRACE(testing::Message() << "at " << angle);
        ASSERT_NO_THROW(Selfcheck::ExerciseViewLine(angle));

        EXPECT_FLOAT_EQ(root.GetYaw(), angle);
        const auto centre = root.GetPosition();
        EXPECT_NEAR(centre.m_x, unturned.m_x * std::cos(angle) + unturned.m_z * std::sin(angle), 1e-3f);
        EXPECT_NEAR(centre.m_y, 0.0f, 1e-3f);
        EXPECT_NEAR(centre.m_z, -unturned.m_x * std::sin(angle) + unturned.m_z * std::cos(angle), 1e-3f);
    }
}
} // namespace
