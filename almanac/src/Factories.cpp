#include "AlmanacImpl.h"

#include <common/ApplicationErrorException.h>

namespace Config
{
SAlmanac* ManufactureConfig()
{
    // The call count is the only check (the almanac needs no service). It is kept here rather
    // than taken from the shared factory checks, which bring the registry's headers along.
    static int calls = 0;
    if (++calls > 1)
    {
        throw Common::ApplicationErrorException("Multiple instances of Almanac!");
    }
    return new AlmanacImpl();
}
} // namespace Config
