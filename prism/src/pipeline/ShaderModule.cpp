#include "pipeline/ShaderModule.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/FileHelpers.h>

#include <cstdint>
#include <cstring>

namespace Vulkan
{
namespace
{
constexpr std::uint32_t spirvMagic = 0x07230203;

// Vulkan reads the code as 32-bit words in the machine's byte order and does not have to check
// it: anything else is refused here.
bool LooksLikeSpirv(const std::vector<char>& bytes)
{
    if (bytes.size() < sizeof(spirvMagic) || bytes.size() % sizeof(std::uint32_t) != 0)
    {
        return false;
    }
    std::uint32_t first = 0;
    std::memcpy(&first, bytes.data(), sizeof(first));
    return first == spirvMagic;
}
} // namespace

boost::intrusive_ptr<ShaderModule> MakeShaderModule(const boost::intrusive_ptr<LogicalDevice>& device, const Vyko::SharedPath& file,
                                                    const std::string& entryName)
{
    if (!file.Exists())
    {
        throw Common::ApplicationErrorException("Shader bytecode: " + file.String() + " does not exist");
    }
    std::vector<char> bytes = Vyko::ReadWholeFile(file);
    const std::string failure = "Failed to create shader module! " + file.String();
    if (!LooksLikeSpirv(bytes))
    {
        throw Common::ApplicationErrorException(failure);
    }
    // The vector's storage comes from operator new, aligned for 32-bit words as Vulkan requires.
    const VkShaderModuleCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .codeSize = bytes.size(),
        .pCode = reinterpret_cast<const std::uint32_t*>(bytes.data()),
    };
    VkShaderModule module = VK_NULL_HANDLE;
    if (vkCreateShaderModule(device->GetDevice(), &description, nullptr, &module) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(failure);
    }
    return new ShaderModule(OwnedShaderModule(device, module), entryName, std::move(bytes));
}
} // namespace Vulkan
