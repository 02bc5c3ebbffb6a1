#include "ModelFileImpl.h"

#include <bedrock/MessageLog.h>
#include <blueprint/Blueprint.h>
#include <common/FactoryChecks.h>

namespace Brick
{
SModelFile* ManufactureModelFile()
{
    // Remembered only once a service exists: a call refused for a missing service leaves
    // nothing behind.
    static bool made = false;
    if (made)
    {
        throw Common::ApplicationErrorException("Multiple instances of Brick File!");
    }
    Common::RequireService<Model::SBlueprint>("Brick File requires Model!");
    Common::RequireService<Common::Log::SMessageLog>("Brick File requires Message Log!");
    made = true;
    return new ModelFileImpl();
}
} // namespace Brick
