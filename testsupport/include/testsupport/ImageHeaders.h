#pragma once
// Image files of nothing but a header, which declares an image's size: for tests of readers that
// must judge the size before decoding anything.
#include <cstdint>
#include <string>

namespace Test
{
// The header chunk's colour type and bit depth.
enum class PngPixels
{
    // One bit of grey, which the decoder accepts at any size it can address.
    OneBitGrey,
    // Eight bits of red, green, blue and alpha, which it refuses beyond 2^28 pixels.
    Rgba,
};

inline std::string PngHeader(std::uint32_t width, std::uint32_t height, PngPixels pixels = PngPixels::OneBitGrey)
{
    std::string file = "\x89PNG\r\n\x1a\n";
    const auto number = [&file](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            file += static_cast<char>(value >> shift & 0xff);
        }
    };
    number(13);
    file += "IHDR";
    number(width);
    number(height);
    file += pixels == PngPixels::Rgba ? std::string("\x08\x06", 2) : std::string("\x01\x00", 2);
    // Compression, filter and interlace 0, then the (unchecked) CRC.
    file += std::string(3, '\0');
    number(0);
    return file;
}
} // namespace Test
