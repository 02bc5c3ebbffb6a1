#pragma once
// The renderer without a window, for offscreen work: tests and benchmarks that draw register it as
// the renderer service, and their pictures come from RunOfflineFrame. It has no window (GetWindow
// gives null), its on-screen frame does nothing and it writes nothing to the message totem.
// Counts as the process's one renderer, like ManufacturePrism.
#include <common/Export.h>
#include <prism/Prism.h>

namespace Vulkan
{
// Needs the message log, the runtime unique ids and the time provider, with the same messages as
// ManufacturePrism, and shares its count of calls. The caller owns the result.
VYKO_API SPrism* ManufactureHeadlessPrism();
} // namespace Vulkan
