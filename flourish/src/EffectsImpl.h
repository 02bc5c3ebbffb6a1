/*
 * Declares the effects service's implementation of SEffects, which ManufactureEffects makes; the
 * accessors are in EffectsImpl.cpp and RunSelfTest is in EffectsSelfTest.cpp.
 */
#pragma once
#include <flourish/Effects.h>

namespace Sfx
{
class EffectsImpl final : public SEffects
{
public:
    void SetEffectFraction(EffectKind kind, float fraction, EffectWords& words) override;
    void SetEffect(EffectKind kind, std::uint32_t magnitude, EffectWords& words) override;
    Color GetSecondVertexColor(const EffectWords& words) override;
    void SetSecondVertexColor(Color color, EffectWords& words) override;
    TwoToneNoiseSettings GetTwoToneNoiseParams(const EffectWords& words) override;
    void SetTwoToneNoiseParams(TwoToneNoiseSettings settings, EffectWords& words) override;
    std::uint32_t GetEffect(EffectKind kind, const EffectWords& words) override;
    float GetEffectFraction(EffectKind kind, const EffectWords& words) override;
    void ClearEffect(EffectKind kind, EffectWords& words) override;
    // Runs its checks through the registered SEffects, not through this object.
    void RunSelfTest() override;
};
} // namespace Sfx
