#pragma once
// The OKLab colour space, whose distances follow how different two colours look: the default
// palette spreads its shades evenly in it and keeps every two of its colours a visible step apart.
#include <artkit/PixelArray.h>

namespace Tools
{
struct OkLab
{
    double l;
    double a;
    double b;
};

OkLab ToOkLab(const Color& color);
// The nearest sRGB byte colour, opaque; colours outside the sRGB gamut are clipped per channel.
Color FromOkLab(const OkLab& lab);
double OkLabDistance(const OkLab& first, const OkLab& second);
} // namespace Tools
