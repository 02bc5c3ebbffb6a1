/*
 * Checks that CropToContent, given a background colour and a pixel array, gives a new array cut to
 * the smallest rectangle holding every pixel that is not the opaque background. It gives nothing
 * when there is no such pixel, no pixels at all, or no image. The fixture registers a fake log and
 * config, a message totem and the artkit tools. Image makes an array filled with opaque blue.
 */
#include "sprites/CropToContent.h"

#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>

#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Printers.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

namespace
{
using Tools::Color;

// The background colour as passed to CropToContent, without alpha. Background is the same blue as
// an opaque pixel.
constexpr Common::Rgb Blue{0, 0, 255};
constexpr Color Background{0, 0, 255, 255};
constexpr Color Red{255, 0, 0, 255};
// The background's colour, but not opaque: part of the model.
constexpr Color SeeThroughBlue{0, 0, 255, 128};

class CropToContent : public testing::Test
{
protected:
    boost::intrusive_ptr<Tools::IPixelArray> Image(int width, int height)
    {
        return m_tools->CreatePixelArray({width, height}, Background);
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Tools::Content::STools> m_tools = ::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
};

TEST_F(CropToContent, KeepsTheSmallestRectangleHoldingEveryPixelOtherThanTheBackground)
{
    const auto image = Image(7, 6);
    // Content lies at (2, 1) and (5, 4), so the rectangle is x 2..5 and y 1..4: 4 by 4, with Red
    // at (0, 0) and the see-through pixel at (3, 3).
    image->SetPixel(2, 1, Red);
    image->SetPixel(5, 4, SeeThroughBlue);

    const auto cropped = Editor::CropToContent(Blue, image);

    ASSERT_TRUE(cropped);
    // A new array, not the input.
    EXPECT_NE(cropped, image);
    EXPECT_EQ(cropped->GetSize(), (Tools::PixelSize{4, 4}));
    EXPECT_EQ(cropped->GetPixel(0, 0), Red);
    EXPECT_EQ(cropped->GetPixel(3, 3), SeeThroughBlue);
    // Background inside the rectangle keeps its colour, rows of nothing but background between included.
    EXPECT_EQ(cropped->GetPixel(3, 0), Background);
    // Cropped (1, 2) is source (3, 3), a background pixel inside the rectangle.
    EXPECT_EQ(cropped->GetPixel(1, 2), Background);
    EXPECT_EQ(cropped->GetPixel(0, 3), Background);
}

TEST_F(CropToContent, AContentPixelInACornerKeepsItsEdges)
{
    const auto image = Image(5, 4);
    // Content at opposite corners of a 5 by 4 image keeps it whole. Equals compares pixels, so the
    // result need not be the same object.
    image->SetPixel(0, 0, Red);
    image->SetPixel(4, 3, Red);
    EXPECT_TRUE(Editor::CropToContent(Blue, image)->Equals(*image));
}

TEST_F(CropToContent, AnImageOfNothingButBackgroundHasNoContent)
{
    EXPECT_FALSE(Editor::CropToContent(Blue, Image(6, 3)));
    // An empty image and a null image both give nothing.
    EXPECT_FALSE(Editor::CropToContent(Blue, Image(0, 0)));
    EXPECT_FALSE(Editor::CropToContent(Blue, nullptr));
    // The same picture against another background is all content.
    EXPECT_EQ(Editor::CropToContent({0, 0, 254}, Image(6, 3))->GetSize(), (Tools::PixelSize{6, 3}));
}
} // namespace
