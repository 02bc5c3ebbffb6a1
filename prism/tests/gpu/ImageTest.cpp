/*
 * Exercises the image code on a device with tools: how many mip levels a texture gets, the layout
 * table and per-level layout state, texture creation and upload, padding of pixel arrays of
 * another size, and depth images, the multisample holder and samplers. The Images fixture builds
 * pixel arrays with Filled, and ReadLevel reads one mip level back. ReadLevel moves that level to
 * ReadingFrom, records a copy into a host-visible staging buffer within a transient graphics
 * command buffer, and maps the staging bytes only after that command scope has closed. Uploads and
 * reads keep each level's layout kind in the texture's ImageLayoutState, which the tests check
 * after every step.
 */
#include "DeviceWithTools.h"
#include "commands/TransientCommandBuffer.h"
#include "images/DepthImage.h"
#include "images/ImageLayoutTable.h"
#include "images/MultisampledAntialiasingImage.h"
#include "images/Texture.h"
#include "images/TextureSampler.h"
#include "images/UploadImage.h"
#include "memory/MemoryBuffer.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using Tools::Color;

// One expectation for CountTextureLevels: the source size, the largest level count allowed, and
// the count expected.
struct LevelCase
{
    std::uint32_t width;
    std::uint32_t height;
    std::uint16_t maximum;
    std::uint32_t levels;
};

TEST(TextureLevels, HalveTheShorterSideWhileItIsAboveTwo)
{
    // Worked cases: for 1024 x 8 the shorter side goes 8, 4, 2, giving 3 levels. 3 x 3 and 5 x 5
    // halve once, giving 2 levels. 512 x 512 goes from 512 down to 2 for 9 levels. A maximum of 4
    // or 1 caps the count, and a maximum of 0 still yields 1 level.
    const LevelCase cases[] = {
        {1, 1, 10, 1}, {3, 3, 10, 2}, {5, 5, 10, 2}, {2, 1024, 10, 1}, {1024, 8, 10, 3}, {512, 512, 10, 9},
        {512, 512, 4, 4}, {512, 512, 1, 1}, {300, 200, 0, 1},
    };
    for (const auto& levelCase : cases)
    {
        const auto counted = CountTextureLevels(levelCase.width, levelCase.height, levelCase.maximum);
        EXPECT_EQ(counted.m_count, levelCase.levels) << levelCase.width << " x " << levelCase.height << " at most " << levelCase.maximum;
        // Filtering between levels is asked about only when more than one level may be made.
        EXPECT_EQ(counted.m_needsLinearFilter, levelCase.maximum > 1);
    }
}

TEST(ImageLayouts, KindsOutsideTheTableAndMissingLevelsAreOutOfRange)
{
    // Kind values -1 and 9 fall outside the table, so the lookup must throw std::out_of_range.
    for (const int kind : {-1, 9})
    {
        ::Test::ExpectError<std::out_of_range>([kind] { ImageLayoutTable(static_cast<ImageLayoutKind>(kind)); }, "invalid map<K, T> key");
    }
    EXPECT_EQ(ImageLayoutTable(ImageLayoutKind::Sampled).m_layout, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL);

    // The state holds a null image with levels 0 and 1, so index 2 is past the end for both a
    // transition and a query, and a level that was never transitioned reports Undifferentiated.
    ImageLayoutState state(VK_NULL_HANDLE, 2, 4, 4);
    ::Test::ExpectError<std::out_of_range>([&] { state.TransitionLevel(ImageLayoutKind::Sampled, VK_NULL_HANDLE, 2); },
                                           "invalid vector subscript");
    ::Test::ExpectError<std::out_of_range>([&] { state.GetKind(2); }, "invalid vector subscript");
    EXPECT_EQ(state.GetKind(1), ImageLayoutKind::Undifferentiated);
}

class Images : public ::Test::DeviceWithTools
{
protected:
    boost::intrusive_ptr<Tools::IPixelArray> Filled(int width, int height, Color color)
    {
        return m_tools->CreatePixelArray({width, height}, color);
    }

    // Level level of the image, read back through a staging buffer; the level ends up ReadingFrom.
    std::vector<Color> ReadLevel(ImageLayoutState& state, std::uint32_t level)
    {
        // Each level halves the size, with a floor of 1; for example, a width of 3 gives 1 at
        // level 1.
        const std::uint32_t width = std::max(1u, state.GetWidth() >> level);
        const std::uint32_t height = std::max(1u, state.GetHeight() >> level);
        // The staging buffer is sized at four bytes per pixel, and the mapped bytes are later read
        // as one Color per pixel.
        const auto staging = m_device->GetAllocator().CreateBuffer(width * height * 4, VK_BUFFER_USAGE_TRANSFER_DST_BIT,
                                                                   VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
        {
            const auto commands = MakeGraphicsCommandBuffer(m_device)->Begin(m_device->GetGraphicsQueue());
            state.TransitionLevel(ImageLayoutKind::ReadingFrom, commands->Get(), level);
            // A zero row length and image height mean tightly packed rows; the copy covers this
            // level's colour aspect, layer 0 only, over the whole extent.
            const VkBufferImageCopy region{0, 0, 0, {VK_IMAGE_ASPECT_COLOR_BIT, level, 0, 1}, {0, 0, 0}, {width, height, 1}};
            // The copy names TRANSFER_SRC_OPTIMAL, which is the layout the ReadingFrom transition
            // just above must have put the level in.
            vkCmdCopyImageToBuffer(commands->Get(), state.GetImage(), VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, staging->GetBuffer(), 1,
                                   &region);
        }
        // The memory is host-coherent, so the bytes can be read from the mapping without an
        // invalidate.
        const auto* pixels = static_cast<const Color*>(m_device->GetAllocator().GetMemory().Map(staging->GetAllocation()));
        return {pixels, pixels + width * height};
    }
};

TEST_F(Images, EveryCountedLevelIsWrittenAndEndsSampled)
{
    const Color orange{200, 100, 50, 255};
    const auto texture = MakeTexture(m_device, Filled(3, 3, orange), 10);
    auto& state = texture->GetLayoutState();
    // A 3 x 3 source with a maximum of 10 gives 2 levels, as in the level-count table.
    ASSERT_EQ(state.GetLevelCount(), 2u);

    const VkImageView view = texture->GetView();
    EXPECT_NE(view, VK_NULL_HANDLE);
    // Repeated GetView calls return the same handle.
    EXPECT_EQ(texture->GetView(), view);
    EXPECT_TRUE(texture->IsUploaded());
    EXPECT_EQ(state.GetKind(0), ImageLayoutKind::Sampled);
    EXPECT_EQ(state.GetKind(1), ImageLayoutKind::Sampled);

    // A second upload starts from the sampled layout; the validation layer checks every barrier.
    auto again = texture->GetPixels();
    // UploadImage takes the pointer by reference; when the sizes match, the same array comes back.
    UploadImage(again, state, m_device);
    EXPECT_EQ(again, texture->GetPixels());
    EXPECT_EQ(state.GetKind(0), ImageLayoutKind::Sampled);
    EXPECT_EQ(state.GetKind(1), ImageLayoutKind::Sampled);

    // Level 1 of a 3 x 3 image is 1 x 1, so it holds a single pixel.
    const auto smallest = ReadLevel(state, 1);
    ASSERT_EQ(smallest.size(), 1u);
    // The blit filters in linear space; a flat colour stays itself but for rounding.
    EXPECT_NEAR(smallest[0].m_x, orange.m_x, 1);
    EXPECT_NEAR(smallest[0].m_y, orange.m_y, 1);
    EXPECT_NEAR(smallest[0].m_z, orange.m_z, 1);
    // Matching sizes produce no warning.
    EXPECT_TRUE(RendererWarnings().empty());
}

TEST_F(Images, ArrayOfAnotherSizeIsPaddedWithTransparentBlackAndWarnedAboutEachTime)
{
    const auto texture = MakeTexture(m_device, Filled(16, 16, {9, 9, 9, 255}), 1);
    auto& state = texture->GetLayoutState();
    const Color red{255, 0, 0, 255};
    const auto small = Filled(10, 10, red);

    // UploadImage replaces the caller's pointer with a new 16 x 16 array, leaving the 10 x 10
    // original as it was.
    auto uploaded = small;
    UploadImage(uploaded, state, m_device);
    ASSERT_NE(uploaded, small);
    ASSERT_EQ(uploaded->GetSize(), (Tools::PixelSize{16, 16}));
    EXPECT_EQ(uploaded->GetPixel(9, 9), red);
    EXPECT_EQ(uploaded->GetPixel(10, 9), (Color{0, 0, 0, 0}));
    EXPECT_EQ(uploaded->GetPixel(9, 15), (Color{0, 0, 0, 0}));
    EXPECT_EQ(small->GetSize(), (Tools::PixelSize{10, 10}));

    auto second = small;
    UploadImage(second, state, m_device);
    std::ostringstream handle;
    handle << static_cast<const void*>(state.GetImage());
    const std::string warning = "Image: " + handle.str() + " has different size than source image. Source will be copied or extended.";
    // The warning names the image handle as the stream prints a pointer, and it appears once for
    // each upload.
    EXPECT_EQ(RendererWarnings(), (std::vector<std::string>{warning, warning}));
    EXPECT_EQ(handle.str().rfind("0x", 0), 0u);

    const auto pixels = ReadLevel(state, 0);
    EXPECT_EQ(pixels[0], red);
    // The buffer is row-major with a width of 16: (9, 9) is index 153 and still red, while (10, 9)
    // is index 154 and transparent black.
    EXPECT_EQ(pixels[9 * 16 + 9], red);
    EXPECT_EQ(pixels[9 * 16 + 10], (Color{0, 0, 0, 0}));
}

TEST_F(Images, TextureTakesTheCommittedFrameAsItsUploadStamp)
{
    // The upload stamp is read from the totem's current frame number when the texture is made.
    m_totem->FrameNumber.current = 42;
    const auto texture = MakeTexture(m_device, Filled(4, 4, {}), 1);
    EXPECT_EQ(texture->GetUploadStamp(), 42u);
    EXPECT_FALSE(texture->IsUploaded());
}

TEST_F(Images, EmptyArrayMakesNoTexture)
{
    ::Test::ExpectApplicationError([&] { MakeTexture(m_device, Filled(0, 0, {}), 1); }, "Failed to create image!");
}

TEST_F(Images, DepthFormatViewsSamplersAndTheDisabledMultisampleHolder)
{
    const auto format = FindDepthFormat();
    // On this device the depth format found is D32_SFLOAT_S8_UINT, so the aspect includes both
    // depth and stencil.
    EXPECT_EQ(format.m_format, VK_FORMAT_D32_SFLOAT_S8_UINT);
    EXPECT_EQ(format.m_aspect, VkImageAspectFlags{VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT});

    const auto depth = MakeDepthImage(m_device, 500, 500);
    const VkImageView view = depth->GetView();
    EXPECT_NE(view, VK_NULL_HANDLE);
    EXPECT_EQ(depth->GetView(), view);

    const auto multisample = MakeMultisampledAntialiasingImage(m_device);
    EXPECT_FALSE(multisample->IsEnabled());
    // When disabled, the multisample holder has no view.
    EXPECT_EQ(multisample->GetView(), VK_NULL_HANDLE);

    // Each of the filter values 0, 1 and 2 must yield a sampler.
    for (const std::uint32_t filter : {0u, 1u, 2u})
    {
        EXPECT_NE(MakeTextureSampler(m_device, 9, filter)->Get(), VK_NULL_HANDLE);
    }
}
} // namespace
} // namespace Vulkan
