#pragma once
// Counting the pixels of the editor's wire boxes and lines in a picture. Lines are drawn unlit, so
// they keep their colour to within rounding. Header code of the picture tests.
#include <artkit/PixelArray.h>
#include <common/AlignedBox.h>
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

// Pixels of a line of the colour around the cells of the box (a highlight's wire box), in a
// picture the renderer's current camera took.
inline int LineAround(const Tools::IPixelArray& picture, Vulkan::SPrism& renderer, const Common::AlignedBox<int>& box,
                      const Common::Rgb& color)
{
    const auto size = picture.GetSize();
    const auto pixels = ::Test::BoxPixels(renderer, {box.m_min.m_x - 0.1f, box.m_min.m_y - 0.1f, box.m_min.m_z - 0.1f},
                                          {box.m_max.m_x + 1.1f, box.m_max.m_y + 1.1f, box.m_max.m_z + 1.1f}, size.m_x, size.m_y);
    return LinePixels(picture, pixels, color);
}
} // namespace SculptorTest
