#pragma once
// Counting the pixels of the editor's wire boxes and lines in a picture. Lines are drawn unlit, so
// they keep their colour to within rounding. Header code of the picture tests.
#include <artkit/PixelArray.h>
#include <common/Rgb.h>
#include <testsupport/WorldPictures.h>

#include <cstdlib>

namespace SculptorTest
{
inline bool ShowsLine(const Tools::Color& pixel, const Common::Rgb& color)
{
    constexpr int Tolerance = 6;
    return std::abs(pixel.m_x - color.m_r) <= Tolerance && std::abs(pixel.m_y - color.m_g) <= Tolerance &&
           std::abs(pixel.m_z - color.m_b) <= Tolerance;
}

// Pixels of the box, clipped to the picture, that show a line of the colour.
inline int LinePixels(const Tools::IPixelArray& picture, const ::Test::PixelBox& box, const Common::Rgb& color)
{
    return ::Test::CountPixels(picture, box, [&](const Tools::Color& pixel) { return ShowsLine(pixel, color); });
}
} // namespace SculptorTest
