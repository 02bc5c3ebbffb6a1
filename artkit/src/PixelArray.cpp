/*
 * Implements the pixel array as one buffer from the C allocator holding 8-bit RGBA colours row
 * after row; drawing methods such as SetPixel and FillRectangle address it through RowStart and
 * then call Stamp to record the message totem's frame number as the change stamp. Arrays come from
 * Filled, which relies on zeroed memory for transparent black, or from FromFile, which checks the
 * size an image file declares before decoding and then adopts the decoder's buffer. Bulk work
 * (filling, copying rectangles and images, palette matching) goes row by row through
 * Vyko::ForEachRow. SaveAsPng encodes in memory with stb and writes the result through an atomic
 * file write.
 */
#include "PixelArray.h"

#include <artkit/NearestColorIndex.h>
#include <artkit/Palette.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <toolbelt/AtomicWrite.h>
#include <toolbelt/ImageDecoder.h>
#include <toolbelt/ParallelRows.h>
#include <toolbelt/Singleton.h>

// Debian's libstb builds the in-memory PNG encoder, but its header declares it only inside the
// implementation section.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int strideBytes, int width, int height,
                                                int components, int* length);

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <utility>

namespace Tools
{
namespace
{
constexpr Color transparentBlack{0, 0, 0, 0};

// Image files declare their own size, and a file of a few kilobytes can declare gigabytes of
// pixels: larger images are refused before they are decoded. A palette image needs at most
// 256 × 255 pixels, an icon 64 × 64.
constexpr std::uint64_t largestLoadedImage = std::uint64_t{64} << 20;

// stb's PNG encoder counts bytes in int: the filtered rows, (width × 4 + 1) × height bytes, and
// its output, which its fixed Huffman code can make 9/8 as long as the rows, in a buffer that
// doubles its int capacity. Rows of at most 2^30 × 8 / 9 bytes keep every count in range.
constexpr std::uint64_t largestEncodedRows = (std::uint64_t{1} << 30) / 9 * 8;

// Zeroed memory from the system: a large transparent image costs nothing until it is drawn on.
std::shared_ptr<Color[]> NewBuffer(std::uint64_t pixelCount)
{
    // A 0 × 0 or 0-wide image has no buffer at all; Data() then returns null, and a PixelCount()
    // of 0 keeps the loops below from touching it.
    if (pixelCount == 0)
    {
        return nullptr;
    }
    // A failed allocation is reported as std::bad_alloc, the same exception operator new throws.
    auto* pixels = static_cast<Color*>(std::calloc(pixelCount, sizeof(Color)));
    if (!pixels)
    {
        throw std::bad_alloc();
    }
    // Released with free to match calloc.
    return std::shared_ptr<Color[]>(pixels, [](Color* buffer) { std::free(buffer); });
}

boost::intrusive_ptr<IPixelArray> EmptyImage()
{
    // The 0 × 0 array every failed load returns; filled with transparent black it is never
    // stamped, so it needs no message totem.
    return PixelArray::Filled({}, transparentBlack);
}

void Log(const std::string& text, bool error)
{
    // Without a message log the text is dropped, so loading and saving also work when no log
    // exists.
    if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        auto* log = Vyko::Singleton<Common::Log::SMessageLog>::Instance();
        error ? log->Error(text) : log->Warning(text);
    }
}

// Coordinates that are not finite sample the first texel rather than index with a NaN.
float Fraction(float value)
{
    // Wraps texture coordinates into [0, 1): 1.25 and −0.75 both give 0.25.
    return std::isfinite(value) ? value - std::floor(value) : 0.0f;
}
} // namespace

PixelArray::PixelArray(PixelSize size, std::shared_ptr<Color[]> pixels)
    : m_width(size.m_x), m_height(size.m_y), m_pixels(std::move(pixels))
{
}

boost::intrusive_ptr<IPixelArray> PixelArray::Filled(PixelSize size, const Color& color)
{
    // Counted in 64 bits and handed to NewBuffer, which returns no buffer for a count of 0.
    const std::uint64_t count = std::uint64_t{size.m_x} * size.m_y;
    boost::intrusive_ptr<IPixelArray> array(new PixelArray(size, NewBuffer(count)));
    // The buffer starts as transparent black, which needs no stamp either.
    if (color != transparentBlack)
    {
        array->Fill(color);
    }
    return array;
}

boost::intrusive_ptr<IPixelArray> PixelArray::FromFile(const std::string& path)
{
    // The FILE is closed by the unique_ptr on every return path, the early ones included.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    // Only the image's declared sides are read here, so the size check below happens before any
    // pixel is decoded.
    const auto sides = file ? Vyko::ReadImageSides(file.get()) : std::nullopt;
    if (!sides)
    {
        return EmptyImage();
    }
    const std::uint64_t pixels = std::uint64_t{sides->m_width} * sides->m_height;
    // Each side must fit the unsigned short fields, and width × height must stay within
    // largestLoadedImage, 67,108,864 pixels, which is 8192 × 8192.
    if (sides->m_width > std::numeric_limits<unsigned short>::max() ||
        sides->m_height > std::numeric_limits<unsigned short>::max() || pixels > largestLoadedImage)
    {
        Log("Image " + path + " declares " + std::to_string(sides->m_width) + " x " + std::to_string(sides->m_height) +
                " pixels, more than an image may hold; it is read as an empty image.",
            false);
        return EmptyImage();
    }
    auto decoded = Vyko::DecodeImage(file.get());
    // A decode whose size differs from the declared one is refused, so the size checked above is
    // the size adopted.
    if (!decoded || decoded->m_sides != *sides)
    {
        return EmptyImage();
    }
    // The decoded buffer becomes the array's own: a copy would double the memory a large image needs.
    std::shared_ptr<Color[]> buffer(reinterpret_cast<Color*>(decoded->m_pixels.release()), [](Color* pixels) { std::free(pixels); });
    // Both sides were checked against the unsigned short maximum above, so these casts keep their
    // values.
    const PixelSize size{static_cast<unsigned short>(sides->m_width), static_cast<unsigned short>(sides->m_height)};
    return boost::intrusive_ptr<IPixelArray>(new PixelArray(size, std::move(buffer)));
}

PixelSize PixelArray::GetSize() const
{
    return {m_width, m_height};
}

std::uint64_t PixelArray::PixelCount() const
{
    return std::uint64_t{m_width} * m_height;
}

// x and y must lie inside the array; nothing here checks them. The row offset is taken in 64 bits.
Color* PixelArray::RowStart(unsigned short x, unsigned short y) const
{
    return m_pixels.get() + std::uint64_t{y} * m_width + x;
}

void PixelArray::Stamp()
{
    // The stamp is the frame number of the last stamping call, not a count of changes: two changes
    // in one frame leave the same stamp.
    m_changeStamp = Vyko::Singleton<Common::SMessageTotem>::Instance()->FrameNumber.Read();
}

void PixelArray::SetPixel(unsigned short x, unsigned short y, const Color& color)
{
    *RowStart(x, y) = color;
    Stamp();
}

Color PixelArray::GetPixel(unsigned short x, unsigned short y) const
{
    return *RowStart(x, y);
}

void PixelArray::SetRow(unsigned short x, unsigned short y, const std::vector<Color>& pixels)
{
    std::copy(pixels.begin(), pixels.end(), RowStart(x, y));
    Stamp();
}

void PixelArray::SetColumn(unsigned short x, unsigned short y, const std::vector<Color>& pixels)
{
    // Clips to the rows from y down: height 10, y 8 and 5 pixels writes 2; y at or below the
    // bottom writes none but still stamps.
    const std::size_t count = std::min<std::size_t>(pixels.size(), y < m_height ? m_height - y : 0);
    for (std::size_t index = 0; index < count; ++index)
    {
        *RowStart(x, static_cast<unsigned short>(y + index)) = pixels[index];
    }
    Stamp();
}

void PixelArray::FillRectangle(unsigned short x, unsigned short y, unsigned short width, unsigned short height, Color color)
{
    // Returning before Stamp leaves the change stamp as it was for an empty rectangle.
    if (width == 0 || height == 0)
    {
        return;
    }
    Vyko::ForEachRow(y, height, width, [&](std::uint32_t row) {
        Color* start = RowStart(x, static_cast<unsigned short>(row));
        std::fill(start, start + width, color);
    });
    Stamp();
}

void PixelArray::SetRectangle(unsigned short x, unsigned short y, unsigned short width, const std::vector<Color>& pixels)
{
    // Only whole rows are copied: 10 pixels at width 3 give 3 rows and the tenth pixel is ignored;
    // width 0 copies nothing.
    const std::uint32_t rows = width == 0 ? 0 : static_cast<std::uint32_t>(pixels.size() / width);
    Vyko::ForEachRow(0, rows, width, [&](std::uint32_t row) {
        const auto source = pixels.begin() + std::ptrdiff_t{row} * width;
        std::copy(source, source + width, RowStart(x, static_cast<unsigned short>(y + row)));
    });
    Stamp();
}

void PixelArray::DrawPixelArray(std::int32_t x, std::int32_t y, const boost::intrusive_ptr<IPixelArray>& source)
{
    const PixelSize sourceSize = source->GetSize();
    // Clips the source rectangle to this array. Example: x = −3, a source 10 wide and this array 5
    // wide give left 0, right 5 and width 5, read from source column 3.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + sourceSize.m_x, m_width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + sourceSize.m_y, m_height);
    if (left >= right || top >= bottom)
    {
        return;
    }
    const auto width = static_cast<unsigned short>(right - left);
    const auto sourceColumn = static_cast<unsigned short>(left - x);
    Vyko::ForEachRow(static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(bottom - top), width, [&](std::uint32_t row) {
        // GetRowSpan may return fewer pixels than asked for, and the copy uses the count it
        // returns.
        const PixelRowSpan span = source->GetRowSpan(sourceColumn, static_cast<unsigned short>(row - y), width);
        // memmove keeps the copy correct when the source is this array and the rows overlap.
        std::memmove(RowStart(static_cast<unsigned short>(left), static_cast<unsigned short>(row)), span.m_pixels,
                     std::size_t{span.m_count} * sizeof(Color));
    });
    Stamp();
}

Vyko::four_dimensional_coordinate<float> PixelArray::SampleBilinear(Vyko::two_dimensional_coordinate<float> uv) const
{
    if (m_width == 0 || m_height == 0)
    {
        // An image with no pixels samples as opaque black.
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    // Positions are shifted one whole pixel left and up. Example: width 4 and u 0.5 give px 1, ix
    // 1 and tx 0, so column 1 is returned unblended; u 0 gives px −1, which clamps both neighbours
    // to column 0.
    const float px = Fraction(uv.m_x) * m_width - 1.0f;
    const float py = Fraction(uv.m_y) * m_height - 1.0f;
    const float ix = std::floor(px);
    const float iy = std::floor(py);
    const float tx = px - ix;
    const float ty = py - iy;
    // The first column and row have no left or upper neighbour; they blend with themselves.
    const auto column = [this](float index) {
        return static_cast<unsigned short>(std::clamp(index, 0.0f, static_cast<float>(m_width - 1)));
    };
    const auto row = [this](float index) {
        return static_cast<unsigned short>(std::clamp(index, 0.0f, static_cast<float>(m_height - 1)));
    };
    const Color p00 = GetPixel(column(ix), row(iy));
    const Color p10 = GetPixel(column(ix + 1), row(iy));
    const Color p01 = GetPixel(column(ix), row(iy + 1));
    const Color p11 = GetPixel(column(ix + 1), row(iy + 1));
    const auto blend = [tx, ty](unsigned char a00, unsigned char a10, unsigned char a01, unsigned char a11) {
        const float top = a00 / 255.0f + (a10 / 255.0f - a00 / 255.0f) * tx;
        const float bottom = a01 / 255.0f + (a11 / 255.0f - a01 / 255.0f) * tx;
        return top + (bottom - top) * ty;
    };
    // Alpha is always 1, whatever the texels hold.
    return {blend(p00.m_x, p10.m_x, p01.m_x, p11.m_x), blend(p00.m_y, p10.m_y, p01.m_y, p11.m_y),
            blend(p00.m_z, p10.m_z, p01.m_z, p11.m_z), 1.0f};
}

PixelRowSpan PixelArray::GetRowSpan(unsigned short x, unsigned short y, unsigned short maxCount) const
{
    // A start outside the array gives an empty span, which DrawPixelArray copies as zero bytes.
    if (x >= m_width || y >= m_height)
    {
        return {};
    }
    // The count is clipped to the pixels left in the row: width 10, x 7 and maxCount 5 give 3.
    return {RowStart(x, y), std::min<unsigned short>(maxCount, static_cast<unsigned short>(m_width - x))};
}

void PixelArray::Fill(const Color& color)
{
    // Transparent black is written over every pixel and returns before Stamp, so this fill leaves
    // the change stamp alone.
    if (color == transparentBlack)
    {
        std::fill_n(m_pixels.get(), PixelCount(), transparentBlack);
        return;
    }
    if (PixelCount() > 0)
    {
        // Only the first row is filled pixel by pixel; each later row is a memcpy of it.
        std::fill(m_pixels.get(), m_pixels.get() + m_width, color);
        for (unsigned short row = 1; row < m_height; ++row)
        {
            std::memcpy(RowStart(0, row), m_pixels.get(), std::size_t{m_width} * sizeof(Color));
        }
    }
    Stamp();
}

const Color* PixelArray::Data() const
{
    return m_pixels.get();
}

Color* PixelArray::Data()
{
    return m_pixels.get();
}

std::uint64_t PixelArray::GetByteSize() const
{
    return PixelCount() * sizeof(Color);
}

// The encoded file goes to a temporary file that is renamed over the target, so a full disk or a
// refused folder leaves the old image whole and no half-written file behind.
Vyko::AtomicWriteResult PixelArray::SaveAsPng(const std::string& path) const
{
    // Every failure is logged as an error and returned with its reason.
    const auto fail = [&path](std::string reason) {
        Log("Failed to write PNG file: " + path + ": " + reason, true);
        return Vyko::AtomicWriteResult{false, std::move(reason)};
    };
    if (PixelCount() == 0)
    {
        return fail("the image has no pixels");
    }
    // Checks the filtered-row size before stb sees it. Example: 4096 × 4096 gives 16,385 × 4,096 =
    // 67,112,960 bytes, well under the limit of 954,437,176.
    if ((std::uint64_t{m_width} * 4 + 1) * m_height > largestEncodedRows)
    {
        return fail("the image is too large to encode");
    }
    int length = 0;
    // The encoder sets length to the PNG's size in bytes; the encoded buffer is released with
    // std::free when this returns.
    const std::unique_ptr<unsigned char, void (*)(void*)> encoded(
        stbi_write_png_to_mem(reinterpret_cast<const unsigned char*>(m_pixels.get()), m_width * 4, m_width, m_height, 4,
                              &length),
        std::free);
    if (!encoded)
    {
        return fail("the image could not be encoded");
    }
    // The file is touched only once a complete PNG exists, so an encoding failure leaves the
    // target as it was.
    auto result = Vyko::WriteFileAtomically(path, [&](std::ostream& file) {
        file.write(reinterpret_cast<const char*>(encoded.get()), length);
    });
    if (!result)
    {
        return fail(std::move(result.reason));
    }
    return result;
}

std::uint64_t PixelArray::GetChangeStamp() const
{
    return m_changeStamp;
}

void PixelArray::ConformToPalette(const IPalette& palette)
{
    // Only red, green and blue are matched; each pixel keeps its own alpha.
    std::vector<Common::Rgb> colors;
    for (const Color& color : palette.GetColors())
    {
        colors.push_back({color.m_x, color.m_y, color.m_z});
    }
    // An empty palette leaves the image as it is, and it also guarantees that FindFirstNearest
    // below never returns null.
    if (colors.empty() || PixelCount() == 0)
    {
        return;
    }
    const NearestColorIndex index(colors, PixelCount());
    // A search costs about as much as copying a few dozen pixels.
    constexpr std::uint64_t searchCost = 32;
    // Each row callback keeps its own run state and writes only its own row; the index is only
    // read.
    Vyko::ForEachRow(0, m_height, std::uint64_t{m_width} * searchCost, [&](std::uint32_t row) {
        Color* pixel = RowStart(0, static_cast<unsigned short>(row));
        // Runs of one colour are common in pictures, and each needs only one search.
        Common::Rgb searched{pixel->m_x, pixel->m_y, pixel->m_z};
        const Common::Rgb* nearest = index.FindFirstNearest(searched);
        for (Color* end = pixel + m_width; pixel != end; ++pixel)
        {
            const Common::Rgb color{pixel->m_x, pixel->m_y, pixel->m_z};
            // A search happens only when the colour changes: a row of 100 pixels in 3 runs costs 3
            // searches.
            if (!(color == searched))
            {
                searched = color;
                nearest = index.FindFirstNearest(color);
            }
            pixel->m_x = nearest->m_r;
            pixel->m_y = nearest->m_g;
            pixel->m_z = nearest->m_b;
        }
    });
}

bool PixelArray::Equals(const IPixelArray& other) const
{
    if (&other == this)
    {
        return true;
    }
    if (!(other.GetSize() == GetSize()))
    {
        return false;
    }
    // Two arrays of the same size with no pixels are equal without reading their empty buffers.
    return GetByteSize() == 0 || std::memcmp(m_pixels.get(), other.Data(), GetByteSize()) == 0;
}
} // namespace Tools
