/*
 * Visibility lives in the Discard effect word rather than a flag, so IsVisible reads it back
 * through the effects service.
 */
#include "instances/StaticInstanceImpl.h"

#include <flourish/Effects.h>

namespace Vulkan
{
StandardTransformer& StaticInstanceImpl::GetTransformer()
{
    Tether().TransformerChanged(GetIndex());
    return Placement();
}

void StaticInstanceImpl::Hide()
{
    // Reported on every call, even when the instance is already hidden; Show does the same.
    Effects().SetEffect(Sfx::EffectKind::Discard, 1, Words());
    Tether().Hidden(GetIndex(), this);
}

void StaticInstanceImpl::Show()
{
    Effects().ClearEffect(Sfx::EffectKind::Discard, Words());
    Tether().Shown(GetIndex(), this);
}

bool StaticInstanceImpl::IsVisible() const
{
    return Effects().GetEffect(Sfx::EffectKind::Discard, Words()) == 0;
}

void StaticInstanceImpl::OnRelease(unsigned count)
{
    if (count <= 1)
    {
        Tether().Released(GetIndex(), this);
    }
}
} // namespace Vulkan
