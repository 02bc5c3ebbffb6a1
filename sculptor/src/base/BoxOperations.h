#pragma once
// Cell boxes (both corners included) combined: the cells two boxes share, for the commands that
// clear a box inside the model, a box put the right way round, the box around two, for the
// boxes around selected and copied bricks, and the cells of one box outside another, for the
// select drag's steps.
#include <common/AlignedBox.h>

#include <algorithm>
#include <optional>
#include <vector>
#include <utility>

namespace Editor
{
// Both boxes include their corners; empty when they share no cell on some axis (an inverted
// input axis is empty).
inline std::optional<Common::AlignedBox<int>> IntersectBoxes(const Common::AlignedBox<int>& a,
                                                             const Common::AlignedBox<int>& b)
{
    using Interval = Common::Interval<int>;
    const auto x = Common::Intersect(Interval{a.m_min.m_x, a.m_max.m_x}, Interval{b.m_min.m_x, b.m_max.m_x});
    const auto y = Common::Intersect(Interval{a.m_min.m_y, a.m_max.m_y}, Interval{b.m_min.m_y, b.m_max.m_y});
    const auto z = Common::Intersect(Interval{a.m_min.m_z, a.m_max.m_z}, Interval{b.m_min.m_z, b.m_max.m_z});
    if (!x || !y || !z)
    {
        return std::nullopt;
    }
    return Common::AlignedBox<int>{{x->m_low, y->m_low, z->m_low}, {x->m_high, y->m_high, z->m_high}};
}

// The same cells counted from the smaller end on each axis: a model of size 0 along an axis has
// its maximum below its minimum there.
inline Common::AlignedBox<int> UprightBox(Common::AlignedBox<int> box)
{
    const auto order = [](int& low, int& high) {
        if (low > high)
        {
            std::swap(low, high);
        }
    };
    order(box.m_min.m_x, box.m_max.m_x);
    order(box.m_min.m_y, box.m_max.m_y);
    order(box.m_min.m_z, box.m_max.m_z);
    return box;
}

// The smallest box holding both.
inline Common::AlignedBox<int> UniteBoxes(const Common::AlignedBox<int>& a, const Common::AlignedBox<int>& b)
{
    return {{std::min(a.m_min.m_x, b.m_min.m_x), std::min(a.m_min.m_y, b.m_min.m_y), std::min(a.m_min.m_z, b.m_min.m_z)},
            {std::max(a.m_max.m_x, b.m_max.m_x), std::max(a.m_max.m_y, b.m_max.m_y), std::max(a.m_max.m_z, b.m_max.m_z)}};
}

// The cells of a outside b as at most six boxes that share no cell: slabs cut off a along x, then
// y, then z. Both boxes upright.
inline std::vector<Common::AlignedBox<int>> SubtractBox(const Common::AlignedBox<int>& a, const Common::AlignedBox<int>& b)
{
    if (!IntersectBoxes(a, b))
    {
        return {a};
    }
    using Coordinate = Vyko::three_dimensional_coordinate<int>;
    std::vector<Common::AlignedBox<int>> parts;
    Common::AlignedBox<int> rest = a;
    for (int Coordinate::*axis : {&Coordinate::m_x, &Coordinate::m_y, &Coordinate::m_z})
    {
        if (rest.m_min.*axis < b.m_min.*axis)
        {
            auto below = rest;
            below.m_max.*axis = b.m_min.*axis - 1;
            parts.push_back(below);
            rest.m_min.*axis = b.m_min.*axis;
        }
        if (rest.m_max.*axis > b.m_max.*axis)
        {
            auto above = rest;
            above.m_min.*axis = b.m_max.*axis + 1;
            parts.push_back(above);
            rest.m_max.*axis = b.m_max.*axis;
        }
    }
    return parts;
}
} // namespace Editor
