#pragma once
// The test card of the render tests (content/textures/texture.jpg): a 256 × 256 picture whose
// parts show at a glance whether a texture arrived whole, upright and unmirrored, in its colours,
// and how its mip levels filter. A power-of-two square, so its mip chain is complete.
#include <artkit/PixelArray.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Vulkan::TestCard
{
constexpr unsigned short side = 256;

// Written through the pixel data, so drawing needs no message totem.
boost::intrusive_ptr<Tools::IPixelArray> Draw();
// The card as the JPEG file the repository keeps.
std::vector<unsigned char> EncodeJpeg(const Tools::IPixelArray& card);
} // namespace Vulkan::TestCard
