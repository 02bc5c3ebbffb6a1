#pragma once
// The renderer's built-in checks: GPU texture objects from the test card, a 512 × 512 test image
// with known content and two images derived from it, written to content/ut_result, and the
// default palette image compared with its stored pattern in content/ut_pattern. Made by the
// renderer on first request with its logical device. Main thread only; the row work of
// CombineChannels is spread over threads and done when it returns.
#include "device/LogicalDevice.h"

#include <artkit/PixelArray.h>
#include <common/Coordinates.h>
#include <prism/UnitTests.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Vulkan
{
// Squares of squareSize from startX, step apart, while x < endX.
struct BarParameters
{
    std::uint16_t m_startX = 96;
    std::uint16_t m_endX = 416;
    std::uint16_t m_step = 16;
    std::uint16_t m_squareSize = 16;
};

class UnitTestsImpl final : public IUnitTests
{
public:
    explicit UnitTestsImpl(boost::intrusive_ptr<LogicalDevice> device) : m_device(std::move(device)) {}

    // The texture objects, the test images, then the palette check. A GPU object that cannot be
    // made throws; a palette image that differs from its pattern is logged as an error naming
    // both files, and the run ends there.
    void Run() override;
    void Update() override {}

    // A texture with its view, a sampler and a depth image, made and released again.
    static void TestTextureObjects(const boost::intrusive_ptr<LogicalDevice>& device);
    // Writes test_image.png, test_image_2.png and add_op.png into the result folder; returns the first.
    static boost::intrusive_ptr<Tools::IPixelArray> BuildTestImage();
    // One bar of squares whose red, green and blue each fall by 13 from square to square while above 13.
    static void PaintBar(Tools::IPixelArray& image, const BarParameters& bar, std::uint16_t top, Tools::Color color);
    // Red and blue of A with green and alpha of B, B laid over A with its top left at offset, over
    // their overlap; null when they do not overlap. A limit that is not 0 shortens a side.
    static boost::intrusive_ptr<Tools::IPixelArray> CombineChannels(const Tools::IPixelArray& a, const Tools::IPixelArray& b,
                                                                    Vyko::two_dimensional_coordinate<int> offset,
                                                                    Vyko::two_dimensional_coordinate<int> limits);

private:
    // Logs an error naming both files when the palette image differs from its pattern.
    static void CheckPaletteImage();

    boost::intrusive_ptr<LogicalDevice> m_device;
};
} // namespace Vulkan
