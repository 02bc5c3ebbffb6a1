#include "Variants.h"

#include "Shapes.h"

#include <utility>

namespace Primitives
{
namespace
{
// A quarter turn about z that takes the x axis onto +y (towards: 1) or onto -y (towards: -1),
// exact, so upright solids keep their measures to the last bit. A rotation keeps the winding.
Geometry TurnedOntoY(Geometry geometry, float towards)
{
    auto turn = [towards](Vector& vector) {
        vector = {-towards * vector.m_y, towards * vector.m_x, vector.m_z};
    };
    for (auto& position : geometry.m_positions)
    {
        turn(position);
    }
    for (auto& normal : geometry.m_normals)
    {
        turn(normal);
    }
    return geometry;
}

constexpr int Upright = 0;
} // namespace

Geometry CylinderVariant(int variant, int segments)
{
    // From x = 0 to 1, so x = 1 goes down to y = -1.
    Geometry cylinder = MakeCylinder(variant, segments);
    return variant == Upright ? TurnedOntoY(std::move(cylinder), -1.0f) : cylinder;
}

Geometry DiscVariant(int variant, int segments)
{
    // Facing -x, which turns to +y.
    Geometry disc = MakeDisc(variant, segments);
    return variant == Upright ? TurnedOntoY(std::move(disc), -1.0f) : disc;
}

Geometry ConeVariant(int variant, int segments, float length)
{
    // Base at x = -length, which turns to y = -length.
    Geometry cone = MakeCone(variant, segments, length);
    return variant == Upright ? TurnedOntoY(std::move(cone), 1.0f) : cone;
}
} // namespace Primitives
