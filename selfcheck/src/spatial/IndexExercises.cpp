/*
 * Runs the axis, plane and space bucket indexes through fixed insertions, removals and queries,
 * then through items placed by the seed step. The plane and space exercises each start from their
 * own fixed seed and keep advancing that one value. The random query points therefore depend on
 * every placement drawn before them. Each exercise returns its query answers as copies.
 */
#include "spatial/IndexExercises.h"

#include "NextSeed.h"
#include "spatial/RandomPlacements.h"

#include <map>
#include <utility>

namespace Selfcheck
{
namespace
{
// Side of every random square and box; with corners from 0 to 9.9999, the far corners reach at
// most 12.9999.
constexpr float SideOfRandomItems = 3.0f;
constexpr int RandomPoints = 10;
} // namespace

SpaceIndex MakeSpaceIndex()
{
    return SpaceIndex(1.0f, 2.0f, 3.0f);
}

AxisFindings ExerciseSpatialIndex1()
{
    AxisFindings found;
    // Cell size 1, so 10.32 falls in the bucket from 10 to 11, the same bucket the items placed at
    // 10 land in.
    Model::AxisIndex<Item> index(1.0f);
    index.Insert(1234, 0.52f, 0.57f);
    index.Insert(4321, 0.14f, 0.27f);
    index.Insert(9876, 1.52f, 4.57f);
    index.Insert(6789, 2.12f, 4.0f);
    // 9876 was placed from 1.52 to 4.57; the query after it asks at the position 9876, not for the
    // item.
    index.Remove(9876);
    found.m_farOff = index.ItemsAt(9876.0f);

    for (Item item = 0; item < 500; ++item)
    {
        index.Insert(item, 10.0f, 10.0f);
    }
    // 500 and 523 were never inserted.
    for (const Item item : {75, 0, 499, 500, 134, 523})
    {
        index.Remove(item);
    }
    found.m_atTen = index.ItemsAt(10.32f);
    // m_atTen is a copy, so removing from the index while walking it is allowed.
    for (const Item item : found.m_atTen)
    {
        index.Remove(item);
    }
    found.m_atTenEmptied = index.ItemsAt(10.32f);
    return found;
}

PlaneFindings ExerciseSpatialIndex2()
{
    PlaneFindings found;
    // Cell size 1.5 on both axes: 0.75 falls in the bucket from 0 to 1.5, and 1.75 in the one from
    // 1.5 to 3.
    PlaneIndex index(1.5f);
    index.Insert(312541, 0.0f, 10.0f, 0.0f, 10.0f);
    index.Insert(2313, -4.2f, 2.1000004f, -4.3f, 2.7999997f);
    found.m_atFirstPoint = QueryPoint2(index, 0.75f, 0.75f);
    index.Insert(743, 0.0f, 2.0f, 0.0f, 1.0f);
    found.m_afterAddingAnother = QueryPoint2(index, 0.75f, 1.75f);

    std::uint64_t seed = 36987685;
    std::map<std::pair<float, float>, Item> centres;
    for (int square = 0; square < 100; ++square)
    {
        const RandomSquare placed = NextSquare(seed);
        const float maxX = placed.m_x + SideOfRandomItems;
        const float maxY = placed.m_y + SideOfRandomItems;
        index.Insert(placed.m_item, placed.m_x, maxX, placed.m_y, maxY);
        // Keyed by centre, so two squares with one centre keep only the later item, and the
        // queries below run in ascending centre order.
        centres[{(placed.m_x + maxX) * 0.5f, (placed.m_y + maxY) * 0.5f}] = placed.m_item;
    }
    for (const auto& [centre, item] : centres)
    {
        found.m_atCentres.push_back(QueryPoint2(index, centre.first, centre.second));
    }

    for (int point = 0; point < RandomPoints; ++point)
    {
        // The seed carries on from the last square drawn.
        seed = NextSeed(seed);
        const float x = Fraction(seed);
        seed = NextSeed(seed);
        const float y = Fraction(seed);
        // QueryPoint2 answers with a copy, so each item can be removed from the index while the
        // answer is walked.
        for (const Item item : QueryPoint2(index, x, y))
        {
            index.Remove(item);
            found.m_removed.insert(item);
        }
    }
    return found;
}

SpaceFindings ExerciseSpatialIndex3()
{
    SpaceFindings found;
    SpaceIndex index = MakeSpaceIndex();
    index.Insert(32357, {{0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f}});
    index.Insert(434, {{5.0f, 5.0f, 5.0f}, {15.0f, 15.0f, 15.0f}});
    index.Insert(43454, {{-5.0f, 5.0f, 5.0f}, {5.0f, 15.0f, 15.0f}});
    found.m_atFirstPoint = index.QueryPoint({2.5f, 2.5f, 2.5f});

    std::uint64_t seed = 2311642;
    // A later box of an item moves it, so the last centre is the one to ask at.
    std::map<Item, SpaceIndex::Point> centres;
    // Items only range from 100 to 599, so 1762 draws give many items more than one box.
    for (int box = 0; box < 1762; ++box)
    {
        const RandomBox placed = NextBox(seed);
        const SpaceIndex::Point min{placed.m_x, placed.m_y, placed.m_z};
        const SpaceIndex::Point max{min.m_x + SideOfRandomItems, min.m_y + SideOfRandomItems, min.m_z + SideOfRandomItems};
        index.Insert(placed.m_item, {min, max});
        centres[placed.m_item] = {(min.m_x + max.m_x) * 0.5f, (min.m_y + max.m_y) * 0.5f, (min.m_z + max.m_z) * 0.5f};
    }
    for (const auto& [item, centre] : centres)
    {
        found.m_atCentres.emplace(item, index.QueryPoint(centre));
    }

    for (int point = 0; point < RandomPoints; ++point)
    {
        SpaceIndex::Point at;
        // Each coordinate takes its own seed step, in x, y, z order.
        for (float* coordinate : {&at.m_x, &at.m_y, &at.m_z})
        {
            seed = NextSeed(seed);
            *coordinate = Fraction(seed);
        }
        const std::vector<Item> items = index.QueryPoint(at);
        // The whole answer is removed at once; the set counts an item found at two points only
        // once.
        index.RemoveAll(items);
        found.m_removed.insert(items.begin(), items.end());
    }
    return found;
}
} // namespace Selfcheck
