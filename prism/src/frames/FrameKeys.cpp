#include "frames/FrameKeys.h"

#include <bedrock/RuntimeUniqueId.h>
#include <toolbelt/Singleton.h>

namespace Vulkan
{
std::uint64_t NewFrameKey()
{
    return static_cast<std::uint64_t>(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextId());
}

void ReleaseFrameKeys(const IImageSource& source, const ContentRenderingContexts& contexts, RenderPass& renderPass)
{
    for (const std::uint64_t frameKey : source.GetImageIds())
    {
        // The pipelines first: they were made with the shader decorators' layouts.
        renderPass.ReleaseFrame(frameKey);
        for (const auto& [kind, context] : contexts)
        {
            context->ReleaseFrame(frameKey);
        }
    }
}
} // namespace Vulkan
