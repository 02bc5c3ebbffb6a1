#pragma once
// An axis-aligned box given by two corners: bounding boxes of points (float) and boxes of cells
// (int, both ends included), with the cell operations that models use to place and join bricks.
#include <common/Coordinates.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <vector>

namespace Common
{
// Both ends included.
template <class T>
struct Interval
{
    T m_low{};
    T m_high{};

    friend bool operator==(const Interval&, const Interval&) = default;
};

// Empty when the two share no value.
template <std::integral T>
std::optional<Interval<T>> Intersect(const Interval<T>& a, const Interval<T>& b)
{
    const Interval<T> common{std::max(a.m_low, b.m_low), std::min(a.m_high, b.m_high)};
    if (common.m_low > common.m_high)
    {
        return std::nullopt;
    }
    return common;
}

template <class T>
struct AlignedBox
{
    Vyko::three_dimensional_coordinate<T> m_min;
    Vyko::three_dimensional_coordinate<T> m_max;

    friend bool operator==(const AlignedBox&, const AlignedBox&) = default;

    // True when every cell of other lies in this box.
    bool Contains(const AlignedBox& other) const
        requires std::integral<T>
    {
        const auto holds = [](T min, T max, T otherMin, T otherMax) {
            const Interval<T> wanted{otherMin, otherMax};
            return Intersect(Interval<T>{min, max}, wanted) == wanted;
        };
        return holds(m_min.m_x, m_max.m_x, other.m_min.m_x, other.m_max.m_x) &&
               holds(m_min.m_y, m_max.m_y, other.m_min.m_y, other.m_max.m_y) &&
               holds(m_min.m_z, m_max.m_z, other.m_min.m_z, other.m_max.m_z);
    }

    // The cells just outside each face, face by face: -x, -y, -z, +x, +y, +z. A face whose
    // starting coordinate is at either end of the type's range is left out, so no cell wraps
    // around.
    std::vector<Vyko::three_dimensional_coordinate<T>> FaceNeighbours() const
        requires std::integral<T>
    {
        using Cell = Vyko::three_dimensional_coordinate<T>;
        // Which coordinate a face fixes and which two it runs over, outer loop first.
        enum class Axis
        {
            X,
            Y,
            Z
        };
        struct Face
        {
            Axis fixed;
            bool upper;
            Axis outer;
            Axis inner;
        };
        static constexpr Face Faces[] = {
            {Axis::X, false, Axis::Z, Axis::Y}, {Axis::Y, false, Axis::Z, Axis::X}, {Axis::Z, false, Axis::Y, Axis::X},
            {Axis::X, true, Axis::Z, Axis::Y},  {Axis::Y, true, Axis::Z, Axis::X},  {Axis::Z, true, Axis::Y, Axis::X},
        };
        const auto of = [](const Cell& cell, Axis axis) -> T {
            return axis == Axis::X ? cell.m_x : axis == Axis::Y ? cell.m_y : cell.m_z;
        };
        const auto set = [](Cell& cell, Axis axis, T value) {
            (axis == Axis::X ? cell.m_x : axis == Axis::Y ? cell.m_y : cell.m_z) = value;
        };

        std::vector<Cell> cells;
        for (const auto& face : Faces)
        {
            const T start = of(face.upper ? m_max : m_min, face.fixed);
            if (start == std::numeric_limits<T>::min() || start == std::numeric_limits<T>::max())
            {
                continue;
            }
            const T outerFirst = of(m_min, face.outer), outerLast = of(m_max, face.outer);
            const T innerFirst = of(m_min, face.inner), innerLast = of(m_max, face.inner);
            if (outerFirst > outerLast || innerFirst > innerLast)
            {
                continue;
            }
            Cell cell{};
            set(cell, face.fixed, static_cast<T>(face.upper ? start + 1 : start - 1));
            // Each loop stops on its last value rather than past it, so a box that ends at the
            // type's maximum does not overflow.
            for (T outer = outerFirst;; ++outer)
            {
                set(cell, face.outer, outer);
                for (T inner = innerFirst;; ++inner)
                {
                    set(cell, face.inner, inner);
                    cells.push_back(cell);
                    if (inner == innerLast)
                    {
                        break;
                    }
                }
                if (outer == outerLast)
                {
                    break;
                }
            }
        }
        return cells;
    }
};
} // namespace Common
