/*
 * Checks how OnAcquisition turns each swap-chain acquisition result into two flags: whether an
 * image was acquired and whether the swap chain is rebuilt. It also checks that every other result
 * throws with its numeric code.
 */
#include "frames/SwapChainImageSource.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

namespace Vulkan
{
namespace
{
TEST(Acquisition, ASuboptimalImageIsDrawnBeforeTheRebuildAndATimeOutOnlySkipsTheFrame)
{
    struct Case
    {
        VkResult result;
        AcquisitionOutcome outcome;
    };
    // Only out-of-date asks for a rebuild without an image. Time-out and not-ready leave both
    // flags false.
    const Case cases[] = {
        {VK_SUCCESS, {.m_acquired = true, .m_rebuild = false}},
        // The image is acquired and its semaphore will be signalled: a rebuild now would destroy
        // that semaphore with the signal pending.
        {VK_SUBOPTIMAL_KHR, {.m_acquired = true, .m_rebuild = true}},
        {VK_ERROR_OUT_OF_DATE_KHR, {.m_acquired = false, .m_rebuild = true}},
        {VK_TIMEOUT, {.m_acquired = false, .m_rebuild = false}},
        {VK_NOT_READY, {.m_acquired = false, .m_rebuild = false}},
    };
    for (const Case& c : cases)
    {
        // Streaming the result names the failing case.
        EXPECT_EQ(OnAcquisition(c.result), c.outcome) << c.result;
    }
}

TEST(Acquisition, AnyOtherResultEndsTheFrameWithItsCode)
{
    // A sample of error codes. Each must throw with the code appended as a decimal number.
    for (const VkResult result : {VK_ERROR_DEVICE_LOST, VK_ERROR_SURFACE_LOST_KHR, VK_ERROR_OUT_OF_HOST_MEMORY})
    {
        ::Test::ExpectApplicationError([&] { OnAcquisition(result); },
                                       "Error while trying to obtain swap chain image. Code: " + std::to_string(result));
    }
}
} // namespace
} // namespace Vulkan
