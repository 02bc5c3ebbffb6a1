/*
 * Converts sRGB byte colours to OKLab and back, and measures OKLab distance. The forward path
 * linearises each channel, maps it through a matrix to cone-like responses, takes cube roots and
 * applies a second matrix; FromOkLab runs those steps in reverse.
 */
#include "OkLab.h"

#include <flourish/SrgbTransfer.h>

#include <algorithm>
#include <cmath>

namespace Tools
{
OkLab ToOkLab(const Color& color)
{
    const double r = Sfx::SrgbToLinear(color.m_x / 255.0);
    const double g = Sfx::SrgbToLinear(color.m_y / 255.0);
    const double b = Sfx::SrgbToLinear(color.m_z / 255.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Color FromOkLab(const OkLab& lab)
{
    // Cubing undoes the cube roots taken in ToOkLab.
    const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3.0);
    const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3.0);
    const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3.0);
    const double linear[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                              -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                              -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    unsigned char channels[3];
    for (int index = 0; index < 3; ++index)
    {
        // Linear values outside 0..1 mean the colour lies outside sRGB; each channel is clamped
        // after the transfer curve and then rounded to a byte.
        channels[index] = static_cast<unsigned char>(std::lround(std::clamp(Sfx::LinearToSrgb(linear[index]), 0.0, 1.0) * 255.0));
    }
    return {channels[0], channels[1], channels[2], 255};
}

double OkLabDistance(const OkLab& first, const OkLab& second)
{
    // Plain Euclidean distance over l, a and b.
    return std::sqrt((first.l - second.l) * (first.l - second.l) + (first.a - second.a) * (first.a - second.a) +
                     (first.b - second.b) * (first.b - second.b));
}
} // namespace Tools
