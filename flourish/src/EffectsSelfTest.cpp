/*
 * Checks the registered effects service end to end. It sets and reads flags, offset fields and
 * kind 15, clears them, sweeps a 3-bit field through 0..6, and round-trips the two-tone parameters
 * and the second vertex colour. The first failed check is logged as an error when a log exists,
 * then thrown as Common::ApplicationErrorException. A missing service throws at the first look-up.
 */
#include "EffectsImpl.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <string>

namespace Sfx
{
namespace
{
// Looked up anew for every call: the test is of the registered service, whichever it is.
SEffects& Registered()
{
    return *Vyko::Singleton<SEffects>::Instance();
}

void Check(bool passed, const std::string& check)
{
    if (passed)
    {
        return;
    }
    const std::string text = "Effects self test failed: " + check;
    if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(text);
    }
    // Every failure throws, whether or not a log exists.
    throw Common::ApplicationErrorException(text);
}

// Each of three values read back must lie strictly within the tolerance of the value set.
void CheckReadBack(const std::string& what, const std::array<const char*, 3>& names, const std::array<float, 3>& read,
                   const std::array<float, 3>& expected, float tolerance)
{
    for (std::size_t index = 0; index < 3; ++index)
    {
        // Strict on both sides, so a read exactly one tolerance away fails.
        Check(read[index] + tolerance > expected[index] && expected[index] > read[index] - tolerance,
              what + " " + names[index] + " reads back");
    }
}
} // namespace

void EffectsImpl::RunSelfTest()
{
    // Kind 15 is an offset field in the fourth word, bits 25 to 30.
    const auto unnamed = static_cast<EffectKind>(15);
    EffectWords words;
    // Every call goes through Registered(), so the faults of whatever service is registered are
    // what fail.
    Registered().SetEffect(EffectKind::NoLight, 1, words);
    Registered().SetEffect(EffectKind::TileCornerAdjust01, 5, words);
    Registered().SetEffect(unnamed, 51, words);

    Check(Registered().GetEffect(EffectKind::NoLight, words) == 1, "NoLight reads 1 after being set to 1");
    // Corner 00 shares word 0 with NoLight and corner 01 but none of their bits, so it is still 0.
    Check(Registered().GetEffect(EffectKind::TileCornerAdjust00, words) == EffectNotSet,
          "TileCornerAdjust00 reads not set when never set");
    Check(Registered().GetEffect(EffectKind::TileCornerAdjust01, words) == 5, "TileCornerAdjust01 reads 5 after being set to 5");
    Check(Registered().GetEffect(unnamed, words) == 51, "kind 15 reads 51 after being set to 51");

    Registered().ClearEffect(EffectKind::TileCornerAdjust01, words);
    Check(Registered().GetEffect(EffectKind::TileCornerAdjust01, words) == EffectNotSet,
          "TileCornerAdjust01 reads not set after being cleared");
    Registered().ClearEffect(unnamed, words);
    Check(Registered().GetEffect(unnamed, words) == EffectNotSet, "kind 15 reads not set after being cleared");

    // 0..6 covers every magnitude a 3-bit offset field holds.
    for (std::uint32_t magnitude = 0; magnitude <= 6; ++magnitude)
    {
        Registered().SetEffect(EffectKind::TileCornerAdjust00, magnitude, words);
        Check(Registered().GetEffect(EffectKind::TileCornerAdjust00, words) == magnitude,
              "TileCornerAdjust00 reads " + std::to_string(magnitude) + " after being set to it");
    }

    words.m_words[0] = 0;
    const TwoToneNoiseSettings noise{0.45f, 0.1f, 0.2f};
    Registered().SetTwoToneNoiseParams(noise, words);
    const auto noiseRead = Registered().GetTwoToneNoiseParams(words);
    // 1/15 exceeds half a step of the largest maximum, 0.5 / 7 / 2 ≈ 0.036, so rounding alone
    // cannot fail this check.
    CheckReadBack("two-tone", {"pick chance", "first ratio", "second ratio"},
                  {noiseRead.PickChance, noiseRead.FirstRatio, noiseRead.SecondRatio},
                  {noise.PickChance, noise.FirstRatio, noise.SecondRatio}, 1.0f / 15.0f);

    words.m_words[0] = 0;
    const Color color{123.0f / 255.0f, 54.0f / 255.0f, 231.0f / 255.0f};
    Registered().SetSecondVertexColor(color, words);
    const auto colorRead = Registered().GetSecondVertexColor(words);
    CheckReadBack("second vertex colour", {"red", "green", "blue"}, {colorRead.m_r, colorRead.m_g, colorRead.m_b},
                  {color.m_r, color.m_g, color.m_b}, 1.0f / 60.0f);
}
} // namespace Sfx
