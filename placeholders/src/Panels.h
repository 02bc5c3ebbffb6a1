#pragma once
// Flat panels in building units, made by the primitives factory from their corner points. Each
// faces the side its corner order turns it to; flip 1, and only 1, turns it the other way.
#include <placeholders/PlaceholderFactory.h>

#include <cstdint>

namespace Placeholders
{
// Front or back face (x-y plane) of a bay whose top runs from left at x = 0 to right at x = w.
Mesh MakeSlopedPanel(float left, float right, float w, std::int32_t flip);
// Front or back face of a gabled bay: walls height high, the ridge rise above them at w * peak.
Mesh MakeGablePanel(float height, float rise, float w, float peak, std::int32_t flip);
// A roof strip rising by rise over run along x, the full depth along z.
Mesh MakeRisingRoof(float run, float rise, float depth);
// A roof strip falling by rise over run along x.
Mesh MakeFallingRoof(float run, float rise, float depth);
// A side face (y-z plane) height high and depth deep.
Mesh MakeSideWall(float height, float depth, std::int32_t flip);
} // namespace Placeholders
