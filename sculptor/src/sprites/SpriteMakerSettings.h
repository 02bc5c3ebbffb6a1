#pragma once
// What the sprite maker's dialog hands to the sprite run: how many views, from which elevation, at
// what magnification, and for three reference views the sprite sizes and the model's scale. Plain
// value; any thread.
#include <common/Coordinates.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Editor
{
// The reference views are the sprite camera's root yaws of 45 (quarter), 0 (side) and 90 degrees
// (vertical). Their extents are the horizontal ("width") and vertical ("height") spans, in view
// units, of the model box's three edges from its origin corner as that view shows them; these
// name each view's extents in the order its settings keep them.
namespace QuarterExtent
{
enum : std::size_t
{
    XWidth,
    XHeight,
    ZWidth,
    ZHeight,
    YHeight,
    Count
};
}

// The side and vertical extents are exactly what their X, Y and Z size fields show.
namespace SideExtent
{
enum : std::size_t
{
    XWidth,
    YHeight,
    ZHeight,
    Count
};
}

namespace VerticalExtent
{
enum : std::size_t
{
    XHeight,
    YHeight,
    ZWidth,
    Count
};
}

template <class Number>
using QuarterExtents = std::array<Number, QuarterExtent::Count>;
template <class Number>
using SideExtents = std::array<Number, SideExtent::Count>;
template <class Number>
using VerticalExtents = std::array<Number, VerticalExtent::Count>;

// Per model axis: how much larger the model is drawn than it measures, 1 for the measured size.
using SpriteScale = Vyko::three_dimensional_coordinate<float>;

struct SpriteMakerSettings
{
    // 1 to 360, spread evenly around the vertical axis.
    std::uint16_t m_views = 8;
    // The camera's elevation in degrees (5 to 85): the pitch of its root, despite the name.
    std::uint16_t m_yawAngle = 30;
    // A view unit becomes magnify / shrink pixels.
    std::uint16_t m_magnify = 1;
    std::uint16_t m_shrink = 1;
    QuarterExtents<std::int32_t> m_quarterSizes{};
    SideExtents<std::int32_t> m_sideSizes{};
    VerticalExtents<std::int32_t> m_verticalSizes{};
    SpriteScale m_quarterScale{1.0f, 1.0f, 1.0f};
    SpriteScale m_sideScale{1.0f, 1.0f, 1.0f};
    SpriteScale m_verticalScale{1.0f, 1.0f, 1.0f};
};
} // namespace Editor
