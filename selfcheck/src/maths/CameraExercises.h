#pragma once
// Exercises of the studio's current camera: its centre ray against the ground, aiming the eye at
// a point, and pointing it along the diagonals of a cube. They move the camera and leave it where
// they end. The renderer is found through the registry at each use (Vyko::MissingInstance without
// one). Main thread only.
#include <vector>

namespace Selfcheck
{
// With the root turned to the angle (radians): the eye, the root recentred on the ground, and
// where the centre ray then meets the ground.
void ExerciseViewLine(float angle);

// The angles the view line is taken at: 0, π and π/2, then from 0.32 by steps of 0.52 while at
// most 7.11, summed in single precision as the host's loop does.
std::vector<float> ViewLineAngles();

// Leaves the eye at (-120, 140, -120), aimed through the origin.
void ExercisePrismRotation();

// Leaves the eye's pitch and yaw at 0.
void ExercisePrismCorners();
} // namespace Selfcheck
