/*
 * Checks how a GPU is judged and chosen, using plain-data fakes in place of real hardware. GpuData
 * answers the GpuFacts queries from public fields, and EvaluateGpu turns it into a
 * DeviceCandidate: either a numbered candidate with queue families, present mode, image count and
 * surface format, or an all-empty one. The parameterised cases each start from a GpuData that
 * qualifies, change one thing, and adjust an Expected that by default matches that GPU.
 * PhysicalDevices keeps only the suitable candidates, and Select publishes one into a process-wide
 * registry. Further tests cover the error messages for a missing extension, for no suitable GPU,
 * and for empty queue-family sets.
 */
#include "device/DeviceCandidate.h"
#include "device/PhysicalDevices.h"
#include "device/SelectedPhysicalDevice.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
constexpr VkQueueFlags graphics = VK_QUEUE_GRAPHICS_BIT;
constexpr VkQueueFlags compute = VK_QUEUE_COMPUTE_BIT;
constexpr VkQueueFlags transfer = VK_QUEUE_TRANSFER_BIT;
constexpr VkQueueFlags decode = VK_QUEUE_VIDEO_DECODE_BIT_KHR;
// These aliases take the renderer's own fallback and preferred formats, so the cases follow
// whatever those constants are.
constexpr VkSurfaceFormatKHR bgraSrgb = fallbackSurfaceFormat;
constexpr VkSurfaceFormatKHR rgbaSrgb = preferredSurfaceFormat;
constexpr VkSurfaceFormatKHR bgraUnorm{VK_FORMAT_B8G8R8A8_UNORM, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR};
// The same sRGB format as the preferred one, but in a different colour space; the cases treat it
// as unsuitable.
constexpr VkSurfaceFormatKHR rgbaSrgbOtherSpace{VK_FORMAT_R8G8B8A8_SRGB, VK_COLOR_SPACE_DISPLAY_P3_NONLINEAR_EXT};

// A GPU as plain data; by default one that qualifies.
struct GpuData final : GpuFacts
{
    // Both extensions are needed: with VK_KHR_swapchain removed, EvaluateGpu throws.
    std::vector<std::string> extensions{"VK_KHR_maintenance1", "VK_KHR_swapchain"};
    // A single family with every needed bit, flagged true; as the cases read it, that flag is
    // whether the family can present.
    std::vector<QueueFamilyFacts> families{{graphics | compute | transfer, true}};
    bool surface = true;
    std::vector<VkSurfaceFormatKHR> formats{rgbaSrgb};
    std::vector<VkPresentModeKHR> presentModes{VK_PRESENT_MODE_FIFO_KHR};
    std::uint32_t minImages = 2;
    // A maximum of 0 means no upper limit, which is the Vulkan convention for maxImageCount.
    std::uint32_t maxImages = 8;

    std::vector<std::string> ExtensionNames() const override { return extensions; }
    std::vector<QueueFamilyFacts> QueueFamilyList() const override { return families; }
    bool HasSurface() const override { return surface; }
    std::vector<VkSurfaceFormatKHR> SurfaceFormats() const override { return formats; }
    std::vector<VkPresentModeKHR> PresentModes() const override { return presentModes; }
    VkSurfaceCapabilitiesKHR SurfaceCapabilities() const override
    {
        // Only the image counts are filled in; every other capability stays zero.
        VkSurfaceCapabilitiesKHR capabilities{};
        capabilities.minImageCount = minImages;
        capabilities.maxImageCount = maxImages;
        return capabilities;
    }
};

// A distinct handle value for each fake GPU, which the tests compare to tell the candidates apart.
VkPhysicalDevice FakeGpu(std::uintptr_t value)
{
    return reinterpret_cast<VkPhysicalDevice>(value);
}

// The defaults describe the outcome for a default GpuData: family 0 draws and transfers, FIFO
// presentation, two images, and the preferred format.
struct Expected
{
    bool suitable = true;
    std::set<std::uint32_t> graphicsSet{0};
    std::set<std::uint32_t> transferSet{0};
    // A vector, so order matters: the graphics family comes first, then the transfer family.
    std::vector<std::uint32_t> queues{0};
    VkPresentModeKHR presentMode = VK_PRESENT_MODE_FIFO_KHR;
    std::uint32_t imageCount = 2;
    VkSurfaceFormatKHR format = rgbaSrgb;
};

struct GpuCase
{
    const char* name;
    GpuData gpu;
    Expected expected;
};

// gtest prints a failing parameter through this, so failures show the case name rather than raw
// bytes.
void PrintTo(const GpuCase& gpuCase, std::ostream* out)
{
    *out << gpuCase.name;
}

// The abbreviated template parameters let the shared no-op lambda serve as either mutator.
GpuCase Case(const char* name, auto change, auto expect)
{
    GpuCase gpuCase{name, {}, {}};
    change(gpuCase.gpu);
    expect(gpuCase.expected);
    return gpuCase;
}

// A generic no-op, usable both for the GPU and for the expectation.
const auto same = [](auto&) {};
const auto unsuitable = [](Expected& expected) { expected.suitable = false; };

class GpuTest : public testing::TestWithParam<GpuCase>
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
};

TEST_P(GpuTest, FindsQueueFamiliesPresentationAndImageCount)
{
    const auto& [name, gpu, expected] = GetParam();
    const auto candidate = EvaluateGpu(FakeGpu(0x10), gpu);

    if (!expected.suitable)
    {
        // An unsuitable GPU comes back with number zero, a null handle and no queue families.
        EXPECT_EQ(candidate.m_number, 0u);
        EXPECT_EQ(candidate.m_gpu, VK_NULL_HANDLE);
        EXPECT_EQ(candidate.m_queueFamilies, nullptr);
        return;
    }
    EXPECT_NE(candidate.m_number, 0u);
    EXPECT_EQ(candidate.m_gpu, FakeGpu(0x10));
    ASSERT_NE(candidate.m_queueFamilies, nullptr);
    EXPECT_EQ(candidate.m_queueFamilies->Graphics(), expected.graphicsSet);
    EXPECT_EQ(candidate.m_queueFamilies->Transfer(), expected.transferSet);
    EXPECT_EQ(candidate.m_queueFamilies->UniqueFamilies(), expected.queues);
    EXPECT_EQ(candidate.m_presentMode, expected.presentMode);
    EXPECT_EQ(candidate.m_imageCount, expected.imageCount);
    EXPECT_EQ(candidate.m_surfaceFormat.format, expected.format.format);
    EXPECT_EQ(candidate.m_surfaceFormat.colorSpace, expected.format.colorSpace);
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, GpuTest,
    testing::Values(
        Case("OneUniversalFamilyServesBoth", same, same),
        Case(
            "SeparateTransferFamilyGetsItsOwnQueue",
            [](GpuData& gpu) { gpu.families = {{graphics | transfer, true}, {transfer, false}}; },
            [](Expected& expected) {
                // The dedicated transfer-only family 1 is chosen for transfer, even though family
                // 0 also has the transfer bit, and both families get a queue.
                expected.transferSet = {1};
                expected.queues = {0, 1};
            }),
        Case(
            "FamilyWithoutTransferBitPutsFamilyZeroIntoTransfer",
            [](GpuData& gpu) { gpu.families = {{graphics | transfer, true}, {decode, false}}; }, same),
        Case(
            "OnlyThePresentingGraphicsFamilyDraws",
            [](GpuData& gpu) { gpu.families = {{graphics | transfer, false}, {graphics | transfer, false}, {graphics | transfer, true}}; },
            [](Expected& expected) {
                // Only family 2 can present, so it alone draws. Families 0 and 1 both count for
                // transfer, but only the lower one, family 0, gets a queue, listed after the
                // graphics family.
                expected.graphicsSet = {2};
                expected.transferSet = {0, 1};
                expected.queues = {2, 0};
            }),
        Case(
            "GraphicsFamilyThatCannotPresentIsUnsuitable",
            [](GpuData& gpu) { gpu.families = {{graphics | transfer, false}, {compute | transfer, true}}; }, unsuitable),
        Case("MailboxIsTakenWhenOffered",
             [](GpuData& gpu) {
                 // Mailbox is chosen wherever it appears in the list, but the next case shows it
                 // does not qualify a GPU that lacks FIFO.
                 gpu.presentModes = {VK_PRESENT_MODE_IMMEDIATE_KHR, VK_PRESENT_MODE_FIFO_KHR, VK_PRESENT_MODE_MAILBOX_KHR};
             },
             [](Expected& expected) { expected.presentMode = VK_PRESENT_MODE_MAILBOX_KHR; }),
        Case(
            "WithoutFifoIsUnsuitable", [](GpuData& gpu) { gpu.presentModes = {VK_PRESENT_MODE_MAILBOX_KHR}; }, unsuitable),
        Case(
            "NoPresentModeIsUnsuitable", [](GpuData& gpu) { gpu.presentModes = {}; }, unsuitable),
        Case(
            "BgraSrgbStandsInForRgbaSrgb", [](GpuData& gpu) { gpu.formats = {bgraUnorm, bgraSrgb}; },
            [](Expected& expected) { expected.format = bgraSrgb; }),
        Case(
            "RgbaSrgbWinsOverBgraSrgb", [](GpuData& gpu) { gpu.formats = {bgraSrgb, rgbaSrgb}; }, same),
        Case(
            "OnlyUnormIsUnsuitable", [](GpuData& gpu) { gpu.formats = {bgraUnorm}; }, unsuitable),
        Case(
            "SrgbInAnotherColourSpaceIsUnsuitable", [](GpuData& gpu) { gpu.formats = {rgbaSrgbOtherSpace}; }, unsuitable),
        Case(
            "NoFormatIsUnsuitable", [](GpuData& gpu) { gpu.formats = {}; }, unsuitable),
        Case(
            "MinimumOfThreeImagesIsSuitableWithThree", [](GpuData& gpu) { gpu.minImages = 3; },
            [](Expected& expected) { expected.imageCount = 3; }),
        Case(
            "MinimumOfOneStillGetsTwo", [](GpuData& gpu) { gpu.minImages = 1; }, same),
        Case(
            "NoMaximumLeavesTheMinimum",
            [](GpuData& gpu) {
                // With no maximum, the minimum of 4 is taken as it stands.
                gpu.minImages = 4;
                gpu.maxImages = 0;
            },
            [](Expected& expected) { expected.imageCount = 4; }),
        Case(
            "MaximumOfOneCapsTheCount",
            [](GpuData& gpu) {
                // The count is raised to two, as in the case before, and then capped at the
                // maximum: min 1 and max 1 give 1.
                gpu.minImages = 1;
                gpu.maxImages = 1;
            },
            [](Expected& expected) { expected.imageCount = 1; }),
        Case(
            "OffscreenIgnoresWhatTheSurfaceWouldOffer",
            [](GpuData& gpu) {
                // Without a surface, the empty format and present lists and the minimum of 9 are
                // not consulted, and the default expectations still hold: FIFO, two images, the
                // preferred format.
                gpu.surface = false;
                gpu.formats = {};
                gpu.presentModes = {};
                gpu.minImages = 9;
            },
            same),
        Case(
            "OffscreenStillNeedsATransferCapableGraphicsFamily",
            [](GpuData& gpu) {
                gpu.surface = false;
                // The only family lacks the graphics bit, and that alone makes the GPU unsuitable.
                gpu.families = {{compute | transfer, true}};
            },
            unsuitable)),
    [](const testing::TestParamInfo<GpuCase>& info) { return info.param.name; });

class GpuSelection : public testing::Test
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
};

TEST_F(GpuSelection, FirstSuitableGpuInTheLoadersOrderIsPublishedOnce)
{
    GpuData cannotPresent;
    cannotPresent.families = {{graphics | transfer, false}};
    GpuData mailbox;
    mailbox.presentModes = {VK_PRESENT_MODE_FIFO_KHR, VK_PRESENT_MODE_MAILBOX_KHR};
    // The first fake cannot present and is dropped; the other two qualify, so two candidates
    // remain.
    const std::vector<DeviceCandidate> tested{EvaluateGpu(FakeGpu(0x10), cannotPresent), EvaluateGpu(FakeGpu(0x20), mailbox),
                                              EvaluateGpu(FakeGpu(0x30), GpuData{})};
    // Suitable GPUs evaluated one after another get consecutive numbers.
    EXPECT_EQ(tested[1].m_number + 1, tested[2].m_number);

    PhysicalDevices gpus(tested, VK_NULL_HANDLE);
    EXPECT_EQ(gpus.Candidates().size(), 2u);
    // With no argument, Select takes the first candidate in list order, which is the mailbox GPU
    // at 0x20.
    EXPECT_TRUE(gpus.Select());
    const auto& selected = SelectedPhysicalDevice();
    EXPECT_EQ(selected.m_gpu, FakeGpu(0x20));
    EXPECT_EQ(selected.m_number, tested[1].m_number);
    EXPECT_EQ(selected.m_presentMode, VK_PRESENT_MODE_MAILBOX_KHR);
    // The published record shares the candidate's queue-family object rather than a new one.
    EXPECT_EQ(selected.m_queueFamilies, tested[1].m_queueFamilies);

    // The same candidate again registers nothing, so the registry does not refuse it.
    EXPECT_TRUE(gpus.Select());
    EXPECT_EQ(&SelectedPhysicalDevice(), &selected);

    // 999 matches no candidate's number, so Select returns false and logs a warning.
    EXPECT_FALSE(gpus.Select(999));
    EXPECT_EQ(m_log->Warnings(), std::vector<std::string>{"Attempted to select invalid device: 999"});

    // A second selection record in the same process is the registry's error.
    PhysicalDevices again({EvaluateGpu(FakeGpu(0x40), GpuData{})}, VK_NULL_HANDLE);
    // The registry refuses a second selection record, and the first selection stays in place.
    EXPECT_THROW(again.Select(), Vyko::MissingInstance);
    EXPECT_EQ(SelectedPhysicalDevice().m_gpu, FakeGpu(0x20));
}

TEST_F(GpuSelection, NoSuitableGpuEndsTheBringUp)
{
    GpuData noFifo;
    noFifo.presentModes = {VK_PRESENT_MODE_MAILBOX_KHR};
    ::Test::ExpectApplicationError([&] { PhysicalDevices({EvaluateGpu(FakeGpu(0x10), noFifo)}, VK_NULL_HANDLE); },
                                   "No suitable GPU found!");
    ::Test::ExpectApplicationError([] { PhysicalDevices(std::vector<DeviceCandidate>{}, VK_NULL_HANDLE); }, "No suitable GPU found!");
}

TEST_F(GpuSelection, GpuWithoutSwapChainEndsTheBringUp)
{
    GpuData noSwapChain;
    noSwapChain.extensions = {"VK_KHR_maintenance1"};
    ::Test::ExpectApplicationError([&] { EvaluateGpu(FakeGpu(0x10), noSwapChain); }, "Required physical device extensions missing!");

    // The log holds one message for the extension that was found and one error for the extension
    // that is missing.
    EXPECT_EQ(m_log->Messages(), std::vector<std::string>{"Querying physical device extension: VK_KHR_maintenance1."});
    EXPECT_EQ(m_log->Errors(), std::vector<std::string>{"Missing physical device extension: VK_KHR_swapchain."});
}

TEST(QueueFamilyAccessors, EmptySetsNameWhatIsMissing)
{
    // With no families at all, both accessors throw, and each names the kind of queue that is
    // missing.
    const QueueFamilies none({});
    ::Test::ExpectApplicationError([&] { none.GraphicsFamily(); }, "Device has no graphical queues!");
    ::Test::ExpectApplicationError([&] { none.TransferFamily(); }, "Device has no transfer queues!");
    // Null instance and surface handles give no queue-family object at all.
    EXPECT_EQ(MakeQueueFamilies(VK_NULL_HANDLE, VK_NULL_HANDLE), nullptr);
}
} // namespace
} // namespace Vulkan
