#pragma once
// Every widget takes a fresh id of the run's unique ids when it is made.
#include <bedrock/RuntimeUniqueId.h>
#include <toolbelt/Singleton.h>

#include <cstdint>

namespace Ui
{
inline std::uint64_t NextWidgetId()
{
    return static_cast<std::uint64_t>(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextId());
}
} // namespace Ui
