#include "device/OwnedInstance.h"

#include "device/DebugMessageCallback.h"
#include "device/InstanceExtensions.h"

#include <common/ApplicationErrorException.h>

#include <vector>

namespace Vulkan
{
namespace
{
constexpr std::uint32_t version100 = VK_MAKE_VERSION(1, 0, 0);

OwnedInstance Create(std::vector<const char*> extensions)
{
    // A messenger description may only be chained when the instance enables the extension that
    // defines it; it is the renderer's own addition and no requirement of the window.
    const auto offered = LoaderInstanceExtensions();
    const bool debugMessages = LoaderOffers(offered, VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
    if (debugMessages)
    {
        extensions.push_back(VK_EXT_DEBUG_UTILS_EXTENSION_NAME);
    }

    const VkInstanceCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO,
        .pNext = debugMessages ? &DebugMessengerDescription() : nullptr,
        .flags = 0,
        .pApplicationInfo = &ApplicationDescription(),
        .enabledLayerCount = 0,
        .ppEnabledLayerNames = nullptr,
        .enabledExtensionCount = static_cast<std::uint32_t>(extensions.size()),
        .ppEnabledExtensionNames = extensions.data(),
    };
    VkInstance instance = VK_NULL_HANDLE;
    if (vkCreateInstance(&description, nullptr, &instance) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to initialize Vulkan.");
    }
    return OwnedInstance(instance);
}
} // namespace

const VkApplicationInfo& ApplicationDescription()
{
    static const VkApplicationInfo description{
        .sType = VK_STRUCTURE_TYPE_APPLICATION_INFO,
        .pNext = nullptr,
        .pApplicationName = "Test Vulkan",
        .applicationVersion = version100,
        .pEngineName = "Lumora",
        .engineVersion = version100,
        .apiVersion = version100,
    };
    return description;
}

OwnedInstance& OwnedInstance::operator=(OwnedInstance&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        m_instance = std::exchange(other.m_instance, VK_NULL_HANDLE);
    }
    return *this;
}

void OwnedInstance::Reset()
{
    if (m_instance != VK_NULL_HANDLE)
    {
        vkDestroyInstance(m_instance, nullptr);
        m_instance = VK_NULL_HANDLE;
    }
}

OwnedInstance CreateInstance(const Window::InstanceExtensions& windowExtensions)
{
    CheckInstanceExtensions(windowExtensions);
    return Create(std::vector<const char*>(windowExtensions.names.get(), windowExtensions.names.get() + windowExtensions.count));
}

OwnedInstance CreateHeadlessInstance()
{
    // The device enables the swap-chain extension for both kinds of work, and that extension
    // needs the window-system-neutral surface extension on its instance.
    return Create({VK_KHR_SURFACE_EXTENSION_NAME});
}
} // namespace Vulkan
