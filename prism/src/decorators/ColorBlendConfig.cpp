/*
 * Fills a heap-held ColorBlendConfig for one blending mode and returns it by shared handle. The
 * create-info points back at the attachment inside the same record.
 */
#include "decorators/ColorBlendConfig.h"

namespace Vulkan
{
std::shared_ptr<ColorBlendConfig> MakeColorBlendConfig(Blending blending)
{
    auto config = std::make_shared<ColorBlendConfig>();
    const bool blended = blending == Blending::Blended;
    // Blended colour is src·a + dst·(1−a): at source alpha 0.25 that is a quarter source and three
    // quarters destination. Opaque uses factors one and zero, which keep the source colour. The
    // alpha factors are one and zero in both modes.
    config->m_attachment = {
        .blendEnable = blended ? VK_TRUE : VK_FALSE,
        .srcColorBlendFactor = blended ? VK_BLEND_FACTOR_SRC_ALPHA : VK_BLEND_FACTOR_ONE,
        .dstColorBlendFactor = blended ? VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA : VK_BLEND_FACTOR_ZERO,
        .colorBlendOp = VK_BLEND_OP_ADD,
        .srcAlphaBlendFactor = VK_BLEND_FACTOR_ONE,
        .dstAlphaBlendFactor = VK_BLEND_FACTOR_ZERO,
        .alphaBlendOp = VK_BLEND_OP_ADD,
        .colorWriteMask = VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT,
    };
    // pAttachments takes the address of the heap record's own member, and that address holds for
    // as long as the shared handle keeps the record alive.
    config->m_state = {
        .sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .logicOpEnable = VK_FALSE,
        .logicOp = VK_LOGIC_OP_COPY,
        .attachmentCount = 1,
        .pAttachments = &config->m_attachment,
        .blendConstants = {0.0f, 0.0f, 0.0f, 0.0f},
    };
    return config;
}
} // namespace Vulkan
