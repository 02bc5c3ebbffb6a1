/*
 * Implements the three exports the host calls. Prepare runs every one-time exercise once, in a
 * fixed order. Run reads the engine's frame counter on each call and picks its work from it.
 * Destroy empties what the shared state holds. All three reach the engine through registry
 * singletons and keep what lasts between calls in State().
 */
#include <selfcheck/Selfcheck.h>

#include "entry/SelfcheckState.h"
#include "entry/TestObjects.h"
#include "files/FileTests.h"
#include "maths/AlignmentExercise.h"
#include "maths/CameraExercises.h"
#include "maths/IntegerMatrices.h"
#include "maths/MatrixExercises.h"
#include "maths/TransformerCheck.h"
#include "render/RenderChecks.h"
#include "render/StudioCamera.h"
#include "spatial/CoordinateExercises.h"
#include "spatial/IndexExercises.h"
#include "timing/Periodics.h"

#include <bedrock/MessageTotem.h>
#include <sculptor/Sculptor.h>
#include <toolbelt/Singleton.h>

namespace Selfcheck
{
namespace
{
// The projection checks run only on a call made while the frame counter reads exactly this value.
// If the host skips that frame, they never run.
constexpr std::uint64_t RenderCheckFrame = 10;
} // namespace

void Prepare()
{
    ExerciseAlignmentAngles();
    for (const float angle : ViewLineAngles())
    {
        ExerciseViewLine(angle);
    }
    // Each view-line exercise leaves the camera turned to its own angle. Resetting here means
    // ExercisePrismRotation starts from the defaults, not from the last angle taken.
    CurrentCamera().GetPositioner()->ResetToDefaults();
    ExercisePrismRotation();
    ExerciseMatrices();
    ExercisePrismCorners();
    // Columns are counted from 1, as IntegerMinor expects. These minors are dropped, because
    // IntegerDeterminant builds its own.
    for (int column = 1; column <= 4; ++column)
    {
        IntegerMinor(FirstIntegerMatrix, column);
    }
    IntegerDeterminant(FirstIntegerMatrix);
    IntegerDeterminant(SecondIntegerMatrix);
    ExerciseMatrixRounding();
    ExerciseSpatialIndex1();
    ExerciseSpatialIndex2();
    ExerciseSpatialIndex3();
    ExerciseCoordinateMap();
    ExerciseCoordinateGrid();
    ExerciseRotations();
    Vyko::Singleton<Editor::SSculptor>::Instance()->SelfTest();
    PreparePeriodics();
    RunFileTests();
}

void Run()
{
    const std::uint64_t frame = Vyko::Singleton<Common::SMessageTotem>::Instance()->FrameNumber.Read();
    // On frame 0 nothing runs: no terrain read, no periodics line.
    if (frame == 0)
    {
        return;
    }
    if (frame == RenderCheckFrame)
    {
        RenderCheckProjection();
        RenderCheckOrthographic();
    }
    StepTestObjects();
    WritePeriodicsLine();
}

void Destroy()
{
    // testObjectsStepped is not cleared here, so an object added after Destroy is not lifted by a
    // later step.
    State().testObjects.clear();
    State().periodics.clear();
    State().voxels.reset();
    State().atlas.reset();
}
} // namespace Selfcheck
