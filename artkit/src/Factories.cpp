/*
 * Makes the tools service once per process, after checking that the configuration, message totem
 * and message log services are registered; a second call is refused with the given message.
 */
#include "ArtkitImpl.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <common/FactoryChecks.h>

namespace Tools
{
Content::STools* ManufactureArtkit()
{
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of Artkit!");
    Common::RequireService<Common::Config::SConfigFile>("Artkit requires Config File!");
    Common::RequireService<Common::SMessageTotem>("Artkit requires Message Totem!");
    Common::RequireService<Common::Log::SMessageLog>("Artkit requires Message Log!");
    return new ArtkitImpl();
}
} // namespace Tools
