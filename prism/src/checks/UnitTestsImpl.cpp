/*
 * Runs the built-in render tests in three steps. It makes and releases a texture, a sampler and a
 * depth image on the device. It draws a test image from a grid, corner squares, colour bars and
 * palette swatches, along with shifted and channel-combined copies. It compares the palette image
 * with a stored pattern. Images are written as PNG files into the test result folder; only the
 * palette check logs an error, and Run returns no pass or fail.
 */
#include "checks/UnitTestsImpl.h"

#include "Log.h"
#include "device/SelectedPhysicalDevice.h"
#include "images/DepthImage.h"
#include "images/Texture.h"
#include "images/TextureSampler.h"

#include <artkit/Tools.h>
#include <common/ContentPaths.h>
#include <toolbelt/ParallelRows.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Vulkan
{
namespace
{
using Tools::Color;

constexpr Color black{0, 0, 0, 255};
constexpr Color white{255, 255, 255, 255};
constexpr std::uint16_t testImageSide = 512;

Tools::Content::STools& AssetTools()
{
    return *Vyko::Singleton<Tools::Content::STools>::Instance();
}

std::string ResultFile(const std::string& name)
{
    // Names are joined to the folder as given, which is why each one starts with a slash.
    return Common::Paths::TestResultFolder + name;
}

boost::intrusive_ptr<Tools::IPixelArray> NewImage(int width, int height, Color fill)
{
    return AssetTools().CreatePixelArray({width, height}, fill);
}

void DrawGrid(Tools::IPixelArray& image)
{
    const std::vector<Color> line(testImageSide, white);
    // Full-length lines every 64 pixels from each edge: 0, 64, 128 and 192 from the near edges,
    // and 511, 447, 383 and 319 from the far ones.
    for (const std::uint16_t at : {0, 64, 128, 192, 511, 447, 383, 319})
    {
        image.SetColumn(at, 0, line);
        image.SetRow(0, at, line);
    }
}

void DrawCornerSquares(Tools::IPixelArray& image)
{
    // Each 63-pixel square fills the inside of a corner grid cell, for example 1 to 63 between the
    // lines at 0 and 64.
    image.FillRectangle(1, 1, 63, 63, {255, 0, 0, 255});
    image.FillRectangle(1, 448, 63, 63, {0, 255, 0, 255});
    image.FillRectangle(448, 1, 63, 63, {0, 0, 255, 255});
    image.FillRectangle(448, 448, 63, 63, white);
}

void DrawColorBars(Tools::IPixelArray& image)
{
    // Bar k has its top row at 16 + 16 k; there is no bar 13.
    const std::array<std::optional<Color>, 16> bars{
        std::nullopt,        Color{255, 0, 0, 255}, Color{255, 128, 0, 255}, Color{255, 255, 0, 255},
        Color{128, 255, 0, 255}, Color{0, 255, 0, 255}, Color{0, 255, 128, 255}, Color{0, 255, 255, 255},
        Color{0, 128, 255, 255}, Color{0, 0, 255, 255}, Color{128, 0, 255, 255}, Color{255, 0, 255, 255},
        Color{255, 0, 128, 255}, std::nullopt,          white,                   white,
    };
    for (std::uint16_t bar = 0; bar < bars.size(); ++bar)
    {
        if (bars[bar])
        {
            // Example: bar 1 has its top row at 32, and bars 0 and 13 are skipped.
            UnitTestsImpl::PaintBar(image, BarParameters{}, static_cast<std::uint16_t>(16 + 16 * bar), *bars[bar]);
        }
    }
}

void DrawPaletteSwatches(Tools::IPixelArray& image)
{
    const auto colors = AssetTools().GetPalette(Vyko::SharedPath())->GetColors();
    const std::size_t count = colors.size();
    // No colour, no swatch: the column count below would be 0.
    if (count == 0)
    {
        return;
    }
    // Example: 256 colours give 0 + 32 = 32 columns and 8 rows, each swatch 12 wide and 12.0 high,
    // placed from x 64 and y 320.
    const std::size_t columns = count % 8 + count / 8;
    const std::size_t rows = count / columns;
    const std::size_t width = 384 / columns;
    const double height = 96.0 / static_cast<double>(rows);
    for (std::size_t index = 0; index < count; ++index)
    {
        const Color& color = colors[index];
        const auto x = static_cast<unsigned short>(index % columns * width + 64);
        const auto y = static_cast<unsigned short>(std::lround(static_cast<double>(index / columns) * height + 320));
        image.FillRectangle(x, y, static_cast<unsigned short>(width), static_cast<unsigned short>(std::lround(height)),
                            {color.m_x, color.m_y, color.m_z, 255});
    }
}

// The overlap along one axis of A's [0, sizeA) and B's [offset, offset + sizeB); none when they do
// not overlap.
struct Span
{
    int m_start;
    int m_end;
};
// Example: sizes of 512 with offset 256 give [256, 512); with offset -256 they give [0, 256).
std::optional<Span> Overlap(int sizeA, int sizeB, int offset, int limit)
{
    const bool bStartsLater = offset >= 1;
    const int start = bStartsLater ? offset : 0;
    const int otherEnd = bStartsLater ? sizeA : offset + sizeB;
    if (start >= otherEnd)
    {
        return std::nullopt;
    }
    int end = std::min(sizeA, offset + sizeB);
    // When a non-zero limit is below the distance from the origin to the point (start, end), the
    // span's length is capped at the limit.
    if (limit != 0 && limit < std::hypot(static_cast<double>(start), static_cast<double>(end)))
    {
        // Never past the overlap, which would read outside the images.
        end = std::min(end, start + limit);
    }
    return Span{start, end};
}
} // namespace

void UnitTestsImpl::Run()
{
    TestTextureObjects(m_device);
    BuildTestImage();
    CheckPaletteImage();
}

void UnitTestsImpl::TestTextureObjects(const boost::intrusive_ptr<LogicalDevice>& device)
{
    const auto unused = NewImage(128, 128, {32, 22, 32, 255});
    const auto card = AssetTools().LoadPixelArray(Common::Paths::TexturesFolder + "/texture.jpg");
    auto texture = MakeTexture(device, card, 10);
    texture->GetView();
    // The sampler is made for as many levels as the texture has.
    auto sampler = MakeTextureSampler(device, texture->GetLayoutState().GetLevelCount(), 0);
    auto depth = MakeDepthImage(device, 500, 500);
    // Throws Vyko::MissingInstance when no GPU has been selected.
    SelectedPhysicalDevice();
    // Released in reverse order of creation.
    depth.reset();
    sampler.reset();
    texture.reset();
}

boost::intrusive_ptr<Tools::IPixelArray> UnitTestsImpl::BuildTestImage()
{
    const auto a = NewImage(testImageSide, testImageSide, black);
    DrawGrid(*a);
    DrawCornerSquares(*a);
    DrawColorBars(*a);
    // The bytes 01 23 45 67 and 89 AB CD EF tell whether channels come out in order.
    a->SetPixel(0, 0, {1, 35, 69, 103});
    a->SetPixel(1, 0, {137, 171, 205, 239});
    DrawPaletteSwatches(*a);
    a->SaveAsPng(ResultFile("/test_image.png"));

    // Each quadrant shows the one diagonally opposite.
    const auto b = NewImage(testImageSide, testImageSide, black);
    for (const auto& [x, y] : {std::pair{-256, -256}, {-256, 256}, {256, -256}, {256, 256}})
    {
        b->DrawPixelArray(x, y, a);
    }
    b->SaveAsPng(ResultFile("/test_image_2.png"));

    // Combines A's top-right quadrant with B's bottom-left one. Columns 256 to 512 and rows 0 to
    // 256 of A are read, and B is read from column 0 and row y + 256, giving a 256 by 256 result.
    // With no overlap the result would be null and no file would be written.
    if (const auto c = CombineChannels(*a, *b, {256, -256}, {0, 0}))
    {
        c->SaveAsPng(ResultFile("/add_op.png"));
    }
    return a;
}

void UnitTestsImpl::PaintBar(Tools::IPixelArray& image, const BarParameters& bar, std::uint16_t top, Color color)
{
    // Steps from m_startX to below m_endX with one square per step; the colour is a copy, so the
    // caller's colour is unchanged.
    for (unsigned x = bar.m_startX; x < bar.m_endX; x += bar.m_step)
    {
        image.FillRectangle(static_cast<unsigned short>(x), top, bar.m_squareSize, bar.m_squareSize, color);
        for (unsigned char* channel : {&color.m_x, &color.m_y, &color.m_z})
        {
            // After each square every channel above 13 drops by 13, so a bar darkens to the right:
            // 255, 242, 229 and so on. Alpha never changes, and channels at 13 or below stay as
            // they are.
            if (*channel > 13)
            {
                *channel -= 13;
            }
        }
    }
}

boost::intrusive_ptr<Tools::IPixelArray> UnitTestsImpl::CombineChannels(const Tools::IPixelArray& a, const Tools::IPixelArray& b,
                                                                        Vyko::two_dimensional_coordinate<int> offset,
                                                                        Vyko::two_dimensional_coordinate<int> limits)
{
    const Tools::PixelSize sizeA = a.GetSize();
    const Tools::PixelSize sizeB = b.GetSize();
    const auto columns = Overlap(sizeA.m_x, sizeB.m_x, offset.m_x, limits.m_x);
    const auto rows = Overlap(sizeA.m_y, sizeB.m_y, offset.m_y, limits.m_y);
    if (!columns || !rows)
    {
        return nullptr;
    }
    // The result covers only the overlap; it starts transparent black and every pixel is then
    // written.
    const int width = columns->m_end - columns->m_start;
    const auto result = NewImage(width, rows->m_end - rows->m_start, {0, 0, 0, 0});
    Color* pixels = result->Data();
    // Each row writes only its own row of the result, through the pixel data (no change stamp).
    Vyko::ForEachRow(static_cast<std::uint32_t>(rows->m_start), static_cast<std::uint32_t>(rows->m_end - rows->m_start),
                     static_cast<std::uint64_t>(width), [&](std::uint32_t row) {
                         const int y = static_cast<int>(row);
                         const auto count = static_cast<unsigned short>(width);
                         const Tools::PixelRowSpan fromA = a.GetRowSpan(static_cast<unsigned short>(columns->m_start),
                                                                        static_cast<unsigned short>(y), count);
                         const Tools::PixelRowSpan fromB = b.GetRowSpan(static_cast<unsigned short>(columns->m_start - offset.m_x),
                                                                        static_cast<unsigned short>(y - offset.m_y), count);
                         // Row y of A is row y minus the start of the result, and B is read at the
                         // matching point shifted back by the offset.
                         Color* target = pixels + static_cast<std::size_t>(y - rows->m_start) * width;
                         for (int x = 0; x < width; ++x)
                         {
                             const Color& red = fromA.m_pixels[x];
                             const Color& green = fromB.m_pixels[x];
                             // Red and blue come from A, green and alpha from B.
                             target[x] = {red.m_x, green.m_y, red.m_z, green.m_w};
                         }
                     });
    return result;
}

void UnitTestsImpl::CheckPaletteImage()
{
    const std::string written = ResultFile("/default_palette.png");
    const std::string pattern = Common::Paths::TestPatternFolder + "/default_palette.png";
    auto& tools = AssetTools();
    const auto image = tools.CreatePaletteImage(Vyko::SharedPath());
    image->SaveAsPng(written);
    // A mismatch only logs, and the written file stays for comparison.
    if (!image->Equals(*tools.LoadPixelArray(pattern)))
    {
        Log().Error("Render test: the default palette image " + written + " differs from its pattern " + pattern + ".");
    }
}
} // namespace Vulkan
