/*
 * Checks TargetSizeProblem against limits of 16384 for images and 16384 x 8192 for framebuffers. A
 * size within them gives an empty string, a side above either gives a sentence quoting the size
 * and 16384 x 8192, and a zero side is reported as having no area.
 */
#include "frames/RenderTarget.h"

#include <gtest/gtest.h>

namespace Vulkan
{
namespace
{
TEST(TargetSize, ASideAboveTheLargestImageOrFramebufferIsRefusedWithItsReason)
{
    VkPhysicalDeviceLimits limits{};
    limits.maxImageDimension2D = 16384;
    limits.maxFramebufferWidth = 16384;
    limits.maxFramebufferHeight = 8192;
    struct Case
    {
        std::uint32_t width;
        std::uint32_t height;
        const char* problem;
    };
    const Case cases[] = {
        {16384, 8192, ""},
        {1, 1, ""},
        {16385, 8, "16385 x 8 is larger than the 16384 x 8192 the GPU can draw into."},
        {8, 8193, "8 x 8193 is larger than the 16384 x 8192 the GPU can draw into."},
        {20000, 20000, "20000 x 20000 is larger than the 16384 x 8192 the GPU can draw into."},
        {0, 8, "0 x 8 has no area."},
    };
    for (const Case& c : cases)
    {
        // Streaming the size after the check makes a failing row name its case.
        EXPECT_EQ(TargetSizeProblem(c.width, c.height, limits), c.problem) << c.width << " x " << c.height;
    }
}
} // namespace
} // namespace Vulkan
