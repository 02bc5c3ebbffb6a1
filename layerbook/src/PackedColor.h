#pragma once
#include <common/Rgb.h>

#include <cstdint>

namespace Voxels
{
// A colour as one number, for hashing.
inline std::uint32_t PackedColor(const Common::Rgb& color)
{
    return std::uint32_t{color.m_r} << 16 | std::uint32_t{color.m_g} << 8 | color.m_b;
}
} // namespace Voxels
