#pragma once
// Which deliverables this build holds. The build defines HEWMARK_HAS_<NAME> as 1 or 0 for each;
// the host leaves out the services and the per-frame work of a library that does not exist yet,
// so that the program runs at every stage of the system's construction.
#include <toolbelt/Singleton.h>

namespace Core::Built
{
inline constexpr bool Bedrock = HEWMARK_HAS_BEDROCK;
inline constexpr bool Portal = HEWMARK_HAS_PORTAL;
inline constexpr bool Prism = HEWMARK_HAS_PRISM;
inline constexpr bool Trellis = HEWMARK_HAS_TRELLIS;
inline constexpr bool Sculptor = HEWMARK_HAS_SCULPTOR;

// A service of a library in this build is always used, so that its absence raises the registry's
// error; a service whose library is not built yet is used only when something has registered it
// anyway (a test's fake).
template <class Service>
bool Uses(bool libraryBuilt)
{
    return libraryBuilt || Vyko::Singleton<Service>::HasInstance();
}
} // namespace Core::Built
