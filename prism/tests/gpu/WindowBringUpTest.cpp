// Runs on the test run's Xvfb server with a real window.
#include "device/DebugAndValidationUtility.h"
#include "device/LogicalDevice.h"
#include "device/OwnedInstance.h"
#include "device/PhysicalDevices.h"
#include "device/SelectedPhysicalDevice.h"
#include "device/WindowTarget.h"

#include <portal/WindowFactory.h>

#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <string>

namespace Vulkan
{
namespace
{
// Members are built in declaration order. The log, config and adopted window factory are
// registered before m_window asks the factory for a window.
class WindowBringUp : public testing::Test
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Window::SWindowFactory> m_factory =
        ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    boost::intrusive_ptr<Window::IWindow> m_window = m_factory->CreateWindow();
};

TEST_F(WindowBringUp, SelectsLavapipeForTheWindowsSurfaceAndMakesTheDevice)
{
    // The instance enables whatever extensions the window reports it needs for a surface.
    OwnedInstance instance = CreateInstance(m_window->GetVulkanInstanceExtensions());
    boost::intrusive_ptr<DebugAndValidationUtility> utility = new DebugAndValidationUtility(instance.Get());
    auto target = MakeWindowTarget(instance.Get(), *m_window);
    boost::intrusive_ptr<PhysicalDevices> gpus = new PhysicalDevices(instance.Get(), target->GetSurface());
    ASSERT_TRUE(gpus->Select());

    const auto& selected = SelectedPhysicalDevice();
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(selected.m_gpu, &properties);
    // rfind with position 0 equal to 0 means the device name begins with "llvmpipe".
    EXPECT_EQ(std::string(properties.deviceName).rfind("llvmpipe", 0), 0u) << properties.deviceName;
    EXPECT_EQ(selected.m_features.GetSurface(), target->GetSurface());
    EXPECT_EQ(selected.m_surfaceFormat.format, VK_FORMAT_B8G8R8A8_SRGB);
    EXPECT_EQ(selected.m_surfaceFormat.colorSpace, VK_COLOR_SPACE_SRGB_NONLINEAR_KHR);
    EXPECT_EQ(selected.m_presentMode, VK_PRESENT_MODE_MAILBOX_KHR);
    EXPECT_EQ(selected.m_imageCount, 3u);

    boost::intrusive_ptr<LogicalDevice> device = new LogicalDevice(instance.Get());
    EXPECT_EQ(device->GetEnabledFeatures().wideLines, VK_TRUE);
    // With one shared queue family, the graphics and transfer queues are expected to be the same
    // queue.
    EXPECT_TRUE(selected.m_queueFamilies->IsShared());
    EXPECT_EQ(device->GetGraphicsQueue(), device->GetTransferQueue());

    // Selecting again succeeds and keeps the same selected record, compared by address.
    EXPECT_TRUE(gpus->Select());
    EXPECT_EQ(&SelectedPhysicalDevice(), &selected);
    EXPECT_TRUE(m_log->Errors().empty());

    // Released in reverse order of creation: device, GPU list, window target with its surface,
    // then the debug utility. The instance goes last, at scope end.
    device.reset();
    gpus.reset();
    target.reset();
    utility.reset();
}
} // namespace
} // namespace Vulkan
