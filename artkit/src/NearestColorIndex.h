#pragma once
// Finds the palette colours nearest to a colour without measuring them all: the per-channel maps
// give a close candidate quickly, and only colours whose red lies within that candidate's
// distance are measured. Read-only after construction, so any number of threads may search.
#include <common/Rgb.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Tools
{
class NearestColorIndex
{
public:
    explicit NearestColorIndex(const std::vector<Common::Rgb>& colors);

    // Every colour at the smallest distance, by ascending red, then in input order. Empty only
    // for an empty index.
    std::vector<Common::Rgb> FindNearest(const Common::Rgb& color) const;
    // The first colour FindNearest would list, without building the list; null for an empty index.
    const Common::Rgb* FindFirstNearest(const Common::Rgb& color) const;

private:
    using ChannelMap = std::map<std::uint8_t, std::vector<Common::Rgb>>;

    // Calls visit(colour, squared distance) for every colour that can be nearest, in search order.
    template <class Visit>
    void VisitBand(const Common::Rgb& color, const Visit& visit) const;
    float CandidateRadius(const Common::Rgb& color) const;

    ChannelMap m_red;
    ChannelMap m_green;
    ChannelMap m_blue;
};
} // namespace Tools
