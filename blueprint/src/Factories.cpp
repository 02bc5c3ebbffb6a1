#include "BlueprintImpl.h"

#include <bedrock/TimeProvider.h>
#include <common/FactoryChecks.h>
#include <primitives/PrimitivesFactory.h>

namespace Model
{
SBlueprint* ManufactureBlueprint()
{
    // Remembered only once a service exists: a call refused for a missing service leaves
    // nothing behind, so a later call with the services in place succeeds.
    static bool made = false;
    if (made)
    {
        throw Common::ApplicationErrorException("Multiple instances of Blueprint");
    }
    Common::RequireService<Primitives::SPrimitivesFactory>("Blueprint requires Primitives Factory.");
    Common::RequireService<Common::STimeProvider>("Blueprint requires Time Provider.");
    made = true;
    return new BlueprintImpl();
}
} // namespace Model
