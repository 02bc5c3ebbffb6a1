#pragma once
// The fixed table from layout kind to what a barrier into or out of that kind needs: the image
// layout, the access mask and the pipeline stage. A constant look-up: any thread may call it.
#include "images/ImageLayoutKind.h"

#include <vulkan/vulkan.h>

namespace Vulkan
{
struct ImageLayoutUsage
{
    VkImageLayout m_layout;
    VkAccessFlags m_access;
    VkPipelineStageFlags m_stage;
};

// Throws std::out_of_range "invalid map<K, T> key" for a kind outside the table.
const ImageLayoutUsage& ImageLayoutTable(ImageLayoutKind kind);
} // namespace Vulkan
