#pragma once
// What a zone block's look depends on: its zoning's colour and height, its size level's height,
// turn and brightness.
#include <placeholders/PlaceholderFactory.h>

#include <common/Rgb.h>

#include <optional>

namespace Placeholders
{
// Rural 1, Residential 2, Industrial 3, Commercial 4, Business 5; every other value 1, so it
// compares, looks up and is named as Rural.
int ZoneOrder(Zoning zoning);

struct ZoningLook
{
    const char* m_word;
    Common::Rgb m_color;
    float m_heightFactor;
};

struct SizeLevelLook
{
    const char* m_word;
    float m_heightFactor;
    // Radians about y; none for Medium and for levels outside Minor to Major.
    std::optional<float> m_turn;
    // None keeps the zoning colour.
    std::optional<float> m_colorFactor;
};

const ZoningLook& LookOf(Zoning zoning);
// A level outside Minor to Major looks like an unturned Minor of height factor 1 and the
// zoning's own colour.
const SizeLevelLook& LookOf(SizeLevel level);

// Each channel (c / 255) * factor * 255 in single precision, truncated; without a factor
// (c / 255) * 255. A result outside 0 to 255 gives 255.
Common::Rgb Shaded(const Common::Rgb& color, std::optional<float> factor);

// The zone cache's key: size level as a plain integer first, then zoning by ZoneOrder.
struct ZoneKey
{
    SizeLevel m_level;
    Zoning m_zoning;

    friend bool operator<(const ZoneKey& a, const ZoneKey& b);
};

// Colours ordered by blue * 65536 + green * 256 + red.
struct PackedColorOrder
{
    bool operator()(const Common::Rgb& a, const Common::Rgb& b) const;
};
} // namespace Placeholders
