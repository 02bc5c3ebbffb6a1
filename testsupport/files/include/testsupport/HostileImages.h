#pragma once
// Small files that once crashed the image reader, hung it, filled voxels with stray heap bytes or
// made millions of voxels, and the message each must end in instead ("<path>" stands for the
// file's path). The image and layer-file robustness tables and the editor's open table read them.
#include <testsupport/ChildProcess.h>
#include <testsupport/ImageHeaders.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Test
{
struct HostileImage
{
    std::string name;
    std::string bytes;
    std::string message;

    friend void PrintTo(const HostileImage& image, std::ostream* stream) { *stream << image.name; }
};

// A run-length TGA whose first pixels come in runs of one opaque colour. Past the end of the
// file the decoder reads zeros: black, which is opaque in 24-bit pixels and clear in 32-bit ones.
inline std::string RunLengthTga(std::uint16_t width, std::uint16_t height, int bitsPerPixel, std::uint32_t coloured)
{
    std::string file(18, '\0');
    file[2] = 10;
    file[12] = static_cast<char>(width & 0xff);
    file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height & 0xff);
    file[15] = static_cast<char>(height >> 8);
    file[16] = static_cast<char>(bitsPerPixel);
    for (std::uint32_t left = coloured; left > 0;)
    {
        const std::uint32_t run = left < 128 ? left : 128;
        file += static_cast<char>(0x80 | (run - 1));
        // Blue, green, red and, in 32 bits, alpha.
        file += bitsPerPixel == 32 ? "\x10\x20\x30\xff" : "\x10\x20\x30";
        left -= run;
    }
    return file;
}

// A JPEG whose one Huffman table declares 257 codes, one more than the decoder's table holds.
inline std::string JpegOfTooManyCodes()
{
    std::string file = "\xff\xd8\xff\xc4";
    const int length = 2 + 1 + 16 + 257;
    file += static_cast<char>(length >> 8);
    file += static_cast<char>(length & 0xff);
    file += '\0';
    std::string counts(16, '\0');
    counts[14] = 2;
    counts[15] = static_cast<char>(255);
    file += counts;
    file += std::string(257, '\x01');
    file += "\xff\xd9";
    return file;
}

inline const std::vector<HostileImage>& HostileImages()
{
    const std::string unrecognized = "File <path> not a recognized file.";
    static const std::vector<HostileImage> images = {
        {"SixteenBitPnmHeader", "P5\n256 65536\n65535\n", unrecognized},
        {"SixteenBitBlackPnm", "P5\n8 8\n65535\n" + std::string(128, '\0'), unrecognized},
        {"RadianceRunCutShort", std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 16\n") + "\x02\x02" + std::string(1, '\0') + "\x10",
         unrecognized},
        {"JpegTableOfTooManyCodes", JpegOfTooManyCodes(), unrecognized},
        // 242 bytes, 16.6 million voxels.
        {"RunLengthTgaOfMillionsOfVoxels", RunLengthTga(256, 65000, 24, 56 * 128), "Image <path> has too many voxels."},
        {"OneVoxelTooMany", RunLengthTga(256, 8200, 32, 2'097'153), "Image <path> has too many voxels."},
        {"RgbaPngTooLargeForTheDecoder", PngHeader(16384, 16385, PngPixels::Rgba),
         "Image <path> is too wide or high. One dimension cannot exceed 256 pixels."},
        {"RgbaPngOfTooManySlicesTooLargeForTheDecoder", PngHeader(256, (1u << 20) + 1, PngPixels::Rgba),
         "Image <path> has more than 256 slices."},
    };
    return images;
}

inline std::string MessageFor(const HostileImage& image, const std::string& path)
{
    std::string message = image.message;
    return message.replace(message.find("<path>"), 6, path);
}

// What check tells, run in a child process with a deadline (the report file carries it back), or
// that the child crashed or was still running at the deadline.
inline std::string ReportWithin(const std::filesystem::path& report, const std::function<std::string()>& check)
{
    constexpr std::chrono::seconds deadline{60};
    std::filesystem::remove(report);
    if (!WithinDeadline(deadline, [&] { return static_cast<bool>(std::ofstream(report) << check()); }))
    {
        return "crashed, or still running after " + std::to_string(deadline.count()) + " s";
    }
    std::stringstream text;
    text << std::ifstream(report).rdbuf();
    return text.str();
}
} // namespace Test
