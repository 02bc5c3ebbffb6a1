#pragma once
// The period of the editor's timed work (its frame reactors: menu refresh, hover query, tool
// highlights) from "Editor/EditorUiRefreshRate". Every reader of that setting goes through here.
#include <common/ConfigKeys.h>

#include <cstdint>

namespace Editor
{
// In microseconds: 33,333 at the default 30 per second. A rate of 0 or below, or above a
// million, counts as the default rate, so no setting stops the timers or divides by zero.
std::uint64_t ReadRefreshPeriod(Common::Config::SConfigFile& config);
// Through the registered configuration file.
std::uint64_t ReadRefreshPeriod();
} // namespace Editor
