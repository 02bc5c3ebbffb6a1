/*
 * Turns a failed Vulkan result into an exception whose text names the call and, through
 * ResultName, the result.
 */
#include "device/CheckResult.h"

#include "device/ResultName.h"

#include <common/ApplicationErrorException.h>

#include <string>

namespace Vulkan
{
void CheckResult(VkResult result, const char* call)
{
    if (result != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(std::string(call) + " failed: " + ResultName(result));
    }
}
} // namespace Vulkan
