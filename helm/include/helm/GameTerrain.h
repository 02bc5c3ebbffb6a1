#pragma once
// The terrain of the game modules, which live outside this system: the host keeps an accessor for
// it and registers none, so anything that reads it checks for an instance first. The engine's self
// test reads one value per frame when a terrain is there. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Terrain
{
// A view of the terrain at the moment it was acquired; what a key's value means is the terrain's
// own business.
class VYKO_API ITerrainState : public Vyko::Intrudable
{
public:
    virtual std::int32_t ReadValue(std::int32_t key) = 0;
};

class VYKO_API SGameTerrain
{
public:
    virtual ~SGameTerrain() = default;

    virtual boost::intrusive_ptr<ITerrainState> AcquireState() = 0;
};
} // namespace Terrain
