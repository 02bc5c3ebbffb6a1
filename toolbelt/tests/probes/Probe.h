#pragma once
// Two libraries built apart from each other and from the test, each naming the same service
// interface and exception types: what one registers or throws the other must recognise.
#include <common/Export.h>

#include <memory>

namespace Probe
{
class VYKO_API IProbeService
{
public:
    virtual ~IProbeService() = default;
    virtual int Value() const = 0;
};
} // namespace Probe

// Library A registers and throws; library B looks up.
extern "C" VYKO_API void* ProbeA_Register(int value);
extern "C" VYKO_API void ProbeA_Release(void* handle);
extern "C" VYKO_API void ProbeA_ThrowApplicationError(const char* message);
extern "C" VYKO_API void ProbeA_ThrowMissingInstance();
extern "C" VYKO_API int ProbeB_FindValue();
extern "C" VYKO_API bool ProbeB_HasInstance();
