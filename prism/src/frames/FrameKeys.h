#pragma once
// When an image source goes (an offline frame ends, a swap chain is rebuilt or torn down), its
// frame keys are never drawn again, so everything filed under them goes too: the pipelines of a
// render pass that lives on, the decorators' shader decorators with their uniform buffers and
// descriptor sets, every pool's instance buffer and the keys' marks on baked geometry (so older
// geometry retires). Without this, each offline frame would leave its share behind. The caller
// makes sure the GPU is done with the source's frames. Main thread only.
#include "contexts/ContentRenderingContext.h"
#include "frames/ImageSource.h"
#include "pipeline/RenderPass.h"

#include <cstdint>

namespace Vulkan
{
// A new runtime unique id: frame keys and image-source generations share the one sequence, so no
// two are ever equal. Vyko::MissingInstance without the runtime unique ids.
std::uint64_t NewFrameKey();

void ReleaseFrameKeys(const IImageSource& source, const ContentRenderingContexts& contexts, RenderPass& renderPass);
} // namespace Vulkan
