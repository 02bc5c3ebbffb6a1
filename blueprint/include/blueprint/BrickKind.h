#pragma once
// The shapes a brick can take and the looks it can be shown in. Plain values; any thread.
#include <array>
#include <cstdint>

namespace Model
{
// Values outside 0 … 6 can be stored; such a brick is drawn as an empty mesh.
enum class BrickKind : std::uint32_t
{
    Cube = 0,
    Wedge = 1,
    Cylinder = 2,
    Cone = 3,
    SquareTip = 4,
    TriangleTip = 5,
    Corner = 6,
};

// The kinds' names in kind order, as brick-model files and mesh keys write them.
inline constexpr std::array<const char*, 7> BrickKindNames = {"Cube",      "Wedge",       "Cylinder", "Cone",
                                                              "SquareTip", "TriangleTip", "Corner"};

// "None" for a value outside the kinds.
constexpr const char* BrickKindName(BrickKind kind)
{
    const auto index = static_cast<std::uint32_t>(kind);
    return index < BrickKindNames.size() ? BrickKindNames[index] : "None";
}

// Plain draws the brick's own colour, Paletted the palette colour nearest to it, Shadow the
// configured shadow colour without gradient or effects.
enum class BrickView : std::uint32_t
{
    Plain = 0,
    Paletted = 1,
    Shadow = 2,
};
} // namespace Model
