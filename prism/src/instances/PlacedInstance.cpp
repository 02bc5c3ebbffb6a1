/*
 * Keeps an instance's placement and effect words and reports every effect change to the pool by
 * index. It packs both into the record the shaders read.
 */
#include "instances/PlacedInstance.h"

#include <flourish/Effects.h>
#include <toolbelt/Singleton.h>

#include <algorithm>

namespace Vulkan
{
Sfx::SEffects& Effects()
{
    return *Vyko::Singleton<Sfx::SEffects>::Instance();
}

// m_placement is named from m_name, which is declared before it and so already holds the moved
// name.
PlacedInstance::PlacedInstance(std::string name, std::uint64_t index, IPoolTether* tether)
    : m_name(std::move(name)), m_index(index), m_tether(tether), m_placement(m_name + "/Transformer")
{
    m_placement.InitStandardOps();
}

void PlacedInstance::SetEffect(Sfx::EffectKind kind, unsigned magnitude)
{
    Effects().SetEffect(kind, magnitude, m_words);
    m_tether->EffectsChanged(m_index);
}

void PlacedInstance::SetEffectFraction(Sfx::EffectKind kind, float fraction)
{
    Effects().SetEffectFraction(kind, fraction, m_words);
    m_tether->EffectsChanged(m_index);
}

void PlacedInstance::ClearEffects()
{
    m_words = {};
    m_tether->EffectsChanged(m_index);
}

InstanceRecord PlacedInstance::MakeRecord() const
{
    const Matrix4x4 matrix = m_placement.Compose();
    InstanceRecord record;
    // Copies as many matrix elements as the record's row storage holds, starting from the matrix's
    // first element.
    std::copy_n(matrix.m_elements.begin(), record.m_rows.size(), record.m_rows.begin());
    record.m_effects = m_words;
    return record;
}
} // namespace Vulkan
