#pragma once
// The model service's bucket index driven with fixed and random items: one axis, two axes as a
// plane, three as a space with a cell size of its own per axis. What the queries found is handed
// back for whoever wants to compare it; the self test itself drops it. Plain functions; any
// thread.
#include "spatial/PlaneIndex.h"

#include <blueprint/SpatialIndex.h>

#include <map>
#include <set>
#include <vector>

namespace Selfcheck
{
// Cell sizes 1, 2 and 3 on x, y and z.
using SpaceIndex = Model::BasicSpatialIndex<Item>;
SpaceIndex MakeSpaceIndex();

struct AxisFindings
{
    // At 9876, where no bucket was ever made.
    std::vector<Item> m_farOff;
    // The items 0 to 499 at 10, after six removals, and again after the first answer's removal.
    std::vector<Item> m_atTen;
    std::vector<Item> m_atTenEmptied;
};

AxisFindings ExerciseSpatialIndex1();

struct PlaneFindings
{
    std::vector<Item> m_atFirstPoint;
    std::vector<Item> m_afterAddingAnother;
    std::vector<std::vector<Item>> m_atCentres;
    // The items found at ten random points, each taken out of the index when found.
    std::set<Item> m_removed;
};

PlaneFindings ExerciseSpatialIndex2();

struct SpaceFindings
{
    std::vector<Item> m_atFirstPoint;
    // Per item, what its last box's centre holds.
    std::map<Item, std::vector<Item>> m_atCentres;
    std::set<Item> m_removed;
};

SpaceFindings ExerciseSpatialIndex3();
} // namespace Selfcheck
