/*
 * Maps each layout kind, by its numeric value, to a fixed row holding a layout, an access mask and
 * a pipeline stage. The barrier code reads one row for each side of a layout change. Values
 * outside the table throw rather than index past it.
 */
#include "images/ImageLayoutTable.h"

#include <array>
#include <stdexcept>

namespace Vulkan
{
namespace
{
constexpr VkAccessFlags depthStencilReadWrite =
    VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_READ_BIT | VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_WRITE_BIT;

// Indexed by kind.
constexpr std::array<ImageLayoutUsage, 9> rows{{
    {VK_IMAGE_LAYOUT_UNDEFINED, VK_ACCESS_NONE, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT},
    {VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_TRANSFER_READ_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT},
    {VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT},
    {VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_SHADER_READ_BIT, VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT},
    {VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL, VK_ACCESS_COLOR_ATTACHMENT_READ_BIT | VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT,
     VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT},
    {VK_IMAGE_LAYOUT_DEPTH_ATTACHMENT_OPTIMAL, depthStencilReadWrite, VK_PIPELINE_STAGE_EARLY_FRAGMENT_TESTS_BIT},
    {VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL, depthStencilReadWrite, VK_PIPELINE_STAGE_EARLY_FRAGMENT_TESTS_BIT},
    {VK_IMAGE_LAYOUT_GENERAL, VK_ACCESS_MEMORY_READ_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT},
    {VK_IMAGE_LAYOUT_UNDEFINED, VK_ACCESS_NONE, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT},
}};
} // namespace

const ImageLayoutUsage& ImageLayoutTable(ImageLayoutKind kind)
{
    const auto index = static_cast<std::int32_t>(kind);
    // Catches a cast value outside 0..8, such as static_cast<ImageLayoutKind>(9), before it is
    // used as an index.
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()))
    {
        // The same text on every standard library.
        throw std::out_of_range("invalid map<K, T> key");
    }
    return rows[static_cast<std::size_t>(index)];
}
} // namespace Vulkan
