#include "PrismImpl.h"

#include <bedrock/MessageLog.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/TimeProvider.h>
#include <common/FactoryChecks.h>
#include <prism/HeadlessPrism.h>

namespace Vulkan
{
namespace
{
// The engine with and without its window is one renderer: either counts as the process's one.
SPrism* Manufacture(PrismImpl::Screen screen)
{
    static int calls = 0;
    ++calls;
    Common::RequireService<Common::Log::SMessageLog>("Prism requires message log!");
    Common::RequireService<Common::Unique::SRuntimeUniqueId>("Prism requires runtime unique id!");
    Common::RequireService<Common::STimeProvider>("Prism requires time provider!!");
    if (calls > 1)
    {
        throw Common::ApplicationErrorException("Multiple instances of Prism!");
    }
    return new PrismImpl(screen);
}
} // namespace

SPrism* ManufacturePrism()
{
    return Manufacture(PrismImpl::Screen::Window);
}

SPrism* ManufactureHeadlessPrism()
{
    return Manufacture(PrismImpl::Screen::None);
}
} // namespace Vulkan
