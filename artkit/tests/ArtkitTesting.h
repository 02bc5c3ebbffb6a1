#pragma once
// What the artkit tests share: a registered message totem whose frame number a test sets, and
// images whose every pixel tells where it came from.
#include "PixelArray.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <ostream>

namespace Vyko
{
inline std::ostream& operator<<(std::ostream& stream, const four_dimensional_coordinate<unsigned char>& color)
{
    return stream << "(" << int{color.m_x} << "," << int{color.m_y} << "," << int{color.m_z} << "," << int{color.m_w} << ")";
}
} // namespace Vyko

namespace Test
{
class WithTotem : public ::testing::Test
{
protected:
    void SetFrame(std::uint64_t frame) { m_totem->FrameNumber.current = frame; }

    Registered<Common::SMessageTotem> m_totem;
};

// Pixel (x, y) of a pattern image; no two pixels of an image below 4096 × 4096 are alike.
inline Tools::Color PatternColor(unsigned x, unsigned y)
{
    return {static_cast<unsigned char>(x), static_cast<unsigned char>(y),
            static_cast<unsigned char>((x >> 8) | ((y >> 8) << 4)), 255};
}

inline boost::intrusive_ptr<Tools::IPixelArray> PatternImage(unsigned short width, unsigned short height)
{
    auto image = Tools::PixelArray::Filled({width, height}, {});
    for (unsigned short y = 0; y < height; ++y)
    {
        for (unsigned short x = 0; x < width; ++x)
        {
            image->Data()[y * width + x] = PatternColor(x, y);
        }
    }
    return image;
}
} // namespace Test

namespace Test
{
// Each pixel becomes a factor × factor block, for pictures meant to be looked at.
inline boost::intrusive_ptr<Tools::IPixelArray> Magnified(const Tools::IPixelArray& image, unsigned short factor)
{
    const Tools::PixelSize size = image.GetSize();
    auto large = Tools::PixelArray::Filled(
        {static_cast<unsigned short>(size.m_x * factor), static_cast<unsigned short>(size.m_y * factor)}, {});
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            large->FillRectangle(x * factor, y * factor, factor, factor, image.GetPixel(x, y));
        }
    }
    return large;
}
} // namespace Test
