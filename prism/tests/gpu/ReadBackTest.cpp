/*
 * Checks that GPU images read back into pixel arrays match what was put in them. The fixture
 * builds a patterned pixel array, and textures are made from it or uploaded with it. ReadImage
 * then copies the image back so each pixel can be compared with the source, with alpha forced to
 * 255. The tests also check the layout kind the image is left in and the warnings the renderer
 * logs. A final test checks that an offline render image source lends its one image set once and
 * delivers its read-back pixels when the set is released.
 */
#include "DrawingDevice.h"
#include "frames/OfflineRenderImageSource.h"
#include "images/ReadImage.h"
#include "images/Texture.h"
#include "images/UploadImage.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeRuntimeUniqueId.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace Vulkan
{
namespace
{
using Tools::Color;

class ReadBack : public ::Test::DrawingDevice
{
protected:
    // Every alpha differs, and none is 255, so a read-back that keeps alpha shows.
    boost::intrusive_ptr<Tools::IPixelArray> Pattern(int width, int height)
    {
        // The array starts transparent black, and the loops below overwrite every pixel.
        auto pixels = m_tools->CreatePixelArray({width, height}, {0, 0, 0, 0});
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Each pixel's channels come from value = 16 * y + x, so (2, 1) gets 18 and
                // becomes {18, 237, 54, 18}. The cast wraps 3 * value modulo 256, so a value of
                // 100 gives blue 44.
                const auto value = static_cast<unsigned char>(16 * y + x);
                pixels->SetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y),
                                 {value, static_cast<unsigned char>(255 - value), static_cast<unsigned char>(3 * value), value});
            }
        }
        return pixels;
    }

    // Gives the colour a read-back is expected to report: the same channels with alpha forced to
    // 255.
    static Color Opaque(Color color)
    {
        color.m_w = 255;
        return color;
    }

    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> m_ids;
};

TEST_F(ReadBack, AnUploadedTextureReadsBackAsItsSourceMadeOpaqueAndKeepsItsLayout)
{
    const auto source = Pattern(5, 3);
    const auto texture = MakeTexture(m_device, source, 1);
    // A view is made before the read, unlike the Undifferentiated test below, and the read is then
    // expected to leave the layout Sampled without any warning.
    texture->GetView();

    // ReadImage works from the texture's layout state, not the texture itself, so it can see and
    // update the layout kind.
    const auto pixels = ReadImage(texture->GetLayoutState(), m_device);

    ASSERT_EQ(pixels->GetSize(), (Tools::PixelSize{5, 3}));
    for (unsigned short y = 0; y < 3; ++y)
    {
        for (unsigned short x = 0; x < 5; ++x)
        {
            // The streamed coordinates name the failing pixel.
            EXPECT_EQ(pixels->GetPixel(x, y), Opaque(source->GetPixel(x, y))) << x << ", " << y;
        }
    }
    EXPECT_EQ(texture->GetLayoutState().GetKind(0), ImageLayoutKind::Sampled);
    EXPECT_TRUE(RendererWarnings().empty());
}

TEST_F(ReadBack, ASmallerArrayUploadedIntoALargerTextureReadsBackOpaqueBlackAroundTheCopiedCorner)
{
    // The 16×16 texture starts filled with {9, 9, 9, 9}. That fill must not survive anywhere,
    // since every pixel outside the uploaded corner is expected to be opaque black.
    const auto texture = MakeTexture(m_device, m_tools->CreatePixelArray({16, 16}, {9, 9, 9, 9}), 1);
    auto source = Pattern(10, 10);
    UploadImage(source, texture->GetLayoutState(), m_device);

    const auto pixels = ReadImage(texture->GetLayoutState(), m_device);

    // A second pattern built the same way supplies the expected values, independent of the array
    // handed to UploadImage.
    const auto original = Pattern(10, 10);
    for (unsigned short y = 0; y < 16; ++y)
    {
        for (unsigned short x = 0; x < 16; ++x)
        {
            // For example, (12, 3) lies outside the 10×10 corner and is expected to be {0, 0, 0,
            // 255}.
            const Color expected = x < 10 && y < 10 ? Opaque(original->GetPixel(x, y)) : Color{0, 0, 0, 255};
            EXPECT_EQ(pixels->GetPixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(ReadBack, ReadingAnUndifferentiatedImageWarnsAndLeavesItReadingFrom)
{
    // No view is made, so the read starts from the Undifferentiated layout.
    const auto texture = MakeTexture(m_device, Pattern(4, 2), 1);

    const auto pixels = ReadImage(texture->GetLayoutState(), m_device);

    EXPECT_EQ(pixels->GetSize(), (Tools::PixelSize{4, 2}));
    // The warning embeds the image handle printed as a pointer, so the test formats it the same
    // way through an ostream. The expected text must match character for character, spacing
    // included.
    std::ostringstream handle;
    handle << static_cast<const void*>(texture->GetLayoutState().GetImage());
    EXPECT_EQ(RendererWarnings(), std::vector<std::string>{"Image: " + handle.str() +
                                                           " is being read while being  in an 'Undifferentiated' layout. Image will "
                                                           "remain in  'ReadingFrom' layout after read operation"});
    EXPECT_EQ(texture->GetLayoutState().GetKind(0), ImageLayoutKind::ReadingFrom);
}

TEST_F(ReadBack, AnOfflineSourceLendsItsOneSetOnceAndReadsItBackWhenItComesBack)
{
    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> delivered;
    // The callback collects every pixel array the source delivers, so the test can count
    // deliveries.
    const auto source = MakeOfflineRenderImageSource(m_device, 6, 4, [&](auto pixels) { delivered.push_back(pixels); });
    ASSERT_EQ(source->GetImageCount(), 1u);
    const std::uint64_t frameKey = source->GetImageIds().front();
    const ImageSet& set = source->GetImage(frameKey);
    // The set's colour image is the image of the render target that owns the frame key.
    EXPECT_EQ(set.m_image, source->GetOwners(frameKey).m_target->GetImage());
    EXPECT_NE(set.m_view, VK_NULL_HANDLE);
    EXPECT_NE(set.m_depthView, VK_NULL_HANDLE);
    EXPECT_EQ(set.m_multisampleView, VK_NULL_HANDLE);
    EXPECT_EQ(source->GetExtent().width, 6u);
    EXPECT_EQ(source->GetExtent().height, 4u);
    // The generation and the frame key are expected to be different numbers.
    EXPECT_NE(source->GetGeneration(), frameKey);
    EXPECT_EQ(source->GetOwners(frameKey).m_target->GetLayoutState().GetKind(0), ImageLayoutKind::ColorTarget);

    ::Test::ExpectApplicationError([&] { source->GetImage(frameKey + 100); }, "Invalid image set Image sets exhausted");
    ::Test::ExpectApplicationError([&] { source->Release(VK_NULL_HANDLE, frameKey); }, "Returning an available image");
    // With a single set, the first Acquire returns its key and a second Acquire finds the sets
    // exhausted.
    EXPECT_EQ(source->Acquire(VK_NULL_HANDLE), frameKey);
    ::Test::ExpectApplicationError([&] { source->Acquire(VK_NULL_HANDLE); }, "Image sets exhausted");
    // Nothing is delivered while the set is on loan.
    EXPECT_TRUE(delivered.empty());

    // Releasing triggers the read-back: exactly one 6×4 array reaches the callback. The target is
    // back in ColorTarget, and the set is available again, so a second Release is an error.
    source->Release(VK_NULL_HANDLE, frameKey);

    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.front()->GetSize(), (Tools::PixelSize{6, 4}));
    EXPECT_EQ(source->GetOwners(frameKey).m_target->GetLayoutState().GetKind(0), ImageLayoutKind::ColorTarget);
    ::Test::ExpectApplicationError([&] { source->Release(VK_NULL_HANDLE, frameKey); }, "Returning an available image");
    EXPECT_EQ(source->Acquire(VK_NULL_HANDLE), frameKey) << "available again";
    source->Release(VK_NULL_HANDLE, frameKey);
}
} // namespace
} // namespace Vulkan
