#pragma once
// A colour as three bytes, sRGB encoded: configuration colours, brick, voxel and palette colours.
#include <cstdint>

namespace Common
{
struct Rgb
{
    std::uint8_t m_r = 0;
    std::uint8_t m_g = 0;
    std::uint8_t m_b = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};
} // namespace Common
