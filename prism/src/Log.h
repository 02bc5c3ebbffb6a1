#pragma once
// The renderer's way to the message log, which the factory requires before anything is built.
#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
inline Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}
} // namespace Vulkan
