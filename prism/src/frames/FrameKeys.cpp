#include "frames/FrameKeys.h"

namespace Vulkan
{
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
