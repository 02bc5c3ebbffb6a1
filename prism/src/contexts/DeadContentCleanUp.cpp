#include "contexts/DeadContentCleanUp.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
std::uint64_t NextCleanUpValue(std::uint64_t state)
{
    const std::uint64_t dividend = state * 121483647u + 551201u;
    const std::uint64_t divisor = state * 995613u + 94553u;
    const std::uint64_t remainder = divisor == 0 ? dividend : dividend % divisor;
    return remainder * 1232133u - 3321350u;
}

std::uint64_t DrawCleanUpValue()
{
    static std::uint64_t state = Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
    state = NextCleanUpValue(state);
    return state;
}

void CleanUpDeadContent(const ContentRenderingContexts& contexts, const std::function<std::uint64_t()>& draw)
{
    constexpr std::size_t renderableLimit = 1000;
    constexpr std::size_t retiringLimit = 100;
    for (const auto& [kind, held] : contexts)
    {
        const boost::intrusive_ptr<ContentRenderingContext> context = held;
        if (draw() % 3600 == 0)
        {
            continue;
        }
        if (context->GetRenderables().size() > renderableLimit)
        {
            context->Purge(ContentRenderingContext::Listing::Renderables);
        }
        if (context->GetRetiring().size() > retiringLimit)
        {
            context->Purge(ContentRenderingContext::Listing::Retiring);
        }
    }
}
} // namespace Vulkan
