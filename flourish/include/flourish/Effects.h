#pragma once
// The effects codec: sets, reads and clears effects in effect words that the caller owns and
// passes in (layout in EffectLayout.h). It keeps no state, so any thread may call it at once;
// two callers must not write the same words at the same time. The host owns the one instance.
#include <common/Export.h>
#include <flourish/EffectKind.h>
#include <flourish/EffectLayout.h>
#include <flourish/EffectWords.h>

#include <cstdint>

namespace Sfx
{
// A colour in sRGB, channels nominally 0 to 1.
struct Color
{
    float m_r = 0.0f;
    float m_g = 0.0f;
    float m_b = 0.0f;
};

struct TwoToneNoiseSettings
{
    float PickChance = 0.0f;  // 0 to 0.5
    float FirstRatio = 0.0f;  // 0 to 0.2
    float SecondRatio = 0.0f; // 0 to 0.2
};

class VYKO_API SEffects
{
public:
    virtual ~SEffects() = default;

    // The fraction is clamped to 0..1 (NaN counts as 0) and scaled to the field's full scale,
    // rounding half away from zero; a flag turns on from 0.5.
    virtual void SetEffectFraction(EffectKind kind, float fraction, EffectWords& words) = 0;
    // Magnitudes beyond a field's range are capped; a kind without a field changes nothing.
    virtual void SetEffect(EffectKind kind, std::uint32_t magnitude, EffectWords& words) = 0;
    // Whatever the colour bits hold, whether or not anything was set there.
    virtual Color GetSecondVertexColor(const EffectWords& words) = 0;
    // Stored in linear light at 6 bits a channel; the rest of the words stays.
    virtual void SetSecondVertexColor(Color color, EffectWords& words) = 0;
    virtual TwoToneNoiseSettings GetTwoToneNoiseParams(const EffectWords& words) = 0;
    // Values above their maxima are clamped after a warning in the message log. The TwoToneNoise
    // flag is left as it is.
    virtual void SetTwoToneNoiseParams(TwoToneNoiseSettings settings, EffectWords& words) = 0;
    // 0 or 1 for a flag, the magnitude for an offset or plain field, EffectNotSet for an unset
    // offset field or a kind without a field.
    virtual std::uint32_t GetEffect(EffectKind kind, const EffectWords& words) = 0;
    // GetEffect divided by the field's full scale (so an unset offset field gives a huge value).
    virtual float GetEffectFraction(EffectKind kind, const EffectWords& words) = 0;
    virtual void ClearEffect(EffectKind kind, EffectWords& words) = 0;
    // Checks the registered effects service; a failed check is logged and thrown as
    // Common::ApplicationErrorException naming the check.
    virtual void RunSelfTest() = 0;
};

// Throws "Multiple instances of Flourish" at a second call. The caller owns the result.
VYKO_API SEffects* ManufactureEffects();
} // namespace Sfx
