/*
 * Turns the configured UI refresh rate into a period, read from a given configuration file or from
 * the registered one.
 */
#include "base/RefreshPeriod.h"

#include "base/EditorSettings.h"

#include <toolbelt/Singleton.h>

namespace Editor
{
std::uint64_t ReadRefreshPeriod(Common::Config::SConfigFile& config)
{
    return Common::Config::ReadPeriodOfRate(config, Settings::EditorUiRefreshRate);
}

std::uint64_t ReadRefreshPeriod()
{
    return ReadRefreshPeriod(*Vyko::Singleton<Common::Config::SConfigFile>::Instance());
}
} // namespace Editor
