#include "NearestColorIndex.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Tools
{
namespace
{
int ManhattanDistance(const Common::Rgb& a, const Common::Rgb& b)
{
    return std::abs(a.m_r - b.m_r) + std::abs(a.m_g - b.m_g) + std::abs(a.m_b - b.m_b);
}

// Squared distances order colours exactly as their single-precision square roots do: below
// 3 × 255², neighbouring integers never share a rounded root.
int SquaredDistance(const Common::Rgb& a, const Common::Rgb& b)
{
    const int red = a.m_r - b.m_r;
    const int green = a.m_g - b.m_g;
    const int blue = a.m_b - b.m_b;
    return red * red + green * green + blue * blue;
}

struct Pick
{
    const Common::Rgb* color = nullptr;
    int sum = std::numeric_limits<int>::max();
};

Pick PickInNode(const std::vector<Common::Rgb>& colors, const Common::Rgb& query)
{
    Pick pick;
    for (const auto& candidate : colors)
    {
        const int sum = ManhattanDistance(candidate, query);
        if (sum < pick.sum)
        {
            pick = {&candidate, sum};
            if (sum == 0)
            {
                break;
            }
        }
    }
    return pick;
}
} // namespace

NearestColorIndex::NearestColorIndex(const std::vector<Common::Rgb>& colors)
{
    for (const auto& color : colors)
    {
        m_red[color.m_r].push_back(color);
        m_green[color.m_g].push_back(color);
        m_blue[color.m_b].push_back(color);
    }
}

float NearestColorIndex::CandidateRadius(const Common::Rgb& color) const
{
    float radius = std::numeric_limits<float>::max();
    const auto candidateOf = [&color](const ChannelMap& map, std::uint8_t value) {
        const auto upper = map.lower_bound(value);
        Pick pick;
        if (upper != map.end())
        {
            pick = PickInNode(upper->second, color);
        }
        if (upper != map.begin())
        {
            const Pick lower = PickInNode(std::prev(upper)->second, color);
            if (lower.sum < pick.sum)
            {
                pick = lower;
            }
        }
        return pick.color;
    };
    for (const auto* candidate : {candidateOf(m_red, color.m_r), candidateOf(m_green, color.m_g), candidateOf(m_blue, color.m_b)})
    {
        if (candidate)
        {
            radius = std::min(radius, std::sqrt(static_cast<float>(SquaredDistance(*candidate, color))));
        }
    }
    return radius;
}

template <class Visit>
void NearestColorIndex::VisitBand(const Common::Rgb& color, const Visit& visit) const
{
    if (m_red.empty())
    {
        return;
    }
    const int reach = static_cast<int>(std::floor(CandidateRadius(color)));
    const int low = std::max(0, color.m_r - reach);
    const int high = std::min(255, color.m_r + reach);
    for (auto node = m_red.lower_bound(static_cast<std::uint8_t>(low)); node != m_red.end() && node->first <= high; ++node)
    {
        for (const auto& candidate : node->second)
        {
            visit(candidate, SquaredDistance(candidate, color));
        }
    }
}

std::vector<Common::Rgb> NearestColorIndex::FindNearest(const Common::Rgb& color) const
{
    std::vector<Common::Rgb> nearest;
    int best = std::numeric_limits<int>::max();
    VisitBand(color, [&](const Common::Rgb& candidate, int distance) {
        if (distance < best)
        {
            best = distance;
            nearest.assign(1, candidate);
        }
        else if (distance == best)
        {
            nearest.push_back(candidate);
        }
    });
    return nearest;
}

const Common::Rgb* NearestColorIndex::FindFirstNearest(const Common::Rgb& color) const
{
    const Common::Rgb* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    VisitBand(color, [&](const Common::Rgb& candidate, int distance) {
        if (distance < best)
        {
            best = distance;
            nearest = &candidate;
        }
    });
    return nearest;
}
} // namespace Tools
