#pragma once
// The keyed global constants of the game world. Made once by the host, which owns it.
// Main thread only.
#include <common/Export.h>

namespace Config
{
class VYKO_API SAlmanac
{
public:
    virtual ~SAlmanac() = default;
};

// One call per process; refuses a second call with an application error.
VYKO_API SAlmanac* ManufactureConfig();
} // namespace Config
