/*
 * Packs effect settings into the four 32-bit words of an EffectWords and reads them back. Most
 * kinds go through EffectLayout, whose field gives a one-based word (0 when the kind has no bits),
 * a first bit, a width and a coding. A one-bit Optional field is a flag, a wider Optional field
 * stores magnitude + 1 so that 0 means not set, and other codings store the magnitude as is. The
 * second vertex colour and the two-tone noise parameters are written as sub-fields of word 0, each
 * on its own scale.
 */
#include "EffectsImpl.h"

#include <bedrock/MessageLog.h>
#include <flourish/SrgbTransfer.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace Sfx
{
namespace
{
// The colour and two-tone fields are split into sub-fields that the kind table does not know;
// these address their bits in word 0 directly.
constexpr unsigned ColorChannelWidth = 6;
// Red, green and blue fill bits 14 to 31 of word 0, each on 0..63.
constexpr unsigned ColorChannelBits[3] = {14, 20, 26};
constexpr float ColorChannelScale = 63.0f;

constexpr unsigned TwoToneStepWidth = 3;
constexpr float TwoToneStepScale = 7.0f;

struct TwoToneStep
{
    const char* label;
    float TwoToneNoiseSettings::*value;
    float maximum;
    unsigned firstBit;
};

// The slots at bits 5, 8 and 11 adjoin, so together they read as one 9-bit value: pick + 8 × first
// + 64 × second.
constexpr TwoToneStep TwoToneSteps[3] = {
    {"pick chance", &TwoToneNoiseSettings::PickChance, 0.5f, 5},
    {"first ratio", &TwoToneNoiseSettings::FirstRatio, 0.2f, 8},
    {"second ratio", &TwoToneNoiseSettings::SecondRatio, 0.2f, 11},
};

constexpr std::uint32_t FullScale(unsigned width)
{
    return (1u << width) - 1u;
}

std::uint32_t ReadBits(std::uint32_t word, unsigned firstBit, unsigned width)
{
    return (word >> firstBit) & FullScale(width);
}

// The mask drops value bits beyond width and keeps every bit outside the field.
void WriteBits(std::uint32_t& word, unsigned firstBit, unsigned width, std::uint32_t value)
{
    const std::uint32_t mask = FullScale(width) << firstBit;
    word = (word & ~mask) | ((value << firstBit) & mask);
}

// A value on 0..1 (clamped; NaN and negatives count as 0) as a whole number on 0..scale, rounded
// half away from zero. Scales stay below 2^24, so the product is exact enough never to pass scale.
std::uint32_t Quantise(float unit, float scale)
{
    if (!(unit > 0.0f))
    {
        unit = 0.0f;
    }
    if (unit > 1.0f)
    {
        unit = 1.0f;
    }
    return static_cast<std::uint32_t>(std::round(unit * scale));
}

// Default stream format: 1234567 prints as 1.23457e+06.
std::string FloatText(float value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

bool IsFlag(const EffectField& field)
{
    return field.Coding == EffectCoding::Optional && field.Width == 1;
}
} // namespace

void EffectsImpl::SetEffectFraction(EffectKind kind, float fraction, EffectWords& words)
{
    const auto field = EffectLayout(kind);
    SetEffect(kind, Quantise(fraction, static_cast<float>(FullScale(field.Width))), words);
}

void EffectsImpl::SetEffect(EffectKind kind, std::uint32_t magnitude, EffectWords& words)
{
    const auto field = EffectLayout(kind);
    if (field.Word == 0)
    {
        return;
    }
    const auto full = FullScale(field.Width);
    std::uint32_t stored = 0;
    if (IsFlag(field))
    {
        stored = magnitude != 0 ? 1u : 0u;
    }
    else if (field.Coding == EffectCoding::Optional)
    {
        // Capped at full − 1 so that the +1 still fits: 9 on a 3-bit field stores 7 and reads 6,
        // and magnitude 0 stores 1 and reads as set.
        stored = std::min(magnitude, full - 1u) + 1u;
    }
    else
    {
        stored = std::min(magnitude, full);
    }
    WriteBits(words.m_words[field.Word - 1], field.FirstBit, field.Width, stored);
}

Color EffectsImpl::GetSecondVertexColor(const EffectWords& words)
{
    float channels[3] = {};
    for (int index = 0; index < 3; ++index)
    {
        const auto stored = ReadBits(words.m_words[0], ColorChannelBits[index], ColorChannelWidth);
        channels[index] = LinearToSrgb(static_cast<float>(stored) / ColorChannelScale);
    }
    return {channels[0], channels[1], channels[2]};
}

void EffectsImpl::SetSecondVertexColor(Color color, EffectWords& words)
{
    const float channels[3] = {color.m_r, color.m_g, color.m_b};
    for (int index = 0; index < 3; ++index)
    {
        // Stored in linear light: 123, 54 and 231 out of 255 store 12, 2 and 50.
        const auto stored = Quantise(SrgbToLinear(channels[index]), ColorChannelScale);
        WriteBits(words.m_words[0], ColorChannelBits[index], ColorChannelWidth, stored);
    }
}

TwoToneNoiseSettings EffectsImpl::GetTwoToneNoiseParams(const EffectWords& words)
{
    TwoToneNoiseSettings settings;
    for (const auto& step : TwoToneSteps)
    {
        const auto stored = ReadBits(words.m_words[0], step.firstBit, TwoToneStepWidth);
        // Step s reads back as s/7 of the maximum, so a pick chance of 0.45, stored as step 6,
        // reads 0.43.
        settings.*step.value = static_cast<float>(stored) / TwoToneStepScale * step.maximum;
    }
    return settings;
}

void EffectsImpl::SetTwoToneNoiseParams(TwoToneNoiseSettings settings, EffectWords& words)
{
    // Every warning is given before any bit changes, so a missing log leaves the words untouched.
    std::uint32_t stored[3] = {};
    for (int index = 0; index < 3; ++index)
    {
        const auto& step = TwoToneSteps[index];
        const float value = settings.*step.value;
        if (value > step.maximum)
        {
            Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(
                std::string("Two tone noise ") + step.label + ": '" + FloatText(value) +
                "' exceeds maximum allowable value: '" + FloatText(step.maximum) + "'. Value will be clamped.");
        }
        // Quantise clamps values above the maximum to step 7. NaN and negatives raise no warning
        // and become step 0. For example, 0.1 / 0.2 × 7 = 3.5 rounds to step 4.
        stored[index] = Quantise(value / step.maximum, TwoToneStepScale);
    }
    for (int index = 0; index < 3; ++index)
    {
        WriteBits(words.m_words[0], TwoToneSteps[index].firstBit, TwoToneStepWidth, stored[index]);
    }
}

std::uint32_t EffectsImpl::GetEffect(EffectKind kind, const EffectWords& words)
{
    const auto field = EffectLayout(kind);
    if (field.Word == 0)
    {
        return EffectNotSet;
    }
    const auto stored = ReadBits(words.m_words[field.Word - 1], field.FirstBit, field.Width);
    if (IsFlag(field) || field.Coding != EffectCoding::Optional)
    {
        return stored;
    }
    // An offset field's 0 means never set or cleared.
    return stored == 0 ? EffectNotSet : stored - 1u;
}

float EffectsImpl::GetEffectFraction(EffectKind kind, const EffectWords& words)
{
    const auto field = EffectLayout(kind);
    // An unset offset field gives EffectNotSet divided by the full scale.
    return static_cast<float>(GetEffect(kind, words)) / static_cast<float>(FullScale(field.Width));
}

void EffectsImpl::ClearEffect(EffectKind kind, EffectWords& words)
{
    const auto field = EffectLayout(kind);
    if (field.Word == 0)
    {
        return;
    }
    WriteBits(words.m_words[field.Word - 1], field.FirstBit, field.Width, 0);
}
} // namespace Sfx
