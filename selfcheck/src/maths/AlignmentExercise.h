#pragma once
// Alignment angles of directions all round the sphere, rebuilt into rotations through whole
// degrees as stored records keep them. Plain function; any thread.

namespace Selfcheck
{
void ExerciseAlignmentAngles();
} // namespace Selfcheck
