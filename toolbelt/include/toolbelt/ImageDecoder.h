#pragma once
// Image files as 8-bit RGBA pixels, rows from the top, by the one image decoder the product
// holds, for every library that reads images. It takes PNG, JPEG, BMP, TGA, GIF, PSD and PIC
// files whatever their names, but neither Radiance HDR nor PNM, which its version decodes
// unsafely; a JPEG whose Huffman tables would overrun the decoder's own is refused before any
// of it is decoded. Any thread, one file per call.
#include <common/Export.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace Vyko
{
struct ImageSides
{
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;

    friend bool operator==(const ImageSides&, const ImageSides&) = default;
};

struct FreePixels
{
    void operator()(unsigned char* pixels) const { std::free(pixels); }
};

struct DecodedImage
{
    ImageSides m_sides;
    // Width × height × 4 bytes, allocated with malloc.
    std::unique_ptr<unsigned char[], FreePixels> m_pixels;
};

// The sides the image in the file declares, read without decoding it: also the sides of a PNG
// too large for the decoder, so that the caller can say so. Nothing for a file the decoder does
// not take. The file is read from its start and left there.
VYKO_API std::optional<ImageSides> ReadImageSides(std::FILE* file);

// The image in the file, read from its start; nothing when it cannot be decoded.
VYKO_API std::optional<DecodedImage> DecodeImage(std::FILE* file);
} // namespace Vyko
