#pragma once
// What the shaders read of one drawn instance (vertex input binding 1, stride 64, advanced per
// instance): the first three rows of its matrix, then its effect words.
#include <flourish/EffectWords.h>

#include <array>
#include <cstddef>

namespace Vulkan
{
struct InstanceRecord
{
    // Rows 0 to 2 of the row-major matrix; the fourth row is always (0, 0, 0, 1) and never sent.
    std::array<float, 12> m_rows{};
    Sfx::EffectWords m_effects;
};

static_assert(sizeof(InstanceRecord) == 64, "the pipelines read 64-byte instance records");
static_assert(offsetof(InstanceRecord, m_effects) == 48, "the effect words follow the three matrix rows");
} // namespace Vulkan
