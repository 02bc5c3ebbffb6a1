#pragma once
// The instance of general and transients pools, whose records are rebuilt at every draw. It
// reports Shown and Hidden only when its visibility changes, and Released when the last outside
// reference goes (the pool's own is then the only one left). Main thread only.
#include "instances/PlacedInstance.h"

namespace Vulkan
{
class InstanceImpl final : public PlacedInstance
{
public:
    InstanceImpl(std::string name, std::uint64_t index, IPoolTether* tether)
        : PlacedInstance(std::move(name), index, tether)
    {
    }

    using PlacedInstance::GetTransformer;
    StandardTransformer& GetTransformer() override { return Placement(); }
    void Hide() override;
    void Show() override;
    bool IsVisible() const override { return m_visible; }
    void OnRelease(unsigned count) override;

    // A spare taken up again under a new name; the transformer keeps its own.
    using PlacedInstance::Rename;

private:
    bool m_visible = true;
};
} // namespace Vulkan
