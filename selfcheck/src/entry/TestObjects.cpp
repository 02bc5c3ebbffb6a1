/*
 * Reads one value from the terrain on every step and lifts the registered objects with it only on
 * the first step. TerrainValue returns 0 whenever there is no terrain service or no terrain state.
 */
#include "entry/TestObjects.h"

#include "entry/SelfcheckState.h"

#include <helm/GameTerrain.h>
#include <prism/Transformer.h>
#include <toolbelt/Singleton.h>

namespace Selfcheck
{
namespace
{
float TerrainValue()
{
    if (!Vyko::Singleton<Terrain::SGameTerrain>::HasInstance())
    {
        return 0.0f;
    }
    const auto terrain = Vyko::Singleton<Terrain::SGameTerrain>::Instance()->AcquireState();
    // A terrain that gives no state reads as 0, the same as having no service.
    return terrain ? static_cast<float>(terrain->ReadValue(0)) : 0.0f;
}
} // namespace

void StepTestObjects()
{
    // The read comes before the flag check, so every step reads the terrain, even after the
    // objects have been lifted.
    const float value = TerrainValue();
    if (State().testObjectsStepped)
    {
        return;
    }
    State().testObjectsStepped = true;
    for (const auto& [registered, unused] : State().testObjects)
    {
        const boost::intrusive_ptr<Vulkan::IInstance> instance = registered;
        Vulkan::StandardTransformer& transformer = instance->GetTransformer();
        // Sets a y translation of one sixteenth of the value in the transformer's translate slot.
        // For example, a terrain value of 32 lifts each object by 2.
        transformer.SetOp({Vulkan::TransformOpKind::Translate, 0.0f, value * 0.0625f, 0.0f}, transformer.TranslateIndex());
    }
}
} // namespace Selfcheck
