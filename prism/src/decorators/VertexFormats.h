#pragma once
// How the pipelines read the two vertex formats (binding 0) and the instance record (binding 1).
#include <vulkan/vulkan.h>

#include <cstdint>
#include <vector>

namespace Vulkan
{
enum class VertexFormat
{
    Plain,    // Vulkan::Vertex
    Paletted, // Vulkan::PalettedVertex
};

// The vertex's locations first, then four for the instance record: its three matrix rows and its
// effect words.
std::vector<VkVertexInputAttributeDescription> VertexAttributes(VertexFormat format);
std::uint32_t VertexStride(VertexFormat format);
} // namespace Vulkan
