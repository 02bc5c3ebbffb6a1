#pragma once
// Kept beside the instance for a debug messenger of its own. The engine never makes one (its
// messages come through the description chained to instance creation), so the handle stays empty
// and destruction has nothing to do. Released before the instance is destroyed. Main thread only.
#include <toolbelt/Intrudable.h>

#include <vulkan/vulkan.h>

namespace Vulkan
{
class DebugAndValidationUtility : public Vyko::Intrudable
{
public:
    explicit DebugAndValidationUtility(VkInstance instance) : m_instance(instance) {}
    ~DebugAndValidationUtility() override;

    DebugAndValidationUtility(const DebugAndValidationUtility&) = delete;
    DebugAndValidationUtility& operator=(const DebugAndValidationUtility&) = delete;

private:
    VkInstance m_instance;
    VkDebugUtilsMessengerEXT m_messenger = VK_NULL_HANDLE;
};
} // namespace Vulkan
