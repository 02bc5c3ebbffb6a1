#pragma once
// The model service: makes bricks and empty models, and keeps the meshes that bricks which look
// alike share. Made once by the host, which owns it; the cached meshes live as long as the
// service. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/BrickKind.h>
#include <blueprint/Model.h>

#include <common/Coordinates.h>
#include <common/Export.h>
#include <primitives/Mesh.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Model
{
class VYKO_API SBlueprint
{
public:
    // Releases every cached mesh.
    virtual ~SBlueprint() = default;

    // At (0, 0, 0), 1 × 1 × 1, unturned, black, without gradient, effects or instances.
    virtual boost::intrusive_ptr<IBrick> NewBrick(BrickKind kind) = 0;
    // The mesh of the brick in that look, built on first use and shared by every brick of the
    // same shape, size, turn, gradient and (but for the shadow look) colour.
    virtual boost::intrusive_ptr<Primitives::IMesh> SharedBrickMesh(const boost::intrusive_ptr<IBrick>& brick,
                                                                    BrickView view) = 0;
    // Empty, with its box from (0, 0, 0) to size − 1 and version 0.
    virtual boost::intrusive_ptr<IModel> NewModel(const std::string& name,
                                                  const Vyko::three_dimensional_coordinate<unsigned short>& size) = 0;
};

// One successful call per process; refuses a second one ("Multiple instances of Blueprint") and
// needs the primitives factory and the time provider registered. The caller owns the result.
VYKO_API SBlueprint* ManufactureBlueprint();
} // namespace Model
