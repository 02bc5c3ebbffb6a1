/*
 * Makes the bedrock services. Each factory except the profiler's keeps a static call count, which
 * RefuseSecondCall checks before anything is built, so a second call throws the factory's own
 * message.
 */
#include "ConfigFileImpl.h"
#include "FrameUtilityImpl.h"
#include "MessageLogImpl.h"
#include "PerformanceProfilerImpl.h"
#include "RuntimeUniqueIdImpl.h"
#include "SeedProviderImpl.h"
#include "TimeProviderImpl.h"

#include <common/FactoryChecks.h>

namespace Common
{
namespace Log
{
SMessageLog* ManufactureMessageLog()
{
    // A function-local static lives for the whole process, so the count is shared by every call of
    // this factory.
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SMessageLog!");
    return new MessageLogImpl();
}
} // namespace Log

SFrameUtility* ManufactureFrameUtility()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instaces of frame utility!");
    return new FrameUtilityImpl();
}

Config::SConfigFile* ManufactureConfigFile()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SCOnfigFile");
    return new ConfigFileImpl();
}

namespace Unique
{
SRuntimeUniqueId* Manufacture()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SRuntimeUniqueId!");
    return new RuntimeUniqueIdImpl();
}
} // namespace Unique

STimeProvider* ManufactureTimeProvider()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of STimeProvider!");
    return new TimeProviderImpl();
}

SSeedProvider* ManufactureSeedProvider()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SSeedProvider");
    // This check comes after the count, so a repeated call reports the multiple-instance message
    // first. The time provider must already exist because the seed provider reads its clock while
    // unseeded.
    RequireService<STimeProvider>("SSeedProvider requires STimeProvider!");
    return new SeedProviderImpl();
}

SPerformanceProfiler* ManufacturePerformanceProfiler()
{
    return new PerformanceProfilerImpl();
}
} // namespace Common
