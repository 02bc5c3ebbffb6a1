/*
 * Hands each permitted call a new EffectsImpl; Common::RefuseSecondCall vets every call first.
 */
#include "EffectsImpl.h"

#include <common/FactoryChecks.h>

namespace Sfx
{
SEffects* ManufactureEffects()
{
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of Flourish");
    return new EffectsImpl();
}
} // namespace Sfx
