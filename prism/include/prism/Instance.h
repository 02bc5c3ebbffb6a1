#pragma once
// One placement of a renderable: its transformer, its effects, its visibility. Made by a pool
// and handed out reference counted; the pool keeps its own reference, and releasing the last
// outside one hands the instance back to the pool. Main thread only.
#include <common/Export.h>
#include <flourish/EffectKind.h>
#include <flourish/EffectWords.h>
#include <prism/Transformer.h>
#include <toolbelt/Intrudable.h>

#include <string>

namespace Vulkan
{
class VYKO_API IInstance : public Vyko::Intrudable
{
public:
    virtual const StandardTransformer& GetTransformer() const = 0;
    // The changeable form: the renderer takes the placement as changed.
    virtual StandardTransformer& GetTransformer() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Instances start visible.
    virtual bool IsVisible() const = 0;
    virtual const std::string& GetName() const = 0;
    // Both write through the registered effects service.
    virtual void SetEffect(Sfx::EffectKind kind, unsigned magnitude) = 0;
    virtual void SetEffectFraction(Sfx::EffectKind kind, float fraction) = 0;
    virtual Sfx::EffectWords GetEffects() const = 0;
    virtual void ClearEffects() = 0;
};
} // namespace Vulkan
