/*
 * Holds the looks of the five zonings and the five size levels, and the two orderings the
 * factory's caches are keyed by. The zoning table is indexed by ZoneOrder minus one, so its rows
 * must stay in that order. The size-level table is indexed by the enum's plain integer, with one
 * fallback row for any other value. ZoneKey and the zone lookups both go through ZoneOrder, so
 * zonings that share an order share a key and a look.
 */
#include "ZoneTables.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Placeholders
{
namespace
{
// In ZoneOrder.
const std::array<ZoningLook, 5> ZoningLooks = {{
    {"Rural", {47, 163, 61}, 0.125f},
    {"Residential", {40, 199, 188}, 0.25f},
    {"Industrial", {237, 156, 26}, 0.40625f},
    {"Commercial", {130, 19, 194}, 0.5625f},
    {"Business", {138, 171, 227}, 0.875f},
}};

const std::array<SizeLevelLook, 5> SizeLevelLooks = {{
    {"Minor", 1.0f, -0.04f, 0.2f},
    {"Small", 1.5f, -0.02f, 0.4f},
    {"Medium", 2.0f, std::nullopt, 0.6f},
    {"Large", 2.5f, 0.02f, 0.8f},
    {"Major", 3.0f, 0.04f, std::nullopt},
}};

const SizeLevelLook OtherLevelLook{"Minor", 1.0f, std::nullopt, std::nullopt};

std::uint8_t ShadedChannel(std::uint8_t channel, std::optional<float> factor)
{
    float value = static_cast<float>(channel) / 255.0f;
    if (factor)
    {
        value *= *factor;
    }
    value = std::trunc(value * 255.0f);
    // A negative or NaN factor fails both comparisons, as does a factor that pushes the channel
    // past 255, such as 200 with 1.5 giving 300; each of these yields 255.
    if (!(value >= 0.0f && value <= 255.0f))
    {
        return 255;
    }
    return static_cast<std::uint8_t>(value);
}

std::uint32_t Packed(const Common::Rgb& color)
{
    // Blue is the most significant channel: blue 1 with red and green 0 packs to 65536, which
    // sorts above red and green 255 with blue 0 at 65535.
    return std::uint32_t{color.m_b} * 65536u + std::uint32_t{color.m_g} * 256u + std::uint32_t{color.m_r};
}
} // namespace

int ZoneOrder(Zoning zoning)
{
    switch (zoning)
    {
    case Zoning::Residential:
        return 2;
    case Zoning::Industrial:
        return 3;
    case Zoning::Commercial:
        return 4;
    case Zoning::Business:
        return 5;
    default:
        return 1;
    }
}

const ZoningLook& LookOf(Zoning zoning)
{
    // ZoneOrder only returns 1 to 5, so the index is always 0 to 4.
    return ZoningLooks[static_cast<std::size_t>(ZoneOrder(zoning) - 1)];
}

const SizeLevelLook& LookOf(SizeLevel level)
{
    const auto index = static_cast<std::int32_t>(level);
    if (index < 0 || index >= static_cast<std::int32_t>(SizeLevelLooks.size()))
    {
        return OtherLevelLook;
    }
    return SizeLevelLooks[static_cast<std::size_t>(index)];
}

Common::Rgb Shaded(const Common::Rgb& color, std::optional<float> factor)
{
    return {ShadedChannel(color.m_r, factor), ShadedChannel(color.m_g, factor), ShadedChannel(color.m_b, factor)};
}

bool operator<(const ZoneKey& a, const ZoneKey& b)
{
    if (a.m_level != b.m_level)
    {
        return static_cast<std::int32_t>(a.m_level) < static_cast<std::int32_t>(b.m_level);
    }
    // Zonings with the same ZoneOrder compare as equivalent, so an out-of-range zoning shares
    // Rural's cache entry, while an unlisted size level keeps an entry of its own.
    return ZoneOrder(a.m_zoning) < ZoneOrder(b.m_zoning);
}

bool PackedColorOrder::operator()(const Common::Rgb& a, const Common::Rgb& b) const
{
    return Packed(a) < Packed(b);
}
} // namespace Placeholders
