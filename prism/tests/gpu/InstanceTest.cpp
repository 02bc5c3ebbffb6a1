/*
 * Exercises Vulkan instance and device bring-up without a window. CheckInstanceExtensions is run
 * against name lists built by Required, and its log is compared with lines rebuilt by
 * AvailableLines from the loader's own enumeration. The HeadlessDevice fixture is then checked for
 * the GPU it selected, the device it made and the messages instance creation sent to the log. A
 * window that yields no surface checks that attaching to it fails.
 */
#include "HeadlessDevice.h"
#include "device/InstanceExtensions.h"
#include "device/SelectedPhysicalDevice.h"
#include "device/WindowTarget.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
// Only the pointers are copied, so the strings they name must outlive the result; the tests pass
// string literals. An empty list allocates a zero-length array, which is valid.
Window::InstanceExtensions Required(const std::vector<const char*>& names)
{
    Window::InstanceExtensions extensions;
    extensions.count = static_cast<std::uint32_t>(names.size());
    extensions.names.reset(new const char*[names.size()]);
    std::copy(names.begin(), names.end(), extensions.names.get());
    return extensions;
}

// The lines the check writes for the loader's own list, in the loader's order.
std::vector<std::string> AvailableLines()
{
    // Two-call enumeration: the first call gets the count, and the second fills a vector of that
    // size.
    std::uint32_t count = 0;
    vkEnumerateInstanceExtensionProperties(nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> offered(count);
    vkEnumerateInstanceExtensionProperties(nullptr, &count, offered.data());
    std::vector<std::string> lines;
    for (const auto& extension : offered)
    {
        lines.push_back("Extension: " + std::string(extension.extensionName) + " is available.");
    }
    return lines;
}

class InstanceExtensionCheck : public testing::Test
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
};

TEST_F(InstanceExtensionCheck, LogsEveryOfferedExtensionAndFindsTheRequiredOnes)
{
    // VK_KHR_surface is offered by the loader, so the check passes.
    EXPECT_TRUE(CheckInstanceExtensions(Required({"VK_KHR_surface"})));

    auto expected = AvailableLines();
    ASSERT_FALSE(expected.empty());
    const auto surfaceLine = std::find(expected.begin(), expected.end(), "Extension: VK_KHR_surface is available.");
    ASSERT_NE(surfaceLine, expected.end());
    // The found line is expected right after that extension's availability line, and the whole log
    // must then match exactly.
    expected.insert(surfaceLine + 1, "Found required feature: VK_KHR_surface.");
    EXPECT_EQ(m_log->Messages(), expected);
    EXPECT_TRUE(m_log->Errors().empty());
}

TEST_F(InstanceExtensionCheck, NamesTheMissingOnesInOrderAndRefuses)
{
    ::Test::ExpectApplicationError([] { CheckInstanceExtensions(Required({"VK_Z_missing", "VK_KHR_surface", "VK_A_missing"})); },
                                   "Required features missing!");

    // Missing names are logged in sorted order, not request order: VK_Z_missing was asked for
    // first yet is logged last.
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>{"Missing feature: VK_A_missing.", "Missing feature: VK_Z_missing."}));
    const auto messages = m_log->Messages();
    // One line per offered extension plus the single found line for VK_KHR_surface, which is
    // present despite the failure.
    EXPECT_EQ(messages.size(), AvailableLines().size() + 1);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Found required feature: VK_KHR_surface."), messages.end());
}

TEST_F(InstanceExtensionCheck, AnEmptyListIsRefusedBeforeTheLoaderIsAsked)
{
    ::Test::ExpectApplicationError([] { CheckInstanceExtensions(Required({})); }, "Vulkan extensions not found!");
    // An empty list throws before anything is logged.
    EXPECT_TRUE(m_log->Lines().empty());
}

using HeadlessBringUp = ::Test::HeadlessDevice;

TEST_F(HeadlessBringUp, SelectsLavapipeWithoutASurfaceAndMakesTheDevice)
{
    const auto& selected = SelectedPhysicalDevice();
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(selected.m_gpu, &properties);
    // The selected GPU's name must begin with llvmpipe, and no surface is involved.
    EXPECT_EQ(std::string(properties.deviceName).rfind("llvmpipe", 0), 0u) << properties.deviceName;
    EXPECT_EQ(selected.m_features.GetSurface(), VK_NULL_HANDLE);
    EXPECT_EQ(selected.m_number, 1u);

    EXPECT_NE(m_device->GetDevice(), VK_NULL_HANDLE);
    EXPECT_EQ(m_device->GetEnabledFeatures().wideLines, VK_TRUE);
    // The graphics and transfer queues come back as the same handle.
    EXPECT_EQ(m_device->GetGraphicsQueue(), m_device->GetTransferQueue());
}

TEST_F(HeadlessBringUp, InstanceCreationMessagesReachTheLogThroughTheChainedDescription)
{
    const auto lines = m_log->Lines();
    // At least one line that instance creation logged begins with "Vulkan ".
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.text.rfind("Vulkan ", 0) == 0; }));
    // The loader's manifest chatter names .json files and never gets through.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const auto& line) { return line.text.find("json") != std::string::npos; }));
}
// A window whose surface cannot be made.
class SurfacelessWindow final : public Window::IWindow
{
public:
    void SetFullScreen(bool) override {}
    void SetResolution(const Vyko::two_dimensional_coordinate<unsigned short>&) override {}
    Vyko::two_dimensional_coordinate<unsigned short> GetSize() override { return {700, 700}; }
    Vyko::two_dimensional_coordinate<unsigned short> GetDrawableSize() override { return {700, 700}; }
    float GetAspectRatio() override { return 1.0f; }
    void* GetNativeHandle() override { return nullptr; }
    void SetTitleSuffix(const std::string&) override {}
    // No extensions are reported, and CreateVulkanSurface always returns a null handle.
    Window::InstanceExtensions GetVulkanInstanceExtensions() override { return {}; }
    VkSurfaceKHR CreateVulkanSurface(VkInstance) override { return VK_NULL_HANDLE; }
};

TEST_F(HeadlessBringUp, WindowWithoutSurfaceCannotBeAttached)
{
    SurfacelessWindow window;
    ::Test::ExpectApplicationError([&] { MakeWindowTarget(m_instance.Get(), window); }, "Failed to attach to a window!");
}
} // namespace
} // namespace Vulkan
