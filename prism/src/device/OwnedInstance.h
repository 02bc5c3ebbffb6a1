#pragma once
// The renderer's VkInstance: the application description, the extensions, the debug messages
// chained to its creation, and the one owner that destroys it. Main thread only.
#include <portal/InstanceExtensions.h>

#include <vulkan/vulkan.h>

#include <utility>

namespace Vulkan
{
// "Test Vulkan" 1.0.0 on engine "Lumora" 1.0.0, API 1.0.0.
const VkApplicationInfo& ApplicationDescription();

// Destroys its instance when it goes; everything made on the instance must be gone by then.
class OwnedInstance
{
public:
    OwnedInstance() = default;
    explicit OwnedInstance(VkInstance instance) : m_instance(instance) {}
    ~OwnedInstance() { Reset(); }
    OwnedInstance(OwnedInstance&& other) noexcept : m_instance(std::exchange(other.m_instance, VK_NULL_HANDLE)) {}
    OwnedInstance& operator=(OwnedInstance&& other) noexcept;
    OwnedInstance(const OwnedInstance&) = delete;
    OwnedInstance& operator=(const OwnedInstance&) = delete;

    VkInstance Get() const { return m_instance; }
    void Reset();

private:
    VkInstance m_instance = VK_NULL_HANDLE;
};

// The instance of the on-screen engine: exactly the window's extensions (checked first), no layer.
// Throws "Failed to initialize Vulkan." when the loader refuses it.
OwnedInstance CreateInstance(const Window::InstanceExtensions& windowExtensions);

// The instance of offscreen work: no window-system extension, so no window surface can be made on
// it; only the neutral surface extension that the device's swap-chain extension requires.
OwnedInstance CreateHeadlessInstance();
} // namespace Vulkan
