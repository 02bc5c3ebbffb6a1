/*
 * Holds the one SelfcheckState for the library's lifetime. At load it has an empty registry, an
 * unset step flag, no periodics, no voxels or atlas, and the periodics file path inside the test
 * result folder.
 */
#include "entry/SelfcheckState.h"

#include <common/ContentPaths.h>

namespace Selfcheck
{
namespace
{
SelfcheckState theState{{}, false, {}, {}, {}, Common::Paths::TestResultFolder + "/periodics.csv"};
} // namespace

SelfcheckState& State()
{
    return theState;
}

void AddTestObject(boost::intrusive_ptr<Vulkan::IInstance> instance, float value)
{
    // emplace leaves an existing entry as it is, so an instance added twice keeps its first value.
    theState.testObjects.emplace(std::move(instance), value);
}
} // namespace Selfcheck
