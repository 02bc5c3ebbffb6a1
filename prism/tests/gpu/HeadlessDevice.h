#pragma once
// The offscreen bring-up every GPU test stands on: message log, instance without window
// extensions, the selected GPU and the logical device with its allocator, torn down in reverse
// order so that the validation layer sees nothing left alive.
#include "device/LogicalDevice.h"
#include "device/OwnedInstance.h"
#include "device/PhysicalDevices.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Test
{
class HeadlessDevice : public testing::Test
{
protected:
    HeadlessDevice()
    {
        m_gpus->Select();
        m_device = new Vulkan::LogicalDevice(m_instance.Get());
    }

    // Runs after the derived fixtures' members are gone: a test must leave no GPU memory behind.
    ~HeadlessDevice() override
    {
        EXPECT_EQ(m_device->GetAllocator().GetMemory().GetStatistics(), Vulkan::AllocatorStatistics{});
    }

    // The renderer's own lines, without the loader's debug messages (which name the validation
    // layer the test run adds).
    std::vector<std::string> RendererWarnings() const { return WithoutDebugMessages(m_log->Warnings()); }
    std::vector<std::string> RendererErrors() const { return WithoutDebugMessages(m_log->Errors()); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    Vulkan::OwnedInstance m_instance = Vulkan::CreateHeadlessInstance();
    boost::intrusive_ptr<Vulkan::PhysicalDevices> m_gpus = new Vulkan::PhysicalDevices(m_instance.Get(), VK_NULL_HANDLE);
    boost::intrusive_ptr<Vulkan::LogicalDevice> m_device;

private:
    static std::vector<std::string> WithoutDebugMessages(const std::vector<std::string>& lines)
    {
        std::vector<std::string> kept;
        for (const auto& line : lines)
        {
            if (line.rfind("Vulkan ", 0) != 0)
            {
                kept.push_back(line);
            }
        }
        return kept;
    }
};
} // namespace Test
