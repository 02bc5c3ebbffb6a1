/*
 * Paints the render tests' card pixel by pixel and encodes it as JPEG. At picks each pixel's
 * colour from a fixed order of layers, where the first layer that claims the pixel wins: corner
 * squares, the one-pixel frame, the ring and cross hair, the colour bars, the grey ramp and
 * finally the checkerboard. Draw fills a side × side array by calling At on every pixel.
 * EncodeJpeg turns any pixel array into bytes, which are empty when encoding fails.
 */
#include "TestCard.h"

#include "PixelArray.h"

#include <stb_image_write.h>

#include <array>
#include <cstdlib>

namespace Vulkan::TestCard
{
namespace
{
using Tools::Color;

constexpr Color white{235, 235, 235, 255};
constexpr std::array<Color, 8> bars{{
    white,
    {235, 235, 16, 255},
    {16, 235, 235, 255},
    {16, 235, 16, 255},
    {235, 16, 235, 255},
    {235, 16, 16, 255},
    {16, 16, 235, 255},
    {16, 16, 16, 255},
}};
// Top left, top right, bottom left, bottom right: a mirrored or flipped card shows it at once.
constexpr std::array<Color, 4> corners{{{235, 16, 16, 255}, {16, 235, 16, 255}, {16, 16, 235, 255}, white}};
constexpr int cornerSide = 16;
constexpr int centre = side / 2;

Color At(int x, int y)
{
    const bool corner = (x < cornerSide || x >= side - cornerSide) && (y < cornerSide || y >= side - cornerSide);
    if (corner)
    {
        // The index adds 1 for the right half and 2 for the bottom half, so (250, 3) gives 1, the
        // top right colour.
        return corners[(x < centre ? 0 : 1) + (y < centre ? 0 : 2)];
    }
    if (x == 0 || y == 0 || x == side - 1 || y == side - 1)
    {
        return white;
    }
    const int dx = x - centre;
    const int dy = y - centre;
    const int distanceSquared = dx * dx + dy * dy;
    // The ring is the band of radii 56 up to 59 around the centre (128, 128), and the cross hair
    // fills both axes inside it.
    const bool ring = distanceSquared >= 56 * 56 && distanceSquared < 60 * 60;
    const bool crossHair = (dx == 0 || dy == 0) && distanceSquared < 56 * 56;
    if (ring || crossHair)
    {
        return white;
    }
    if (y >= 16 && y < 80)
    {
        // x / 32 runs from 0 to 7 across the 256 columns, one bar per 32 pixels, so the index
        // stays inside the eight bars.
        return bars[static_cast<std::size_t>(x / 32)];
    }
    if (y >= 176 && y < 208)
    {
        // One grey step per column, from 0 at the left edge to 255 at the right.
        const auto grey = static_cast<unsigned char>(x);
        return {grey, grey, grey, 255};
    }
    // A checkerboard of 32-pixel squares: its edges show how a level was filtered.
    const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
    const auto grey = static_cast<unsigned char>(dark ? 64 : 96);
    return {grey, grey, grey, 255};
}
} // namespace

boost::intrusive_ptr<Tools::IPixelArray> Draw()
{
    auto card = Tools::PixelArray::Filled({side, side}, {0, 0, 0, 0});
    Color* pixels = card->Data();
    for (int y = 0; y < side; ++y)
    {
        for (int x = 0; x < side; ++x)
        {
            // Row y starts at y * side in the pixel data.
            pixels[y * side + x] = At(x, y);
        }
    }
    return card;
}

std::vector<unsigned char> EncodeJpeg(const Tools::IPixelArray& card)
{
    std::vector<unsigned char> bytes;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* first = static_cast<const unsigned char*>(data);
        out->insert(out->end(), first, first + size);
    };
    const Tools::PixelSize size = card.GetSize();
    // Four channels go in and the JPEG writer drops alpha. A zero result means failure, and the
    // cleared bytes make the tool's WriteFile report it.
    if (stbi_write_jpg_to_func(append, &bytes, size.m_x, size.m_y, 4, card.Data(), 95) == 0)
    {
        bytes.clear();
    }
    return bytes;
}
} // namespace Vulkan::TestCard
