#pragma once
// The checks every factory makes before it builds its service. Calls are counted first, so a call
// that fails on a missing service still makes the next call a second instance.
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

namespace Common
{
inline void RefuseSecondCall(int& calls, const char* message)
{
    if (++calls > 1)
    {
        throw ApplicationErrorException(message);
    }
}

template <class Service>
void RequireService(const char* message)
{
    if (!Vyko::Singleton<Service>::HasInstance())
    {
        throw ApplicationErrorException(message);
    }
}
} // namespace Common
