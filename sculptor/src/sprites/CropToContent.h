#pragma once
// Cuts a rendered view down to the model: the smallest rectangle holding every pixel that is not
// the background. Main thread only (the new image comes from the asset tools).
#include <common/Rgb.h>

#include <boost/intrusive_ptr.hpp>

namespace Tools
{
class IPixelArray;
}

namespace Editor
{
// A pixel is background when its red, green and blue are the colour's and it is opaque; background
// pixels inside the rectangle keep their colour. A new image from the asset tools, or null when
// the image holds nothing but background (or no pixels at all).
boost::intrusive_ptr<Tools::IPixelArray> CropToContent(const Common::Rgb& background,
                                                       const boost::intrusive_ptr<Tools::IPixelArray>& image);
} // namespace Editor
