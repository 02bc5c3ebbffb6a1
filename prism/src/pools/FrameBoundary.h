#pragma once
// The renderer's count of on-screen frame calls, process-wide. A frame call is a boundary whether
// or not it draws (a minimised window draws nothing), and what was meant for one frame is stale at
// the next: transients pools start handing out from the first again once one is passed, so a pool
// that is hidden or not drawn keeps a stock near what one frame asks. Main thread only.
#include <cstdint>

namespace Vulkan
{
std::uint64_t FrameBoundaryCount();
// At the start of every on-screen frame call.
void PassFrameBoundary();
} // namespace Vulkan
