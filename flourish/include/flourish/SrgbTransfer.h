#pragma once
// The sRGB transfer function (IEC 61966-2-1), in single precision. Colours are chosen in sRGB but
// lit and blended in linear light; every place that converts uses these so that a stored colour
// reads back as it went in. Any thread.
#include <common/Coordinates.h>
#include <common/Rgb.h>

#include <cmath>

namespace Sfx
{
// One channel, nominally 0 to 1.
inline float SrgbToLinear(float channel)
{
    return channel > 0.04045f ? std::pow((channel + 0.055f) / 1.055f, 2.4f) : channel / 12.92f;
}

inline float LinearToSrgb(float channel)
{
    return channel > 0.0031308f ? 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f : 12.92f * channel;
}

// A byte colour as the linear RGBA that vertices carry, opaque.
inline Vyko::four_dimensional_coordinate<float> SrgbToLinear(const Common::Rgb& color)
{
    return {SrgbToLinear(color.m_r / 255.0f), SrgbToLinear(color.m_g / 255.0f), SrgbToLinear(color.m_b / 255.0f), 1.0f};
}
} // namespace Sfx
