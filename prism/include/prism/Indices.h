#pragma once
// Index records of meshes. Indices are 16-bit throughout, so one mesh addresses at most 65,536
// vertices.
#include <cstdint>

namespace Vulkan
{
struct IndexTriangle
{
    std::uint16_t m_first = 0;
    std::uint16_t m_second = 0;
    std::uint16_t m_third = 0;

    friend bool operator==(const IndexTriangle&, const IndexTriangle&) = default;
};

struct IndexLine
{
    std::uint16_t m_first = 0;
    std::uint16_t m_second = 0;

    friend bool operator==(const IndexLine&, const IndexLine&) = default;
};

static_assert(sizeof(IndexTriangle) == 6 && sizeof(IndexLine) == 4, "index buffers are packed 16-bit indices");
} // namespace Vulkan
