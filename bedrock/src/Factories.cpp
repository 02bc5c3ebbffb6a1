#include "ConfigFileImpl.h"
#include "MessageLogImpl.h"

#include <common/FactoryChecks.h>

namespace Common
{
namespace Log
{
SMessageLog* ManufactureMessageLog()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SMessageLog!");
    return new MessageLogImpl();
}
} // namespace Log

Config::SConfigFile* ManufactureConfigFile()
{
    static int calls = 0;
    RefuseSecondCall(calls, "Multiple instances of SCOnfigFile");
    return new ConfigFileImpl();
}
} // namespace Common
