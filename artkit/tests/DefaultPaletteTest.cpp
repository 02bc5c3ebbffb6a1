/*
 * Checks the palette image shipped with the sources against the table it is generated from,
 * against the shape a palette must have, and against a minimum perceived difference between any
 * two colours. The image is read straight from the source folder, so a stale committed image fails
 * until regenerated. The OKLab conversion behind that difference is checked separately against
 * reference values.
 */
#include "ArtkitTesting.h"
#include "OkLab.h"
#include "OldtimerPalette.h"
#include "PaletteImpl.h"

#include <common/ContentPaths.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace Tools
{
namespace
{
using DefaultPalette = ::Test::WithTotem;

// Packs RGBA into one word so colours can go in a set; alpha is widened first because 255 shifted
// left by 24 does not fit in int. For {1, 2, 3, 255} the word is 0xFF030201.
std::uint32_t Word(const Color& color)
{
    return color.m_x | color.m_y << 8 | color.m_z << 16 | std::uint32_t{color.m_w} << 24;
}

boost::intrusive_ptr<IPalette> ShippedPalette()
{
    boost::intrusive_ptr<IPalette> palette(new PaletteImpl());
    ReadPaletteImage(*palette, Vyko::SharedPath::NewWrapped(::Test::SourceFolder() / Common::Paths::PalettesFolder /
                                                            "oldtimer_palette.png"));
    return palette;
}

TEST_F(DefaultPalette, ShippedImageHoldsTheRampsOfItsTable)
{
    const auto palette = ShippedPalette();
    const auto ramps = Oldtimer::Ramps();
    ASSERT_EQ(palette->GetRampCount(), ramps.size()) << "regenerate with: cmake --build build --target default_palette";
    EXPECT_EQ(palette->GetTerminatorColor(), Oldtimer::terminatorColor);
    for (unsigned char ramp = 0; ramp < palette->GetRampCount(); ++ramp)
    {
        const auto& shipped = palette->GetRamp(ramp);
        ASSERT_EQ(shipped.size(), ramps[ramp].m_colors.size()) << "ramp " << int{ramp};
        for (std::size_t shade = 0; shade < shipped.size(); ++shade)
        {
            EXPECT_TRUE(::Test::WithinOneLevel(shipped[shade], ramps[ramp].m_colors[shade]))
                << "ramp " << int{ramp} << " shade " << shade << ": " << shipped[shade] << " is now "
                << ramps[ramp].m_colors[shade] << "; regenerate with: cmake --build build --target default_palette";
        }
    }
}

TEST_F(DefaultPalette, RampsFillRowsOfHueButtonsWithDistinctRisingShades)
{
    const auto palette = ShippedPalette();
    const unsigned count = palette->GetRampCount();
    // Only 12, 18 or 24 ramps are accepted.
    EXPECT_TRUE(count == 12 || count == 18 || count == 24) << count;
    // The set starts with the terminator colour, so no shade may equal it, and a colour seen twice
    // anywhere fails at its second appearance.
    std::set<std::uint32_t> seen{Word(palette->GetTerminatorColor())};
    for (unsigned char ramp = 0; ramp < count; ++ramp)
    {
        const auto& colors = palette->GetRamp(ramp);
        EXPECT_GE(colors.size(), 6u) << "ramp " << int{ramp};
        EXPECT_LE(colors.size(), 12u) << "ramp " << int{ramp};
        for (std::size_t index = 0; index < colors.size(); ++index)
        {
            EXPECT_EQ(colors[index].m_w, 255);
            // insert reports false when the word is already present, which is what marks a repeat.
            EXPECT_TRUE(seen.insert(Word(colors[index])).second) << "ramp " << int{ramp} << " repeats " << colors[index];
            if (index > 0)
            {
                // Brightness here is the plain sum of red, green and blue and must strictly rise
                // along a ramp: after a shade summing to 60, the next must sum to at least 61.
                const int before = colors[index - 1].m_x + colors[index - 1].m_y + colors[index - 1].m_z;
                const int now = colors[index].m_x + colors[index].m_y + colors[index].m_z;
                EXPECT_LT(before, now) << "ramp " << int{ramp} << " shade " << index;
            }
        }
    }
}

TEST_F(DefaultPalette, EveryTwoColoursAreAVisibleStepApart)
{
    const auto palette = ShippedPalette();
    // Each colour is converted to OKLab once, then every unordered pair is compared: n(n−1)/2
    // distances for n colours.
    std::vector<std::pair<Color, OkLab>> colors;
    for (const Color& color : palette->GetColors())
    {
        colors.emplace_back(color, ToOkLab(color));
    }
    for (std::size_t first = 0; first < colors.size(); ++first)
    {
        for (std::size_t second = first + 1; second < colors.size(); ++second)
        {
            EXPECT_GE(OkLabDistance(colors[first].second, colors[second].second), Oldtimer::minimumDistance)
                << colors[first].first << " and " << colors[second].first;
        }
    }
}

// Reference values of the OKLab space for white, black and the sRGB primaries.
TEST(OkLabColours, MatchTheSpacesReferenceValues)
{
    const struct
    {
        Color color;
        OkLab lab;
    } cases[] = {
        {{255, 255, 255, 255}, {1.0, 0.0, 0.0}},
        {{0, 0, 0, 255}, {0.0, 0.0, 0.0}},
        {{255, 0, 0, 255}, {0.62796, 0.22486, 0.12585}},
        {{0, 255, 0, 255}, {0.86644, -0.23389, 0.17950}},
        {{0, 0, 255, 255}, {0.45201, -0.03246, -0.31153}},
    };
    for (const auto& reference : cases)
    {
        const OkLab lab = ToOkLab(reference.color);
        EXPECT_NEAR(lab.l, reference.lab.l, 1e-4) << reference.color;
        EXPECT_NEAR(lab.a, reference.lab.a, 1e-4) << reference.color;
        EXPECT_NEAR(lab.b, reference.lab.b, 1e-4) << reference.color;
        // Converting back must give exactly the original bytes, so rounding in the round trip is
        // checked too.
        EXPECT_EQ(FromOkLab(lab), reference.color);
    }
}
} // namespace
} // namespace Tools
