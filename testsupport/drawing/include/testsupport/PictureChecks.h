#pragma once
// Checks on pixels read back from offline frames. Header code.
#include <artkit/IconInfo.h>
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <common/ContentPaths.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Test
{
// Every channel, alpha included, within the tolerance; the message shows both colours.
inline testing::AssertionResult NearColor(const Tools::Color& actual, const Tools::Color& expected, int tolerance)
{
    const int differences[] = {actual.m_x - expected.m_x, actual.m_y - expected.m_y, actual.m_z - expected.m_z,
                               actual.m_w - expected.m_w};
    for (const int difference : differences)
    {
        if (std::abs(difference) > tolerance)
        {
            return testing::AssertionFailure() << "(" << +actual.m_x << ", " << +actual.m_y << ", " << +actual.m_z << ", "
                                               << +actual.m_w << ") is not within " << tolerance << " of (" << +expected.m_x
                                               << ", " << +expected.m_y << ", " << +expected.m_z << ", " << +expected.m_w << ")";
        }
    }
    return testing::AssertionSuccess();
}

// Pixels bright enough to be text (each of red, green and blue above 200) inside the rectangle.
inline int TextPixels(const Tools::IPixelArray& picture, int left, int top, int width, int height)
{
    int bright = 0;
    for (int y = top; y < top + height; ++y)
    {
        for (int x = left; x < left + width; ++x)
        {
            const Tools::Color pixel = picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
            bright += pixel.m_x > 200 && pixel.m_y > 200 && pixel.m_z > 200 ? 1 : 0;
        }
    }
    return bright;
}

// Whether the image is drawn with its top-left corner at (x, y) of the picture, unscaled and
// untinted: each inner texel's pixel lies, in red, green and blue, within 3 of the range its 3 × 3
// neighbourhood in the image spans, since the sampler may blend a texel with its neighbours. A
// texel amid its own colour must so be matched closely; one in a gradient within its neighbours.
inline testing::AssertionResult ShowsImage(const Tools::IPixelArray& picture, const Tools::IPixelArray& image, int x, int y)
{
    const auto size = image.GetSize();
    if (size.m_x < 3 || size.m_y < 3)
    {
        return testing::AssertionFailure() << "an image of " << size.m_x << " × " << size.m_y << " texels has no inner texel";
    }
    const auto texel = [&image](int u, int v) {
        const Tools::Color color = image.GetPixel(static_cast<unsigned short>(u), static_cast<unsigned short>(v));
        return std::array<int, 3>{color.m_x, color.m_y, color.m_z};
    };
    for (int v = 1; v + 1 < size.m_y; ++v)
    {
        for (int u = 1; u + 1 < size.m_x; ++u)
        {
            std::array<int, 3> low = texel(u, v);
            std::array<int, 3> high = low;
            for (int dv = -1; dv <= 1; ++dv)
            {
                for (int du = -1; du <= 1; ++du)
                {
                    const auto neighbour = texel(u + du, v + dv);
                    for (std::size_t channel = 0; channel < 3; ++channel)
                    {
                        low[channel] = std::min(low[channel], neighbour[channel]);
                        high[channel] = std::max(high[channel], neighbour[channel]);
                    }
                }
            }
            const Tools::Color pixel = picture.GetPixel(static_cast<unsigned short>(x + u), static_cast<unsigned short>(y + v));
            const std::array<int, 3> shown{pixel.m_x, pixel.m_y, pixel.m_z};
            for (std::size_t channel = 0; channel < 3; ++channel)
            {
                if (shown[channel] < low[channel] - 3 || shown[channel] > high[channel] + 3)
                {
                    const auto own = texel(u, v);
                    return testing::AssertionFailure()
                           << "pixel (" << x + u << ", " << y + v << ") is (" << shown[0] << ", " << shown[1] << ", "
                           << shown[2] << "), beyond its texel (" << u << ", " << v << "), (" << own[0] << ", " << own[1]
                           << ", " << own[2] << "), and its neighbours";
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

// Whether the image is drawn texel for pixel with its top-left corner at (x, y) of the picture:
// each inner texel's pixel within the tolerance of the texel in red, green and blue, as only a
// texture sampled at its texels' centres gives it. The outer ring is left out, since a button draws
// its outline over its icon's edge.
inline testing::AssertionResult ShowsImageTexelForPixel(const Tools::IPixelArray& picture, const Tools::IPixelArray& image,
                                                        int x, int y, int tolerance = 2)
{
    const auto size = image.GetSize();
    if (size.m_x < 3 || size.m_y < 3)
    {
        return testing::AssertionFailure() << "an image of " << size.m_x << " × " << size.m_y << " texels has no inner texel";
    }
    for (int v = 1; v + 1 < size.m_y; ++v)
    {
        for (int u = 1; u + 1 < size.m_x; ++u)
        {
            const Tools::Color texel = image.GetPixel(static_cast<unsigned short>(u), static_cast<unsigned short>(v));
            const Tools::Color pixel = picture.GetPixel(static_cast<unsigned short>(x + u), static_cast<unsigned short>(y + v));
            if (std::abs(pixel.m_x - texel.m_x) > tolerance || std::abs(pixel.m_y - texel.m_y) > tolerance ||
                std::abs(pixel.m_z - texel.m_z) > tolerance)
            {
                return testing::AssertionFailure()
                       << "pixel (" << x + u << ", " << y + v << ") is (" << +pixel.m_x << ", " << +pixel.m_y << ", "
                       << +pixel.m_z << "), its texel (" << u << ", " << v << ") (" << +texel.m_x << ", " << +texel.m_y
                       << ", " << +texel.m_z << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}

// How closely an icon's pixels must follow its file: within its texels' neighbourhoods
// (ShowsImage) or texel for pixel (ShowsImageTexelForPixel).
enum class IconMatch
{
    Neighbourhood,
    TexelForPixel,
};

// Whether the picture shows the icon's file from the installation's content/ui_icons at its own
// size, untinted, with its top-left corner at (x, y).
inline testing::AssertionResult ShowsIcon(const Tools::IPixelArray& picture, Tools::Content::STools& tools,
                                          const std::filesystem::path& installation, Tools::IconId id, int x, int y,
                                          IconMatch match = IconMatch::Neighbourhood)
{
    const Tools::IconInfo info = tools.GetIconInfo(id);
    const auto file = tools.LoadPixelArray((installation / Common::Paths::ContentFolder / "ui_icons" / info.m_file).string());
    if (!file || file->GetSize().m_x == 0)
    {
        return testing::AssertionFailure() << "no icon file " << info.m_file;
    }
    return (match == IconMatch::TexelForPixel ? ShowsImageTexelForPixel(picture, *file, x, y)
                                              : ShowsImage(picture, *file, x, y))
           << " (" << info.m_file << ")";
}
} // namespace Test
