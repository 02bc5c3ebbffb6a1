/*
 * Exercises UnitTestsImpl against the installed palettes, textures and reference patterns. The
 * fixture copies those folders into the test's installation and loads result PNGs by name from the
 * test result folder. Some tests run the whole Run, which writes the result images and compares
 * the default palette image with its pattern, reporting renderer errors. Others call the static
 * BuildTestImage and CombineChannels directly and check sample pixels. UseDefaultPalette writes a
 * palette image and points the configuration at it, and tests call it before BuildTestImage.
 */
#include "DeviceWithTools.h"
#include "checks/UnitTestsImpl.h"

#include <common/ContentPaths.h>
#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using Tools::Color;

constexpr Color black{0, 0, 0, 255};
constexpr Color white{255, 255, 255, 255};

class RenderTests : public ::Test::DeviceWithTools
{
protected:
    RenderTests()
    {
        // The content is copied into the test's installation so a test can remove or overwrite
        // files there, as the missing-test-card and differing-pattern tests do.
        for (const char* folder : {"palettes", "textures", "ut_pattern"})
        {
            m_installation.CopyInstalledContent(folder);
        }
    }

    boost::intrusive_ptr<Tools::IPixelArray> Result(const std::string& name)
    {
        return m_tools->LoadPixelArray(Common::Paths::TestResultFolder + "/" + name);
    }

    // Makes a palette image with ramps of the given colours the default palette.
    void UseDefaultPalette(const std::vector<std::vector<Color>>& ramps)
    {
        // The width starts at 1, so an empty ramp list still gives a 1×1 image holding only the
        // terminator.
        std::size_t width = 1;
        for (const auto& ramp : ramps)
        {
            width = std::max(width, ramp.size());
        }
        // The terminator colour fills every cell no ramp writes: all of row 0 and the tail of any
        // ramp shorter than the widest.
        const Color terminator{255, 0, 255, 255};
        // The image has one row per ramp plus row 0. For example, 8 ramps of 32 colours give a
        // 32×9 image.
        const auto image = m_tools->CreatePixelArray({static_cast<int>(width), static_cast<int>(ramps.size() + 1)}, terminator);
        for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp)
        {
            // Ramp i goes into row i + 1, leaving row 0 as terminator.
            image->SetRow(0, static_cast<unsigned short>(ramp + 1), ramps[ramp]);
        }
        image->SaveAsPng(Common::Paths::PalettesFolder + "/test_palette.png");
        // The configuration names the palette file only, relative to the palettes folder it was
        // saved in.
        m_config->Set("Global/DefaultPalette", "test_palette.png");
    }

    UnitTestsImpl m_tests{m_device};
};

TEST_F(RenderTests, RunWithTheShippedContentWritesEveryResultAndPassesThePaletteCheck)
{
    m_tests.Run();

    // Streams the first error, if any, so a failure shows its text.
    EXPECT_TRUE(RendererErrors().empty()) << (RendererErrors().empty() ? "" : RendererErrors().front());
    const auto palette = Result("default_palette.png");
    EXPECT_EQ(palette->GetSize(), (Tools::PixelSize{254, 255}));
    // For people to look at.
    const auto pictures = ::Test::BuildFolder() / "screenshots" / "prism";
    std::filesystem::create_directories(pictures);
    for (const char* name : {"test_image.png", "test_image_2.png", "add_op.png"})
    {
        // Asserts a nonzero width for each result before copying it to the screenshots folder.
        ASSERT_EQ(Result(name)->GetSize().m_x == 0, false) << name;
        std::filesystem::copy_file(m_installation / (Common::Paths::TestResultFolder + "/" + name), pictures / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// One sample from the test image: a coordinate and the colour expected there.
struct Pixel
{
    unsigned short x;
    unsigned short y;
    Color color;
};

TEST_F(RenderTests, TestImageHoldsMarkersGridCornersAndBars)
{
    UnitTestsImpl::BuildTestImage();
    const auto image = Result("test_image.png");
    ASSERT_EQ(image->GetSize(), (Tools::PixelSize{512, 512}));
    const Pixel expected[] = {
        {0, 0, {1, 35, 69, 103}},    {1, 0, {137, 171, 205, 239}}, {2, 0, white},           {32, 32, {255, 0, 0, 255}},
        {32, 480, {0, 255, 0, 255}}, {480, 32, {0, 0, 255, 255}},  {480, 480, white},       {64, 100, white},
        {100, 40, {255, 0, 0, 255}}, {115, 40, {242, 0, 0, 255}},  {410, 40, {8, 0, 0, 255}}, {100, 56, {255, 128, 0, 255}},
        {100, 200, {255, 0, 255, 255}}, {100, 250, white},          {410, 270, {8, 8, 8, 255}},
    };
    for (const auto& pixel : expected)
    {
        EXPECT_EQ(image->GetPixel(pixel.x, pixel.y), pixel.color) << pixel.x << ", " << pixel.y;
    }
    // Where bar 13 would be.
    for (unsigned short y = 224; y < 240; ++y)
    {
        // Across rows 224 to 239 and columns 96 to 415, only columns 128, 192, 319 and 383 are
        // expected white, and every other pixel black.
        for (unsigned short x = 96; x < 416; ++x)
        {
            ASSERT_EQ(image->GetPixel(x, y), (x == 128 || x == 192 || x == 319 || x == 383) ? white : black) << x << ", " << y;
        }
    }
}

TEST_F(RenderTests, DerivedImagesSwapQuadrantsAndCombineChannels)
{
    UnitTestsImpl::BuildTestImage();
    const auto first = Result("test_image.png");
    const auto second = Result("test_image_2.png");
    const auto combined = Result("add_op.png");

    // The second image holds the first's quadrants moved diagonally: the first's top-left corner
    // (0, 0) appears at (256, 256), and its bottom-right (511, 511) at (255, 255).
    EXPECT_EQ(second->GetPixel(256, 256), first->GetPixel(0, 0));
    EXPECT_EQ(second->GetPixel(255, 255), first->GetPixel(511, 511));
    EXPECT_EQ(second->GetPixel(0, 256), first->GetPixel(256, 0));
    ASSERT_EQ(combined->GetSize(), (Tools::PixelSize{256, 256}));
    for (const auto& [x, y] : {std::pair<unsigned short, unsigned short>{0, 0}, {100, 40}, {255, 255}, {200, 33}})
    {
        // Each add_op pixel takes red and blue from the first image's top-right quadrant at (x +
        // 256, y), and green and alpha from the second image's bottom-left quadrant at (x, y +
        // 256).
        const Color a = first->GetPixel(static_cast<unsigned short>(x + 256), y);
        const Color b = second->GetPixel(x, static_cast<unsigned short>(y + 256));
        EXPECT_EQ(combined->GetPixel(x, y), (Color{a.m_x, b.m_y, a.m_z, b.m_w})) << x << ", " << y;
    }
}

TEST_F(RenderTests, PaletteOf256ColoursFillsThirtyTwoByEightSwatches)
{
    std::vector<std::vector<Color>> ramps(8);
    for (unsigned ramp = 0; ramp < 8; ++ramp)
    {
        for (unsigned shade = 0; shade < 32; ++shade)
        {
            // Red marks the ramp (20 + 25 per ramp) and green the shade (8 per step). For example,
            // ramp 2, shade 3 is {70, 24, 77, 255}.
            ramps[ramp].push_back({static_cast<unsigned char>(20 + ramp * 25), static_cast<unsigned char>(shade * 8), 77, 255});
        }
    }
    UseDefaultPalette(ramps);
    UnitTestsImpl::BuildTestImage();
    const auto image = Result("test_image.png");
    const auto colors = m_tools->GetPalette(Vyko::SharedPath())->GetColors();
    // 8 ramps of 32 make 256 colours, and the terminator row adds none to the loaded palette.
    ASSERT_EQ(colors.size(), 256u);

    for (unsigned index = 0; index < 256; ++index)
    {
        // Swatches are 12 pixels apart in a 32-wide grid starting at (64, 320). Index 33 gives
        // left 76 and top 332, and both opposite corners must hold that colour.
        const auto left = static_cast<unsigned short>(64 + index % 32 * 12);
        const auto top = static_cast<unsigned short>(320 + index / 32 * 12);
        for (const auto& [x, y] : {std::pair{left, top}, {left + 11, top + 11}})
        {
            EXPECT_EQ(image->GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y)), colors[index]) << index;
        }
    }
    // 64 + 32 × 12 = 448 is just right of the last column, and 320 + 8 × 12 = 416 just below the
    // last row, so both are black.
    EXPECT_EQ(image->GetPixel(448, 330), black);
    EXPECT_EQ(image->GetPixel(100, 416), black);
}

TEST_F(RenderTests, EmptyPaletteDrawsNoSwatch)
{
    UseDefaultPalette({});
    UnitTestsImpl::BuildTestImage();
    const auto image = Result("test_image.png");
    EXPECT_EQ(image->GetPixel(70, 330), black);
    EXPECT_EQ(image->GetPixel(440, 410), black);
    // With no colours the swatch area stays black, while (64, 330) is still expected white.
    EXPECT_EQ(image->GetPixel(64, 330), white);
}

TEST_F(RenderTests, PatternThatDiffersIsAnErrorNamingBothFiles)
{
    // A uniform 254×255 image of the result's size replaces the shipped pattern, so the comparison
    // in Run finds different content.
    m_tools->CreatePixelArray({254, 255}, {1, 2, 3, 255})->SaveAsPng(Common::Paths::TestPatternFolder + "/default_palette.png");
    // Run records the mismatch as a renderer error rather than throwing.
    m_tests.Run();
    EXPECT_EQ(RendererErrors(), std::vector<std::string>{"Render test: the default palette image content/ut_result/default_palette.png "
                                                         "differs from its pattern content/ut_pattern/default_palette.png."});
}

TEST_F(RenderTests, MissingTestCardMakesNoTexture)
{
    // Removing the test card from the copied textures makes Run throw when it creates the texture
    // image.
    std::filesystem::remove(m_installation / (Common::Paths::TexturesFolder + "/texture.jpg"));
    ::Test::ExpectApplicationError([&] { m_tests.Run(); }, "Failed to create image!");
}

struct CombineCase
{
    // Where the second array's top-left sits in the first array's coordinates.
    Vyko::two_dimensional_coordinate<int> offset;
    Vyko::two_dimensional_coordinate<int> limits;
    // 0 × 0 for no result.
    Tools::PixelSize size;
};

TEST_F(RenderTests, CombineChannelsCoversTheOverlapOrNothing)
{
    const auto a = m_tools->CreatePixelArray({210, 10}, {10, 20, 30, 40});
    const auto b = m_tools->CreatePixelArray({300, 10}, {50, 60, 70, 80});
    // For offset (-100, 3), b covers columns -100 to 200 and rows 3 to 13 of a, so the overlap is
    // 200×7. At offset 210 or 211, or at -300 or -10, nothing overlaps. In these cases a zero
    // limit leaves the overlap uncapped, while a limit of 50 cuts the width to 50.
    const CombineCase cases[] = {
        {{0, 0}, {0, 0}, {210, 10}},   {{-100, 3}, {0, 0}, {200, 7}}, {{211, 0}, {0, 0}, {0, 0}}, {{210, 0}, {0, 0}, {0, 0}},
        {{-300, 0}, {0, 0}, {0, 0}},   {{0, -10}, {0, 0}, {0, 0}},    {{0, 0}, {50, 0}, {50, 10}},
        // The limit never reaches past the overlap.
        {{200, 0}, {100, 0}, {10, 10}},
    };
    for (const auto& combineCase : cases)
    {
        const auto result = UnitTestsImpl::CombineChannels(*a, *b, combineCase.offset, combineCase.limits);
        const std::string name = std::to_string(combineCase.offset.m_x) + ", " + std::to_string(combineCase.offset.m_y);
        // A 0×0 expected size marks a case that must return null.
        if (combineCase.size.m_x == 0)
        {
            EXPECT_EQ(result, nullptr) << name;
            continue;
        }
        ASSERT_NE(result, nullptr) << name;
        EXPECT_EQ(result->GetSize(), combineCase.size) << name;
        // The first pixel takes red and blue from a and green and alpha from b.
        EXPECT_EQ(result->GetPixel(0, 0), (Color{10, 60, 30, 80})) << name;
    }
}
} // namespace
} // namespace Vulkan
