#pragma once
// What both kinds of instance share: the name, the pool's index, the tether to the pool, the
// placement and the effect words, and the record the shaders read. General and transients pools
// hold InstanceImpl, static pools StaticInstanceImpl; they differ in how they hide and in what
// they report. Main thread only.
#include "instances/PoolTether.h"
#include "memory/InstanceRecord.h"

#include <prism/Instance.h>

#include <cstdint>
#include <string>
#include <utility>

namespace Sfx
{
class SEffects;
}

namespace Vulkan
{
class PlacedInstance : public IInstance
{
public:
    const StandardTransformer& GetTransformer() const override { return m_placement; }
    const std::string& GetName() const override { return m_name; }
    void SetEffect(Sfx::EffectKind kind, unsigned magnitude) override;
    void SetEffectFraction(Sfx::EffectKind kind, float fraction) override;
    Sfx::EffectWords GetEffects() const override { return m_words; }
    void ClearEffects() override;

    std::uint64_t GetIndex() const { return m_index; }
    // The first three rows of the composed placement, then the effect words.
    InstanceRecord MakeRecord() const;
    // Reports go to the null tether from now on: the pool let go of the instance while someone
    // else still holds it, so it stays usable but is drawn nowhere.
    void Detach() { m_tether = &NullTether(); }

protected:
    // Names the transformer name + "/Transformer" and sets up its standard steps.
    PlacedInstance(std::string name, std::uint64_t index, IPoolTether* tether);

    IPoolTether& Tether() const { return *m_tether; }
    StandardTransformer& Placement() { return m_placement; }
    Sfx::EffectWords& Words() { return m_words; }
    const Sfx::EffectWords& Words() const { return m_words; }
    void Rename(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
    std::uint64_t m_index;
    IPoolTether* m_tether;
    StandardTransformer m_placement;
    Sfx::EffectWords m_words;
};

// The registered effects service, looked up at every use (Vyko::MissingInstance without one).
Sfx::SEffects& Effects();
} // namespace Vulkan
