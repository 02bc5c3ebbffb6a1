// The camera exercises on the renderer's headless engine: where they leave the current camera.
#include "maths/CameraExercises.h"

#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <testsupport/HeadlessRenderer.h>

#include <gtest/gtest.h>

namespace
{
class CameraExercises : public testing::Test
{
protected:
    Vulkan::IAperturePositioner& Aperture()
    {
        return *m_stage.Renderer().GetStudio()->GetCamera(0)->GetPositioner()->GetAperturePositioner();
    }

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

TEST_F(CameraExercises, TheViewLineRunsAtEveryAngleTheHostAsksFor)
{
    for (const float angle : Selfcheck::ViewLineAngles())
    {
        EXPECT_NO_THROW(Selfcheck::ExerciseViewLine(angle)) << "at " << angle;
    }
}
} // namespace
