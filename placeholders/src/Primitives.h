#pragma once
// The registered primitives factory, looked up at every use, so that one registered again after
// a removal is found.
#include <common/Coordinates.h>
#include <primitives/PrimitivesFactory.h>
#include <toolbelt/Singleton.h>

namespace Placeholders
{
using Vector = Vyko::three_dimensional_coordinate<float>;

// Throws Vyko::MissingInstance while no primitives factory is registered.
inline Primitives::SPrimitivesFactory& PrimitivesFactory()
{
    return *Vyko::Singleton<Primitives::SPrimitivesFactory>::Instance();
}
} // namespace Placeholders
