/*
 * Builds the pipelines' vertex input attribute lists and strides from the layouts of Vertex,
 * PalettedVertex and InstanceRecord. Fields are appended in order, so shader locations run on from
 * 0 across both bindings.
 */
#include "decorators/VertexFormats.h"

#include "memory/InstanceRecord.h"

#include <prism/PalettedVertex.h>
#include <prism/Vertex.h>

#include <cstddef>

namespace Vulkan
{
namespace
{
constexpr VkFormat float4 = VK_FORMAT_R32G32B32A32_SFLOAT;
constexpr VkFormat words = VK_FORMAT_R32G32B32A32_UINT;

struct Field
{
    VkFormat format;
    std::size_t offset;
};

// Each attribute's location is the list's size before it is added, so locations continue across
// calls. The plain format takes 0 to 4 on binding 0 and 5 to 8 on binding 1; the paletted format
// takes 0 to 2 and 3 to 6.
void Append(std::vector<VkVertexInputAttributeDescription>& attributes, std::uint32_t binding, std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
    {
        attributes.push_back({static_cast<std::uint32_t>(attributes.size()), binding, field.format,
                              static_cast<std::uint32_t>(field.offset)});
    }
}
} // namespace

std::vector<VkVertexInputAttributeDescription> VertexAttributes(VertexFormat format)
{
    std::vector<VkVertexInputAttributeDescription> attributes;
    if (format == VertexFormat::Plain)
    {
        Append(attributes, 0,
               {{float4, offsetof(Vertex, position)},
                {VK_FORMAT_R32G32_SFLOAT, offsetof(Vertex, uv)},
                {float4, offsetof(Vertex, color)},
                {float4, offsetof(Vertex, normal)},
                {words, offsetof(Vertex, effects)}});
    }
    else
    {
        Append(attributes, 0,
               {{float4, offsetof(PalettedVertex, position)},
                {words, offsetof(PalettedVertex, effects)},
                {float4, offsetof(PalettedVertex, palette)}});
    }
    // The three instance matrix rows start at offset 0 of the record and lie 16 bytes apart, at 0,
    // 16 and 32. The effect words are read at their own member offset.
    constexpr std::size_t row = 4 * sizeof(float);
    Append(attributes, 1, {{float4, 0}, {float4, row}, {float4, 2 * row}, {words, offsetof(InstanceRecord, m_effects)}});
    return attributes;
}

std::uint32_t VertexStride(VertexFormat format)
{
    return format == VertexFormat::Plain ? sizeof(Vertex) : sizeof(PalettedVertex);
}
} // namespace Vulkan
