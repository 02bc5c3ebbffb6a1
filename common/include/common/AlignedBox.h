#pragma once
// An axis-aligned box given by two corners: bounding boxes of points (float) and boxes of cells
// (int, both ends included).
#include <common/Coordinates.h>

namespace Common
{
template <class T>
struct AlignedBox
{
    Vyko::three_dimensional_coordinate<T> m_min;
    Vyko::three_dimensional_coordinate<T> m_max;

    friend bool operator==(const AlignedBox&, const AlignedBox&) = default;
};
} // namespace Common
