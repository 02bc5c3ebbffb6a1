#pragma once
// The engine self test, driven by an outside host in a process whose services already exist:
// Prepare once, Run after every engine frame, Destroy at the end. It reports nothing itself: what
// it leaves are the files in content/ut_result, the lines of content/ut_result/periodics.csv, the
// state of the studio's current camera and its reads of the game's terrain. A service it needs
// and does not find raises Vyko::MissingInstance out of the export. Main thread only; the host
// must not call the exports from two threads.
#include <common/Export.h>

namespace Selfcheck
{
// The maths, camera, index and coordinate exercises, the editor's hook, the periodics and the
// file round trips, in that order.
VYKO_API void Prepare();

// At frame 0 nothing; at frame 10 the two projection checks of the camera; then the terrain read
// that lifts the test objects (once) and one line of periodic values.
VYKO_API void Run();

// Lets go of the test objects, the periodics, and what the file round trips made, so that the
// host may take its services down afterwards. Harmless at any time.
VYKO_API void Destroy();
} // namespace Selfcheck
