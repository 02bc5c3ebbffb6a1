#pragma once
// The instance of static pools, which keep ready-made records and must hear of every change: each
// Hide, Show and effect change is reported, and so is every request for the changeable placement.
// Hidden means the Discard effect is set, so the shaders drop the instance while its record stays.
// Main thread only.
#include "instances/PlacedInstance.h"

namespace Vulkan
{
class StaticInstanceImpl final : public PlacedInstance
{
public:
    StaticInstanceImpl(std::string name, std::uint64_t index, IPoolTether* tether)
        : PlacedInstance(std::move(name), index, tether)
    {
    }

    using PlacedInstance::GetTransformer;
    // Reports TransformerChanged first: the caller is about to move the instance.
    StandardTransformer& GetTransformer() override;
    void Hide() override;
    void Show() override;
    bool IsVisible() const override;
    // Reports Released when the last outside reference goes and again when the pool's goes.
    void OnRelease(unsigned count) override;
};
} // namespace Vulkan
