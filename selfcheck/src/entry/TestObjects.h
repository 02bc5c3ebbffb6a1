#pragma once
// The test-object step of every run after frame 0: one value read from the game's terrain (0
// without a terrain service), and, at the first step only, every registered test object lifted to
// a sixteenth of it. Main thread only.

namespace Selfcheck
{
void StepTestObjects();
} // namespace Selfcheck
