#pragma once
// The fixed table of the interface's icons, built when the library loads.
#include <artkit/IconInfo.h>

#include <map>

namespace Tools
{
using IconTable = std::map<IconId, IconInfo>;

const IconTable& Icons();
// Key "Icon/Missing", file "missing.png", 64 × 64: what an unknown id gets.
const IconInfo& MissingIcon();
IconInfo FindIconInfo(IconId id);
} // namespace Tools
