// Loading image files, whose headers declare their own size. Goals: a 64 KB PNG that declares
// 23000 × 23000 pixels is refused at once, without decoding; a 4096 × 4096 image loads without
// a copy of its pixels.
#include "PixelArray.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// Writes the value as four bytes, most significant first; 23000 (0x59d8) gives 0, 0, 0x59, 0xd8.
void AppendNumber(std::string& file, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        file += static_cast<char>(value >> shift & 0xff);
    }
}

// A chunk is its data's length, then the type and data, then a CRC-32 over type and data together,
// which is why they are joined before the check; the length counts the data alone.
void AppendChunk(std::string& file, const char* type, const std::string& data)
{
    AppendNumber(file, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    file += typed;
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    AppendNumber(file, static_cast<std::uint32_t>(check));
}

// A valid PNG of one bit of grey per pixel, all black: a few kilobytes of deflated zeros stand for
// 66 MB of rows, which decode to 2 GB of RGBA pixels.
std::string BlackPng(std::uint32_t width, std::uint32_t height)
{
    std::string header;
    AppendNumber(header, width);
    AppendNumber(header, height);
    header += std::string("\x01\x00\x00\x00\x00", 5);

    // Each row is one zero filter byte before the packed bits: for 23000 pixels, (23000 + 7) / 8 =
    // 2875 bytes plus one makes 2876, all zero.
    const std::vector<unsigned char> row((width + 7) / 8 + 1, 0);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string compressed;
    std::vector<unsigned char> out(1 << 16);
    for (std::uint32_t y = 0; y < height; ++y)
    {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row ends the stream; the rows before it pass Z_NO_FLUSH so deflate may
        // hold input back.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // Output is drained until deflate leaves room in the buffer, since a full buffer means
        // more output may be waiting.
        do
        {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string file = "\x89PNG\r\n\x1a\n";
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", compressed);
    AppendChunk(file, "IEND", "");
    return file;
}

// The file is built and written once, outside the loop, so only FromFile is timed; the file KB
// counter shows how little data stands for the declared size.
void LoadImageDeclaringTooManyPixels(benchmark::State& state)
{
    Test::TempInstallation installation;
    const std::string png = BlackPng(23000, 23000);
    installation.WriteFile("giant.png", png);
    const std::string path = (installation / "giant.png").string();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Tools::PixelArray::FromFile(path));
    }
    state.counters["file KB"] = static_cast<double>(png.size()) / 1024.0;
}
BENCHMARK(LoadImageDeclaringTooManyPixels)->Unit(benchmark::kMicrosecond);

void LoadLargeImage(benchmark::State& state)
{
    Test::TempInstallation installation;
    Test::Registered<Common::SMessageTotem> totem;
    // Red comes from x and green from y, each cut to a byte, so the pattern repeats every 256
    // pixels; only loading is timed.
    const auto image = Tools::PixelArray::Filled({4096, 4096}, {});
    for (std::uint32_t y = 0; y < 4096; ++y)
    {
        for (std::uint32_t x = 0; x < 4096; ++x)
        {
            image->Data()[y * 4096 + x] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                                           static_cast<unsigned char>(x ^ y), 255};
        }
    }
    const std::string path = (installation / "large.png").string();
    image->SaveAsPng(path);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Tools::PixelArray::FromFile(path));
    }
}
BENCHMARK(LoadLargeImage)->Unit(benchmark::kMillisecond);
} // namespace
