#pragma once
// The layout kinds through which every layout change of an image the engine makes goes. Unchanged
// is only ever a parameter ("whatever the image had"), never an image's kind.
#include <cstdint>

namespace Vulkan
{
enum class ImageLayoutKind : std::int32_t
{
    Undifferentiated = 0,
    ReadingFrom = 1,
    WritingTo = 2,
    Sampled = 3,
    ColorTarget = 4,
    DepthTarget = 5,
    DepthStencilTarget = 6,
    General = 7,
    Unchanged = 8,
};
} // namespace Vulkan
