#pragma once
// The sprite sizes a model asks for in place of the sprite maker's own. Plain value; any thread.
#include <common/Coordinates.h>

namespace Model
{
struct SpriteSizesOverride
{
    Vyko::three_dimensional_coordinate<unsigned short> m_quarter;
    Vyko::three_dimensional_coordinate<unsigned short> m_side;
    Vyko::three_dimensional_coordinate<unsigned short> m_vertical;

    friend bool operator==(const SpriteSizesOverride&, const SpriteSizesOverride&) = default;
};

static_assert(sizeof(SpriteSizesOverride) == 18);
} // namespace Model
