/*
 * Checks NearestColorIndex against a brute-force search over several palettes. Each palette is
 * built twice: once expecting a single search and once expecting NearestColorIndex::manySearches,
 * so both ways of searching are tested. FindNearest must return every colour at the smallest
 * distance, including copies. Ties are ordered by ascending red, then by input order, and
 * FindFirstNearest must return the first of them. Separate tests pin down the tie order, queries
 * whose nearest colour lies far from the query itself, and an empty index.
 */
#include <artkit/NearestColorIndex.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <set>

namespace Common
{
// Declared in Common so gtest and the "query" messages find it through argument-dependent lookup.
std::ostream& operator<<(std::ostream& stream, const Rgb& color)
{
    return stream << "{" << int{color.m_r} << "," << int{color.m_g} << "," << int{color.m_b} << "}";
}
} // namespace Common

namespace Tools
{
namespace
{
// The colours in search order: ascending red, then input order.
std::vector<Common::Rgb> SearchOrder(std::vector<Common::Rgb> colors)
{
    // stable_sort keeps input order among colours with equal red, which is the order ties must
    // come out in.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.m_r < b.m_r; });
    return colors;
}

// Every colour at the smallest distance, in search order: the answer the index must give without
// measuring every colour.
std::vector<Common::Rgb> MeasureAll(const std::vector<Common::Rgb>& searchOrder, const Common::Rgb& query)
{
    std::vector<Common::Rgb> nearest;
    // Squared distance. The largest value, 3 × 255², is 195075, which fits in an int.
    int best = std::numeric_limits<int>::max();
    for (const auto& color : searchOrder)
    {
        const int distance = (color.m_r - query.m_r) * (color.m_r - query.m_r) +
                             (color.m_g - query.m_g) * (color.m_g - query.m_g) +
                             (color.m_b - query.m_b) * (color.m_b - query.m_b);
        // A strictly closer colour drops the earlier ties. The equality test after it then appends
        // this colour too, so copies at the best distance are all kept.
        if (distance < best)
        {
            best = distance;
            nearest.clear();
        }
        if (distance == best)
        {
            nearest.push_back(color);
        }
    }
    return nearest;
}

Common::Rgb Byte3(int r, int g, int b)
{
    // Truncates to a byte; every caller passes values in 0..255.
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

struct PaletteCase
{
    const char* name;
    const char* shortName;
    std::function<std::vector<Common::Rgb>()> colors;
    // Brute force over a large palette is slow; fewer queries still reach every part of the cube.
    int queries;

    friend void PrintTo(const PaletteCase& palette, std::ostream* stream) { *stream << palette.name; }
};

std::vector<Common::Rgb> RandomColors(int count, std::uint32_t seed)
{
    // A fixed seed makes the palettes and queries identical on every run.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Common::Rgb> colors;
    for (int index = 0; index < count; ++index)
    {
        colors.push_back(Byte3(byte(random), byte(random), byte(random)));
    }
    return colors;
}

// The largest palette an image holds: 254 ramps of 256 colours.
constexpr int fullPalette = 254 * 256;

// Few: a duplicate {9,9,9}. Random: a copy of the first colour, a colour sharing only its red, and
// a copy of colours[7] inserted at index 40. OneColour: every query ties with all 65024 copies.
// Greys: heavy repeats. Cluster: a dense block of colours.
const PaletteCase paletteCases[] = {
    {"a few colours", "Few", [] { return std::vector<Common::Rgb>{{9, 9, 9}, {200, 10, 10}, {9, 9, 9}, {9, 0, 30}}; }, 3000},
    {"random colours with repeats and shared channels", "Random",
     [] {
         auto colors = RandomColors(250, 12345);
         colors.push_back(colors.front());
         colors.push_back({colors.front().m_r, 0, 0});
         colors.insert(colors.begin() + 40, colors[7]);
         return colors;
     },
     3000},
    {"one colour filling a whole palette", "OneColour", [] { return std::vector<Common::Rgb>(fullPalette, {90, 140, 60}); },
     20},
    {"32 greys repeated to fill a palette", "Greys",
     [] {
         std::vector<Common::Rgb> colors;
         for (int index = 0; index < fullPalette; ++index)
         {
             // 32 levels, 3, 11, …, 251, each repeated 2032 times. For example, index 33 gives 1 ×
             // 8 + 3 = 11.
             const int grey = index % 32 * 8 + 3;
             colors.push_back(Byte3(grey, grey, grey));
         }
         return colors;
     },
     300},
    // Seen from far away a cluster offers many colours at nearly one distance.
    {"a dense cluster of distinct colours among scattered ones", "Cluster",
     [] {
         std::vector<Common::Rgb> colors;
         for (int index = 0; index < 40 * 40 * 40; ++index)
         {
             // A 40 × 40 × 40 cube of distinct colours. For example, index 1641 gives red 101,
             // green 60 + 41 % 40 = 61, blue 31.
             colors.push_back(Byte3(100 + index / 1600, 60 + index / 40 % 40, 30 + index % 40));
         }
         const auto scattered = RandomColors(200, 99);
         colors.insert(colors.end(), scattered.begin(), scattered.end());
         return colors;
     },
     300},
};

// Whether the index measures every colour or walks its cells depends on how many searches follow.
struct SearchCase
{
    PaletteCase palette;
    std::uint64_t expectedSearches;

    friend void PrintTo(const SearchCase& search, std::ostream* stream)
    {
        *stream << search.palette.name << ", expecting " << search.expectedSearches << " searches";
    }
};

class NearestColorSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(NearestColorSearch, AgreesWithMeasuringEveryColour)
{
    const auto& [palette, expectedSearches] = GetParam();
    const auto colors = palette.colors();
    const auto searchOrder = SearchOrder(colors);
    const NearestColorIndex index(colors, expectedSearches);
    // Random queries, and the palette's own colours with their neighbours, where ties are common.
    std::set<std::uint32_t> queries;
    // Queries are packed into a set so each one is measured only once.
    const auto add = [&queries](const Common::Rgb& color) { queries.insert(color.m_r << 16 | color.m_g << 8 | color.m_b); };
    for (const Common::Rgb& color : RandomColors(palette.queries, 777))
    {
        add(color);
    }
    // Up to 64 palette colours, spread evenly. Each exact colour ties with all of its copies, and
    // its neighbour (green's low bit flipped, blue mirrored) lands near it.
    const std::size_t samples = std::min<std::size_t>(colors.size(), 64);
    for (std::size_t place = 0; place < samples; ++place)
    {
        // For the full palettes, this picks every 1016th colour.
        const Common::Rgb color = colors[place * colors.size() / samples];
        add(color);
        add(Byte3(color.m_r, color.m_g ^ 1, 255 - color.m_b));
    }
    for (const std::uint32_t packed : queries)
    {
        const Common::Rgb query = Byte3(packed >> 16, packed >> 8 & 0xff, packed & 0xff);
        const auto expected = MeasureAll(searchOrder, query);
        // The whole tie list must match, in order, not just the nearest distance.
        ASSERT_EQ(index.FindNearest(query), expected) << "query " << query;
        ASSERT_EQ(*index.FindFirstNearest(query), expected.front()) << "query " << query;
    }
}

std::vector<SearchCase> SearchCases()
{
    std::vector<SearchCase> cases;
    for (const auto& palette : paletteCases)
    {
        // One search and manySearches for every palette, so both strategies are checked on the
        // same data.
        cases.push_back({palette, 1});
        cases.push_back({palette, NearestColorIndex::manySearches});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(NearestColorIndex, NearestColorSearch, ::testing::ValuesIn(SearchCases()),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                             // For example, "FewOneSearch" or "GreysManySearches".
                             return std::string(info.param.palette.shortName) +
                                    (info.param.expectedSearches == 1 ? "OneSearch" : "ManySearches");
                         });

TEST(NearestColorIndex, TiesGoToLowerRedThenInputOrderWithEveryCopy)
{
    // Query {20,0,0}: both {30,0,0} and {10,0,0} are at 100, and each {10,5,0} or {10,0,5} is at
    // 125. In search order the reds of 10 come first, giving {10,0,0} followed by the two {30,0,0}
    // copies. Query {10,3,3}: 13 for {10,5,0} (twice) and {10,0,5}, but 18 for {10,0,0}.
    const std::vector<Common::Rgb> colors{{30, 0, 0}, {10, 5, 0}, {10, 0, 5}, {10, 0, 0}, {10, 5, 0}, {30, 0, 0}};
    for (const std::uint64_t searches : {std::uint64_t{1}, NearestColorIndex::manySearches})
    {
        const NearestColorIndex index(colors, searches);
        EXPECT_EQ(index.FindNearest({20, 0, 0}), (std::vector<Common::Rgb>{{10, 0, 0}, {30, 0, 0}, {30, 0, 0}}));
        EXPECT_EQ(index.FindNearest({10, 0, 0}), (std::vector<Common::Rgb>{{10, 0, 0}}));
        EXPECT_EQ(index.FindNearest({10, 3, 3}), (std::vector<Common::Rgb>{{10, 5, 0}, {10, 0, 5}, {10, 5, 0}}));
        EXPECT_EQ(*index.FindFirstNearest({10, 3, 3}), (Common::Rgb{10, 5, 0}));
    }
}

// The nearest colour may lie in another cell than the query, right at the edge of the cube, or
// farther away than a colour that shares one of the query's channels.
TEST(NearestColorIndex, FindsColoursBeyondTheQueriesCellAndAtTheCubesEdge)
{
    // First case: {100,7,0} shares the query's red but is at 49, against 25 for {105,0,0}. The
    // second and third cases sit at the top edge of the cube. Last case: {16,255,16} shares two
    // channels yet is far, while {15,15,15} is at 3.
    const struct
    {
        std::vector<Common::Rgb> colors;
        Common::Rgb query;
        Common::Rgb nearest;
    } cases[] = {
        {{{100, 7, 0}, {105, 0, 0}}, {100, 0, 0}, {105, 0, 0}},
        {{{240, 0, 0}, {255, 0, 0}}, {250, 0, 0}, {255, 0, 0}},
        {{{0, 0, 9}, {255, 255, 255}}, {255, 255, 250}, {255, 255, 255}},
        {{{15, 15, 15}, {40, 40, 40}, {16, 255, 16}}, {16, 16, 16}, {15, 15, 15}},
    };
    for (const auto& search : cases)
    {
        auto colors = search.colors;
        // Enough colours far away that the index is built with its cells rather than measuring all.
        for (int index = 0; index < 20; ++index)
        {
            // The filler has blue 255, and its red of 200 or more is far from every query's
            // nearest colour, so it never wins.
            colors.push_back(Byte3(200 + index, 0, 255));
        }
        EXPECT_EQ(NearestColorIndex(colors).FindNearest(search.query), std::vector<Common::Rgb>{search.nearest})
            << "query " << search.query;
    }
}

TEST(NearestColorIndex, EmptyIndexFindsNothing)
{
    // Expects nothing found whether zero or many searches are announced.
    for (const std::uint64_t searches : {std::uint64_t{0}, NearestColorIndex::manySearches})
    {
        const NearestColorIndex index({}, searches);
        EXPECT_TRUE(index.FindNearest({1, 2, 3}).empty());
        EXPECT_EQ(index.FindFirstNearest({1, 2, 3}), nullptr);
    }
}
} // namespace
} // namespace Tools
