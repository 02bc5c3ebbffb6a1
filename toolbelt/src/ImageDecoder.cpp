#include <toolbelt/ImageDecoder.h>

#include "JpegTables.h"

#include <stb_image.h>

#include <array>
#include <cstring>

namespace Vyko
{
namespace
{
// The decoder refuses a PNG of more than 2^28 pixels (fewer channels allow a little more) or a
// side above 2^24 without telling its sides; they are then read from the header here.
constexpr std::uint64_t LargestDecodedArea = std::uint64_t{1} << 28;
constexpr std::uint32_t LargestDecodedSide = std::uint32_t{1} << 24;

std::optional<ImageSides> SidesOfLargePng(std::FILE* file)
{
    // The signature, then the header chunk: its length (13), its type, width and height.
    constexpr std::array<unsigned char, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<unsigned char, 24> header{};
    std::rewind(file);
    if (std::fread(header.data(), 1, header.size(), file) != header.size() ||
        std::memcmp(header.data(), start.data(), start.size()) != 0)
    {
        return std::nullopt;
    }
    const auto word = [&header](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
               header[at + 3];
    };
    const ImageSides sides{word(16), word(20)};
    // PNG sides lie between 1 and 2^31 - 1.
    constexpr std::uint32_t largestSide = 0x7FFFFFFF;
    if (sides.m_width == 0 || sides.m_height == 0 || sides.m_width > largestSide || sides.m_height > largestSide)
    {
        return std::nullopt;
    }
    const bool beyondDecoder = sides.m_width > LargestDecodedSide || sides.m_height > LargestDecodedSide ||
                               std::uint64_t{sides.m_width} * sides.m_height > LargestDecodedArea;
    return beyondDecoder ? std::optional<ImageSides>(sides) : std::nullopt;
}
} // namespace

std::optional<ImageSides> ReadImageSides(std::FILE* file)
{
    std::optional<ImageSides> sides;
    if (JpegTablesFit(file))
    {
        std::rewind(file);
        int width = 0;
        int height = 0;
        int channels = 0;
        if (stbi_info_from_file(file, &width, &height, &channels) && width > 0 && height > 0)
        {
            sides = ImageSides{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
        }
        else
        {
            sides = SidesOfLargePng(file);
        }
    }
    std::rewind(file);
    return sides;
}

std::optional<DecodedImage> DecodeImage(std::FILE* file)
{
    if (!JpegTablesFit(file))
    {
        return std::nullopt;
    }
    std::rewind(file);
    int width = 0;
    int height = 0;
    int channels = 0;
    DecodedImage image;
    image.m_pixels.reset(stbi_load_from_file(file, &width, &height, &channels, 4));
    if (!image.m_pixels || width <= 0 || height <= 0)
    {
        return std::nullopt;
    }
    image.m_sides = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    return image;
}
} // namespace Vyko
