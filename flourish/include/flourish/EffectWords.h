#pragma once
// The packed effect settings of one vertex or one instance, as the shaders receive them. A plain
// value: copied wherever it travels, owned by whoever holds it. Only the effects service and the
// shaders interpret the bits (see EffectLayout.h); everyone else treats the words as opaque.
#include <array>
#include <cstdint>

namespace Sfx
{
struct EffectWords
{
    // All zero: no effect set.
    std::array<std::uint32_t, 4> m_words{};

    friend bool operator==(const EffectWords&, const EffectWords&) = default;
};

static_assert(sizeof(EffectWords) == 16, "the shaders read four 32-bit words");
} // namespace Sfx
