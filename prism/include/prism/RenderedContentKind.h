#pragma once
// The content kinds under which renderables are filed, and the order in which they are drawn.
// Each kind is drawn with its own pipeline and vertex format. Plain values; any thread.
#include <cstdint>
#include <iterator>
#include <set>

namespace Vulkan
{
// Values outside 0 to 12 are accepted and treated like SkyBox.
enum class RenderedContentKind : std::uint32_t
{
    SkyBox = 0,
    Triangles = 1,
    TrianglesTranslucent = 2,
    TrianglesPaletted = 3,
    Lines = 4,
    Billboard = 5,
    Particle = 6,
    OverlayTriangles = 7,
    OverlayLines = 8,
    OverlayTexturedTriangles = 9,
    OverlayCursor = 10,
    OverlayText = 11,
    Null = 12,
};

// Lower ranks are drawn first: the sky box; the overlay shapes, outlines and images; world lines;
// opaque world triangles; billboards and particles; translucent triangles; overlay text; the
// cursor last. Anything outside 0 to 12 ranks with the sky box.
constexpr std::uint32_t DrawRank(RenderedContentKind kind)
{
    constexpr std::uint32_t Ranks[] = {0, 5, 198, 6, 4, 7, 8, 1, 2, 3, 200, 199, 99999};
    const auto value = static_cast<std::uint32_t>(kind);
    return value < std::size(Ranks) ? Ranks[value] : 0;
}

// Orders kinds by draw rank, never by value: every map or set keyed by content kind uses it, so
// walking one visits the kinds in draw order (and a value above 12 is the sky box).
struct DrawOrder
{
    constexpr bool operator()(RenderedContentKind left, RenderedContentKind right) const
    {
        return DrawRank(left) < DrawRank(right);
    }
};

using RenderedContentKinds = std::set<RenderedContentKind, DrawOrder>;
} // namespace Vulkan
