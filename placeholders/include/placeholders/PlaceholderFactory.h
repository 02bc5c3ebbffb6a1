#pragma once
// Assembles placeholder buildings from named parts. Made once by the host, which owns it.
// Main thread only.
#include <common/Export.h>

namespace Placeholders
{
class VYKO_API SPlaceholderFactory
{
public:
    virtual ~SPlaceholderFactory() = default;
};

// Refuses missing services and a second call with an application error.
VYKO_API SPlaceholderFactory* ManufacturePlaceholderFactory();
} // namespace Placeholders
