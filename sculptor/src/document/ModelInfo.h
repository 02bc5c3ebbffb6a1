#pragma once
// What the new-model dialog hands back: the model's name as the user typed it and its size in
// cells along x, y and z.
#include <common/Coordinates.h>

#include <string>

namespace Editor
{
struct ModelInfo
{
    std::wstring name;
    Vyko::three_dimensional_coordinate<unsigned short> size;
};
} // namespace Editor
