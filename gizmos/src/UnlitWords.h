#pragma once
// The effect words of vertices that pass their colour through unlit, written by the registered
// effects codec.
#include <flourish/Effects.h>
#include <toolbelt/Singleton.h>

namespace Tools
{
inline Sfx::EffectWords UnlitWords()
{
    Sfx::EffectWords words;
    Vyko::Singleton<Sfx::SEffects>::Instance()->SetEffect(Sfx::EffectKind::NoLight, 1, words);
    return words;
}
} // namespace Tools
