#pragma once
// What the artkit tests share: a registered message totem whose frame number a test sets, and
// images whose every pixel tells where it came from.
#include "PixelArray.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <cstdlib>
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
// A shipped picture is current when it is what its tool draws now, give or take the one level per
// channel that a FreeType, font or maths library update may move a value by.
inline bool WithinOneLevel(const Tools::Color& a, const Tools::Color& b)
{
    const auto near = [](unsigned char first, unsigned char second) { return std::abs(first - second) <= 1; };
    return near(a.m_x, b.m_x) && near(a.m_y, b.m_y) && near(a.m_z, b.m_z) && near(a.m_w, b.m_w);
}

inline bool WithinOneLevel(const Tools::IPixelArray& a, const Tools::IPixelArray& b)
{
    if (!(a.GetSize() == b.GetSize()))
    {
        return false;
    }
    const std::uint64_t count = a.GetByteSize() / sizeof(Tools::Color);
    for (std::uint64_t pixel = 0; pixel < count; ++pixel)
    {
        if (!WithinOneLevel(a.Data()[pixel], b.Data()[pixel]))
        {
            return false;
        }
    }
    return true;
}
} // namespace Test
