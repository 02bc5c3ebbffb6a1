#pragma once
// Checks on pixels read back from offline frames. Header code.
#include <artkit/IconInfo.h>
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

// Whether the picture shows the icon's file from the folder at its own size with its top-left at
// (left, top), every colour channel within 3: every texel whose neighbours in the file share its
// colour (the sampler may blend a texel with them), so an icon tinted or shifted fails. An icon
// too busy to compare fails as well.
inline testing::AssertionResult ShowsIcon(Tools::Content::STools& tools, const std::filesystem::path& iconFolder,
                                          const Tools::IPixelArray& picture, Tools::IconId id, int left, int top)
{
    const Tools::IconInfo info = tools.GetIconInfo(id);
    const auto file = tools.LoadPixelArray((iconFolder / info.m_file).string());
    if (!file || file->GetSize().m_x == 0)
    {
        return testing::AssertionFailure() << "no icon file " << info.m_file;
    }
    const auto sameColor = [](const Tools::Color& a, const Tools::Color& b, int tolerance) {
        return std::abs(a.m_x - b.m_x) <= tolerance && std::abs(a.m_y - b.m_y) <= tolerance && std::abs(a.m_z - b.m_z) <= tolerance;
    };
    const auto texelAt = [&file](int x, int y) { return file->GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y)); };
    const auto pictureSize = picture.GetSize();
    int compared = 0;
    for (int y = 1; y + 1 < info.m_height; ++y)
    {
        for (int x = 1; x + 1 < info.m_width; ++x)
        {
            const Tools::Color texel = texelAt(x, y);
            bool even = true;
            for (int dy = -1; dy <= 1 && even; ++dy)
            {
                for (int dx = -1; dx <= 1 && even; ++dx)
                {
                    even = sameColor(texelAt(x + dx, y + dy), texel, 2);
                }
            }
            if (!even)
            {
                continue;
            }
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= pictureSize.m_x || py >= pictureSize.m_y)
            {
                return testing::AssertionFailure() << info.m_file << " at (" << left << ", " << top << ") lies outside the picture";
            }
            const Tools::Color pixel = picture.GetPixel(static_cast<unsigned short>(px), static_cast<unsigned short>(py));
            if (!sameColor(pixel, texel, 3))
            {
                return testing::AssertionFailure() << "pixel (" << px << ", " << py << ") is (" << +pixel.m_x << ", " << +pixel.m_y
                                                   << ", " << +pixel.m_z << "), not within 3 of (" << +texel.m_x << ", "
                                                   << +texel.m_y << ", " << +texel.m_z << ") (texel (" << x << ", " << y
                                                   << ") of " << info.m_file << ")";
            }
            ++compared;
        }
    }
    if (compared < info.m_width * info.m_height / 8)
    {
        return testing::AssertionFailure() << "only " << compared << " even texels in " << info.m_file;
    }
    return testing::AssertionSuccess();
}
} // namespace Test
