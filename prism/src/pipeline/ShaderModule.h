#pragma once
// One compiled shader loaded from its SPIR-V file. Pipelines hold their two modules for as long as
// they live; the module keeps the file's bytes. Reference counted; holds the logical device. Main
// thread only.
#include "device/DeviceHandle.h"

#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <string>
#include <vector>

namespace Vulkan
{
class ShaderModule : public Vyko::Intrudable
{
public:
    ShaderModule(OwnedShaderModule module, std::string entryName, std::vector<char> bytes)
        : m_module(std::move(module)), m_entryName(std::move(entryName)), m_bytes(std::move(bytes))
    {
    }

    VkShaderModule Get() const { return m_module.Get(); }
    const std::string& GetEntryName() const { return m_entryName; }
    const std::vector<char>& GetBytes() const { return m_bytes; }

private:
    OwnedShaderModule m_module;
    std::string m_entryName;
    std::vector<char> m_bytes;
};

// Throws "Shader bytecode: <path> does not exist" and "Failed to create shader module! <path>",
// the latter also for a file that is not whole 32-bit words starting with the SPIR-V magic number,
// which never reaches Vulkan.
boost::intrusive_ptr<ShaderModule> MakeShaderModule(const boost::intrusive_ptr<LogicalDevice>& device, const Vyko::SharedPath& file,
                                                    const std::string& entryName);
} // namespace Vulkan
