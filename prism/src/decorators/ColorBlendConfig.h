#pragma once
// The colour-blend state of a pipeline together with the one attachment state it points to, kept
// behind a shared handle until the pipeline is made.
#include <vulkan/vulkan.h>

#include <memory>

namespace Vulkan
{
enum class Blending
{
    // Writes the colour as it is.
    Opaque,
    // Source alpha over what lies behind; the target's alpha is the source's.
    Blended,
};

struct ColorBlendConfig
{
    ColorBlendConfig() = default;
    // The state points into its own record.
    ColorBlendConfig(const ColorBlendConfig&) = delete;
    ColorBlendConfig& operator=(const ColorBlendConfig&) = delete;

    VkPipelineColorBlendAttachmentState m_attachment{};
    VkPipelineColorBlendStateCreateInfo m_state{};
};

// One colour attachment, logic operation off, blend constants 0.
std::shared_ptr<ColorBlendConfig> MakeColorBlendConfig(Blending blending);
} // namespace Vulkan
