#pragma once
// A pool tether that writes down every report, for tests of instances and of what pools do
// with them.
#include "instances/PoolTether.h"

#include <string>
#include <vector>

namespace Test
{
class RecordingTether final : public Vulkan::IPoolTether
{
public:
    void TransformerChanged(std::uint64_t index) override { Note("TransformerChanged", index); }
    void EffectsChanged(std::uint64_t index) override { Note("EffectsChanged", index); }
    void Released(std::uint64_t index, Vulkan::IInstance*) override { Note("Released", index); }
    void Shown(std::uint64_t index, Vulkan::IInstance*) override { Note("Shown", index); }
    void Hidden(std::uint64_t index, Vulkan::IInstance*) override { Note("Hidden", index); }

    // Each as the report's name, a blank and the index.
    std::vector<std::string> m_reports;

private:
    void Note(const char* report, std::uint64_t index) { m_reports.push_back(report + (" " + std::to_string(index))); }
};
} // namespace Test
