#include "Check.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

namespace Vyko::Detail
{
void FailCheck(const std::string& text)
{
    if (Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Singleton<Common::Log::SMessageLog>::Instance()->Error(text);
    }
    throw Common::ApplicationErrorException(text);
}
} // namespace Vyko::Detail
