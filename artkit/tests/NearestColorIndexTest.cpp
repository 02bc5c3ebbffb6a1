#include <artkit/NearestColorIndex.h>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <random>

namespace Common
{
std::ostream& operator<<(std::ostream& stream, const Rgb& color)
{
    return stream << "{" << int{color.m_r} << "," << int{color.m_g} << "," << int{color.m_b} << "}";
}
} // namespace Common

namespace Tools
{
namespace
{
// Every colour at the smallest distance, by ascending red and then input order: the answer the
// index must give without measuring every colour.
std::vector<Common::Rgb> MeasureAll(const std::vector<Common::Rgb>& colors, const Common::Rgb& query)
{
    std::vector<const Common::Rgb*> ordered;
    for (const auto& color : colors)
    {
        ordered.push_back(&color);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->m_r < b->m_r; });
    std::vector<Common::Rgb> nearest;
    int best = std::numeric_limits<int>::max();
    for (const auto* color : ordered)
    {
        const int distance = (color->m_r - query.m_r) * (color->m_r - query.m_r) +
                             (color->m_g - query.m_g) * (color->m_g - query.m_g) +
                             (color->m_b - query.m_b) * (color->m_b - query.m_b);
        if (distance < best)
        {
            best = distance;
            nearest.clear();
        }
        if (distance == best)
        {
            nearest.push_back(*color);
        }
    }
    return nearest;
}

TEST(NearestColorIndex, AgreesWithMeasuringEveryColour)
{
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto randomColor = [&] {
        return Common::Rgb{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                           static_cast<std::uint8_t>(byte(random))};
    };
    for (const int size : {1, 7, 60, 250})
    {
        std::vector<Common::Rgb> colors;
        for (int index = 0; index < size; ++index)
        {
            colors.push_back(randomColor());
        }
        // Duplicates and colours that share channels make ties.
        colors.push_back(colors.front());
        colors.push_back({colors.front().m_r, 0, 0});
        const NearestColorIndex index(colors);
        for (int query = 0; query < 2000; ++query)
        {
            const Common::Rgb color = randomColor();
            const auto expected = MeasureAll(colors, color);
            ASSERT_EQ(index.FindNearest(color), expected) << "query " << color << " among " << colors.size();
            ASSERT_EQ(*index.FindFirstNearest(color), expected.front());
        }
    }
}

TEST(NearestColorIndex, TiesGoToLowerRedThenInputOrder)
{
    const NearestColorIndex index({{30, 0, 0}, {10, 5, 0}, {10, 0, 5}, {10, 0, 0}});
    EXPECT_EQ(index.FindNearest({20, 0, 0}), (std::vector<Common::Rgb>{{10, 0, 0}, {30, 0, 0}}));
    EXPECT_EQ(index.FindNearest({10, 0, 0}), (std::vector<Common::Rgb>{{10, 0, 0}}));
    EXPECT_EQ(index.FindNearest({10, 3, 3}), (std::vector<Common::Rgb>{{10, 5, 0}, {10, 0, 5}}));
}

TEST(NearestColorIndex, FindsColoursAtTheEdgeOfTheRedBand)
{
    // The green map's candidate lies 5 away, so the band reaches exactly red 105.
    EXPECT_EQ(NearestColorIndex({{100, 7, 0}, {105, 0, 0}}).FindNearest({100, 0, 0}),
              (std::vector<Common::Rgb>{{105, 0, 0}}));
    EXPECT_EQ(NearestColorIndex({{240, 0, 0}, {255, 0, 0}}).FindNearest({250, 0, 0}),
              (std::vector<Common::Rgb>{{255, 0, 0}}));
    EXPECT_EQ(NearestColorIndex({{0, 0, 9}, {255, 255, 255}}).FindNearest({255, 255, 250}),
              (std::vector<Common::Rgb>{{255, 255, 255}}));
}

TEST(NearestColorIndex, EmptyIndexFindsNothing)
{
    const NearestColorIndex index({});
    EXPECT_TRUE(index.FindNearest({1, 2, 3}).empty());
    EXPECT_EQ(index.FindFirstNearest({1, 2, 3}), nullptr);
}
} // namespace
} // namespace Tools
