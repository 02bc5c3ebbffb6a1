#pragma once
// How a brick becomes something the renderer draws: the cache key of its mesh in a look (also
// the name of the renderable the mesh is published under), the mesh recipe, the gradient shading,
// and the instance that places a shared renderable at the brick's position. The look's mesh is
// built through the registered primitives factory; instances come from the registered renderer.
// Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/BrickKind.h>

#include <common/Rgb.h>
#include <prism/Instance.h>
#include <primitives/Mesh.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Model
{
// The look's prefix, the kind's name, then size, orientation and gradient as {x,y,z} triples and,
// for every look but Shadow, the colour: Brick_Cube_{1,1,1}_{0,0,0}_{0,0,0}_{10,20,30}.
std::string BrickMeshKey(const IBrick& brick, BrickView view);

// The configured shadow look's colour, read anew at every call: three decimal integers, of which
// the low 8 bits count. Anything else throws the configuration-key error.
Common::Rgb ShadowBrickColor();

// The brick's shape turned, placed in its box relative to its minimum corner and coloured for
// the look; shaded by the gradient in the plain and paletted looks.
boost::intrusive_ptr<Primitives::IMesh> BuildBrickMesh(const IBrick& brick, BrickView view);

// Shades the mesh from the brick's colour towards the palette colours its gradient steps reach
// along the colour's ramp; nothing without steps.
void ApplyBrickGradient(const IBrick& brick, const boost::intrusive_ptr<Primitives::IMesh>& mesh);

// A new instance of the look's renderable, which is published from the model service's shared
// mesh when the renderer does not hold it yet, placed at the brick's position.
boost::intrusive_ptr<Vulkan::IInstance> MakeBrickInstance(const boost::intrusive_ptr<IBrick>& brick, BrickView view);

// Writes the position into the instance's Translate step.
void PlaceBrickInstance(Vulkan::IInstance& instance, const IBrick::Position& position);
} // namespace Model
