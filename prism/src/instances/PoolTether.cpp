/*
 * Supplies the do-nothing tether as a function-local static, made on the first NullTether call and
 * shared by every caller after it.
 */
#include "instances/PoolTether.h"

namespace Vulkan
{
namespace
{
class NullPoolTether final : public IPoolTether
{
public:
    void TransformerChanged(std::uint64_t) override {}
    void EffectsChanged(std::uint64_t) override {}
    void Released(std::uint64_t, IInstance*) override {}
    void Shown(std::uint64_t, IInstance*) override {}
    void Hidden(std::uint64_t, IInstance*) override {}
};
} // namespace

IPoolTether& NullTether()
{
    static NullPoolTether tether;
    return tether;
}
} // namespace Vulkan
