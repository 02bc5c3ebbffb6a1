#pragma once
// Random unique names: rotated logs, temporary files. One generator over the operating system's
// random source serves the whole process; any thread may ask for a name.
#include <common/Export.h>

#include <string>

namespace Vyko
{
// A new random version-4 GUID as 36 lower-case characters, 8-4-4-4-12.
VYKO_API std::string CreateGuid();
} // namespace Vyko
