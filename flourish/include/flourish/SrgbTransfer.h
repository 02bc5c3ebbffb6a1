#pragma once
// The sRGB transfer function (IEC 61966-2-1) for one channel, nominally 0 to 1, in single
// precision. Colours are chosen in sRGB but lit and blended in linear light; every place that
// converts uses these two so that a stored colour reads back as it went in. Any thread.
#include <cmath>

namespace Sfx
{
inline float SrgbToLinear(float channel)
{
    return channel > 0.04045f ? std::pow((channel + 0.055f) / 1.055f, 2.4f) : channel / 12.92f;
}

inline float LinearToSrgb(float channel)
{
    return channel > 0.0031308f ? 1.055f * std::pow(channel, 1.0f / 2.4f) - 0.055f : 12.92f * channel;
}
} // namespace Sfx
