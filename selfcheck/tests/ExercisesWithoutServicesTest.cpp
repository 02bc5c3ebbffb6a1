// Which exercises need the renderer: the maths ones run in a bare process, the camera ones
// refuse to run without it.
#include "maths/AlignmentExercise.h"
#include "maths/CameraExercises.h"
#include "maths/TransformerCheck.h"

#include <toolbelt/Singleton.h>

#include <gtest/gtest.h>

namespace
{
TEST(ExercisesWithoutServices, TheMathsExercisesNeedNoService)
{
    EXPECT_NO_THROW(Selfcheck::ExerciseAlignmentAngles());
    EXPECT_NO_THROW(Selfcheck::ExerciseRotations());
}

TEST(ExercisesWithoutServices, EveryCameraExerciseRaisesTheMissingRenderer)
{
    EXPECT_THROW(Selfcheck::ExerciseViewLine(0.0f), Vyko::MissingInstance);
    EXPECT_THROW(Selfcheck::ExercisePrismRotation(), Vyko::MissingInstance);
    EXPECT_THROW(Selfcheck::ExercisePrismCorners(), Vyko::MissingInstance);
}
} // namespace
