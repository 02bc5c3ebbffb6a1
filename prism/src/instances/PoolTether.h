#pragma once
// How an instance tells its pool what happened to it. The pool decides what a report means: a
// general pool moves instances between its drawn and hidden lists, a static pool marks records
// for rebuilding, a transients pool listens to nothing. Main thread only.
#include <cstdint>

namespace Vulkan
{
class IInstance;

class IPoolTether
{
public:
    virtual ~IPoolTether() = default;

    virtual void TransformerChanged(std::uint64_t index) = 0;
    virtual void EffectsChanged(std::uint64_t index) = 0;
    // Sent from the release hook of the instance's count, so it must not throw.
    virtual void Released(std::uint64_t index, IInstance* instance) = 0;
    // The instance comes along so that a pool keeping it in lists need not look it up first.
    virtual void Shown(std::uint64_t index, IInstance* instance) = 0;
    virtual void Hidden(std::uint64_t index, IInstance* instance) = 0;
};

// Hears nothing: the tether of every transients instance and of every instance its pool let go
// of while someone else still held it. One object for the whole process.
IPoolTether& NullTether();
} // namespace Vulkan
