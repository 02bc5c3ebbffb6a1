/*
 * Creates a Vulkan command pool for one queue family with the given flags, turning any refusal
 * into an exception that carries the caller's message.
 */
#include "commands/CommandPool.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
VkCommandPool CreateCommandPool(VkDevice device, std::uint32_t queueFamily, VkCommandPoolCreateFlags flags, const char* failure)
{
    const VkCommandPoolCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO,
        .pNext = nullptr,
        .flags = flags,
        .queueFamilyIndex = queueFamily,
    };
    VkCommandPool pool = VK_NULL_HANDLE;
    // Any result other than VK_SUCCESS throws; the handle is returned only on success.
    if (vkCreateCommandPool(device, &description, nullptr, &pool) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(failure);
    }
    return pool;
}
} // namespace Vulkan
