#include "PlaceholderFactoryImpl.h"

#include <almanac/Almanac.h>
#include <common/FactoryChecks.h>
#include <primitives/PrimitivesFactory.h>

namespace Placeholders
{
SPlaceholderFactory* ManufacturePlaceholderFactory()
{
    // Counted before the checks and tested after them, so a call that failed on a missing
    // service still makes every later call fail.
    static int calls = 0;
    ++calls;
    Common::RequireService<Primitives::SPrimitivesFactory>("Placeholder factory requires Primitives Factory!");
    Common::RequireService<Config::SAlmanac>("Placeholder factory requires Almanac!");
    if (calls > 1)
    {
        throw Common::ApplicationErrorException("Multiple instances of Placeholder Factory!");
    }
    return new PlaceholderFactoryImpl();
}
} // namespace Placeholders
