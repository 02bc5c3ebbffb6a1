/*
 * Turns any view angle into a blend of two reference views and interpolates their settings.
 * BlendAt wraps the angle into 0 to 360 and snaps an angle that rounds to a multiple of 45 onto
 * that single reference view. Any other angle gets its 45-degree sector and the fraction of the
 * way through it. SpriteSizeAt and SpriteScaleAt then read the two views' sizes or scales from the
 * settings and blend them in a straight line, with sizes rounded to whole numbers.
 */
#include "sprites/SpriteViewSizes.h"

#include <cmath>
#include <optional>

namespace Editor
{
namespace
{
enum class ReferenceView
{
    Side,
    Quarter,
    Vertical,
};

// Where an angle lies: between two reference views, t of the way from the one to the other. A
// reference angle is its view blended with itself.
struct Blend
{
    ReferenceView from;
    ReferenceView to;
    float t = 0.0f;
};

// 360 stays 360, so that the last sector ends on its own reference view.
float Wrapped(float angle)
{
    // Larger angles keep their remainder, so 400 gives 40, while 720 gives 360 rather than 0.
    if (angle > 360.0f)
    {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0.0f ? 360.0f : rest;
    }
    if (angle < 0.0f)
    {
        // For example, -30 gives 330, and -360 gives 360 because fmod returns negative zero there.
        return std::fmod(angle, 360.0f) + 360.0f;
    }
    return angle;
}

std::optional<Blend> BlendAt(float angle)
{
    if (!std::isfinite(angle))
    {
        return std::nullopt;
    }
    const float wrapped = Wrapped(angle);
    const std::int32_t whole = RoundToWhole(wrapped);
    // Rounding first means anything within half a degree of a multiple counts as the reference
    // view: 44.6 rounds to 45 and gets the quarter view's own values, not a blend.
    if (whole % 45 == 0)
    {
        // 45, 135, 225 and 315 are quarter views; 0, 180 and 360 are side views; 90 and 270 are
        // vertical.
        const ReferenceView view = whole % 90 != 0 ? ReferenceView::Quarter
                                   : whole % 180 == 0 ? ReferenceView::Side
                                                      : ReferenceView::Vertical;
        return Blend{view, view, 0.0f};
    }
    // Each 45-degree sector runs between a quarter view and a side or vertical one.
    constexpr ReferenceView From[8] = {ReferenceView::Side,    ReferenceView::Quarter, ReferenceView::Vertical,
                                       ReferenceView::Quarter, ReferenceView::Side,    ReferenceView::Quarter,
                                       ReferenceView::Vertical, ReferenceView::Quarter};
    constexpr ReferenceView To[8] = {ReferenceView::Quarter, ReferenceView::Vertical, ReferenceView::Quarter,
                                     ReferenceView::Side,    ReferenceView::Quarter,  ReferenceView::Vertical,
                                     ReferenceView::Quarter, ReferenceView::Side};
    // The sector is the whole number of 45s in the angle: 100 lies in sector 2, running from the
    // vertical view to the quarter view.
    const auto sector = static_cast<std::size_t>(wrapped / 45.0f);
    if (sector >= 8)
    {
        return std::nullopt;
    }
    // Continuing 100: the remainder 10 over 45 gives t of about 0.22 toward the quarter view.
    return Blend{From[sector], To[sector], std::fmod(wrapped, 45.0f) / 45.0f};
}

SpriteSize ReferenceSize(ReferenceView view, const SpriteMakerSettings& settings)
{
    const auto& quarter = settings.m_quarterSizes;
    const auto& side = settings.m_sideSizes;
    const auto& vertical = settings.m_verticalSizes;
    switch (view)
    {
    case ReferenceView::Side:
        return {side[SideExtent::XWidth], side[SideExtent::YHeight] + side[SideExtent::ZHeight]};
    case ReferenceView::Quarter:
        // The quarter view sees two faces side by side and three stacked, so it sums two width
        // extents and three height extents.
        return {quarter[QuarterExtent::XWidth] + quarter[QuarterExtent::ZWidth],
                quarter[QuarterExtent::XHeight] + quarter[QuarterExtent::ZHeight] + quarter[QuarterExtent::YHeight]};
    case ReferenceView::Vertical:
        return {vertical[VerticalExtent::ZWidth], vertical[VerticalExtent::XHeight] + vertical[VerticalExtent::YHeight]};
    }
    // Reached only for a value outside the three views.
    return {};
}

SpriteScale ReferenceScale(ReferenceView view, const SpriteMakerSettings& settings)
{
    switch (view)
    {
    case ReferenceView::Side:
        return settings.m_sideScale;
    case ReferenceView::Quarter:
        return settings.m_quarterScale;
    case ReferenceView::Vertical:
        return settings.m_verticalScale;
    }
    return {1.0f, 1.0f, 1.0f};
}

float Between(float from, float to, float t)
{
    return from + (to - from) * t;
}

std::int32_t Between(std::int32_t from, std::int32_t to, float t)
{
    // Sizes blend as floats and round once: from 10 to 20 at t 0.22 gives 12.2, so 12.
    return RoundToWhole(static_cast<float>(from) + static_cast<float>(to - from) * t);
}
} // namespace

std::int32_t RoundToWhole(float value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

SpriteSize SpriteSizeAt(float angle, const SpriteMakerSettings& settings)
{
    const auto blend = BlendAt(angle);
    if (!blend)
    {
        return {0, 0};
    }
    const SpriteSize from = ReferenceSize(blend->from, settings);
    const SpriteSize to = ReferenceSize(blend->to, settings);
    // Width and height blend independently with the same t.
    return {Between(from.m_x, to.m_x, blend->t), Between(from.m_y, to.m_y, blend->t)};
}

SpriteScale SpriteScaleAt(float angle, const SpriteMakerSettings& settings)
{
    const auto blend = BlendAt(angle);
    if (!blend)
    {
        return {1.0f, 1.0f, 1.0f};
    }
    const SpriteScale from = ReferenceScale(blend->from, settings);
    const SpriteScale to = ReferenceScale(blend->to, settings);
    return {Between(from.m_x, to.m_x, blend->t), Between(from.m_y, to.m_y, blend->t), Between(from.m_z, to.m_z, blend->t)};
}
} // namespace Editor
