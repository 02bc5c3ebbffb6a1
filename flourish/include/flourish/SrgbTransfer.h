#pragma once
// The sRGB transfer function (IEC 61966-2-1), in the caller's precision (single for the renderer's
// colours, double for the content tools). Colours are chosen in sRGB but lit and blended in linear
// light; every place that converts uses these so that a stored colour reads back as it went in.
// Any thread.
#include <common/Coordinates.h>
#include <common/Rgb.h>

#include <cmath>

namespace Sfx
{
// One channel, nominally 0 to 1.
template <class Real>
Real SrgbToLinear(Real channel)
{
    return channel > Real(0.04045) ? std::pow((channel + Real(0.055)) / Real(1.055), Real(2.4)) : channel / Real(12.92);
}

template <class Real>
Real LinearToSrgb(Real channel)
{
    return channel > Real(0.0031308) ? Real(1.055) * std::pow(channel, Real(1) / Real(2.4)) - Real(0.055)
                                     : Real(12.92) * channel;
}

// A byte colour as the linear RGBA that vertices carry, opaque.
inline Vyko::four_dimensional_coordinate<float> SrgbToLinear(const Common::Rgb& color)
{
    return {SrgbToLinear(color.m_r / 255.0f), SrgbToLinear(color.m_g / 255.0f), SrgbToLinear(color.m_b / 255.0f), 1.0f};
}
} // namespace Sfx
