#pragma once
// The buildings of an industry and the tree, assembled from named parts. Each call builds anew;
// the caller owns the composite it gets.
#include <placeholders/PlaceholderFactory.h>

#include <array>

namespace Placeholders
{
// Named "input_warehouse": four sawtooth bays.
Mesh BuildInputWarehouse(const Common::Rgb& color);
// Named "output_warehouse": five gabled bays.
Mesh BuildOutputWarehouse(const Common::Rgb& color);
// Named "processor": a hall with an off-centre ridge and three chimneys.
Mesh BuildProcessor(const Common::Rgb& color);
// A fir, unnamed, as are its parts.
Mesh BuildTree();

// One tier of the fir, top tier first.
struct TreeTier
{
    float m_y;
    float m_width;
    float m_coneLength;
    int m_segments;
};

extern const std::array<TreeTier, 9> TreeTiers;
} // namespace Placeholders
