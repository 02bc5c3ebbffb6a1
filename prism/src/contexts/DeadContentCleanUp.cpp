/*
 * Each context draws one value from the caller's source, and the value decides whether its
 * over-long lists are purged. The default source is a static state, seeded once from the clock and
 * stepped on every draw.
 */
#include "contexts/DeadContentCleanUp.h"

#include <bedrock/TimeProvider.h>
#include <common/SeedStep.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
std::uint64_t NextCleanUpValue(std::uint64_t state)
{
    return Common::SeedStep(state);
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
        // Takes its own reference, so the context stays alive through its purges whatever happens
        // to the map entry.
        const boost::intrusive_ptr<ContentRenderingContext> context = held;
        // The draw comes before the size checks, so every context uses up one value whether or not
        // its lists are long.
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
