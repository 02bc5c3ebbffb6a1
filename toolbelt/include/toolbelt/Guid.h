#pragma once
// Random unique names: rotated logs, temporary files.
#include <common/Export.h>

#include <string>

namespace Vyko
{
// A new random version-4 GUID as 36 lower-case characters, 8-4-4-4-12.
VYKO_API std::string CreateGuid();
} // namespace Vyko
