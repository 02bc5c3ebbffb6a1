#include "AlmanacImpl.h"

#include <common/FactoryChecks.h>

namespace Config
{
SAlmanac* ManufactureConfig()
{
    // The almanac needs no service: the call count is its only check.
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of Almanac!");
    return new AlmanacImpl();
}
} // namespace Config
