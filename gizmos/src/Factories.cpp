/*
 * Makes the one gizmos service; each call counts before Prism is checked, so even a refused call
 * blocks every later one.
 */
#include "GizmosImpl.h"

#include <common/FactoryChecks.h>
#include <prism/Prism.h>

namespace Tools
{
SGizmos* ManufactureGizmos()
{
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of Gizmos!");
    Common::RequireService<Vulkan::SPrism>("Gizmos require Prism!");
    return new GizmosImpl();
}
} // namespace Tools
