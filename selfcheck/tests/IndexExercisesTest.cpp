// The random placements and what the index exercises find, against values worked out by hand.
#include "NextSeed.h"
#include "spatial/IndexExercises.h"
#include "spatial/PlaneIndex.h"
#include "spatial/RandomPlacements.h"

#include <blueprint/AxisIndex.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

TEST(NextSeed, StepsAsTheSeedProviderDoesAndNeverDividesByZero)
{
    // 122034848 mod 1090166 is 1026422.
    EXPECT_EQ(Selfcheck::NextSeed(1), 1026422ull * 1232133ull - 3321350ull);
    // The one s whose divisor s · 995613 + 94553 wraps to 0.
    std::uint64_t inverse = 1;
    // Newton's step for the inverse of an odd number modulo 2^64. 995613 is 1 modulo 4, so the
    // start value 1 is right in two bits; six doublings give 128, more than the 64 needed.
    for (int i = 0; i < 6; ++i)
    {
        inverse *= 2 - 995613ull * inverse;
    }
    // Then s · 995613 is -94553 modulo 2^64, and adding 94553 wraps to 0; unsigned wrap-around is
    // defined.
    const std::uint64_t s = (0 - 94553ull) * inverse;
    ASSERT_EQ(s * 995613ull + 94553ull, 0u);
    // Pins the value NextSeed must give when that divisor is zero.
    EXPECT_EQ(Selfcheck::NextSeed(s), (s * 121483647ull + 551201ull) * 1232133ull - 3321350ull);
}

// These are the starting seeds of ExerciseSpatialIndex2 and ExerciseSpatialIndex3, so these are
// the first placements those exercises insert.
TEST(RandomPlacements, TheFirstSquaresAndBoxesAreTheKnownOnes)
{
    std::uint64_t squares = 36987685;
    for (const Selfcheck::RandomSquare expected : {Selfcheck::RandomSquare{6810, 6.3618f, 9.503f}, {175433, 4.833f, 6.6431f}})
    {
        // NextSquare advances squares in place, so the second pass checks the second draw.
        const auto drawn = Selfcheck::NextSquare(squares);
        EXPECT_EQ(drawn.m_item, expected.m_item);
        // EXPECT_FLOAT_EQ allows four units in the last place; an exact compare could fail because
        // the division by 10000 rounds.
        EXPECT_FLOAT_EQ(drawn.m_x, expected.m_x);
        EXPECT_FLOAT_EQ(drawn.m_y, expected.m_y);
    }

    std::uint64_t boxes = 2311642;
    for (const Selfcheck::RandomBox expected :
         {Selfcheck::RandomBox{460, 7.4748f, 1.5763f, 0.8352f}, {347, 0.1325f, 8.3748f, 1.5239f}})
    {
        const auto drawn = Selfcheck::NextBox(boxes);
        EXPECT_EQ(drawn.m_item, expected.m_item);
        EXPECT_FLOAT_EQ(drawn.m_x, expected.m_x);
        EXPECT_FLOAT_EQ(drawn.m_y, expected.m_y);
        EXPECT_FLOAT_EQ(drawn.m_z, expected.m_z);
    }
}

TEST(QueryPoint2, FindsTheItemsOfBothBucketsAscending)
{
    Selfcheck::PlaneIndex index(1.0f);
    index.Insert(9, 0.0f, 3.0f, 0.0f, 1.0f);
    index.Insert(4, 0.0f, 1.0f, 0.0f, 3.0f);
    index.Insert(6, 0.0f, 3.0f, 0.0f, 3.0f);

    // With cell size 1, the y bucket of 0.5 and the x bucket of 0.5 both hold all three items. At
    // x 2.5, item 4, which ends at x 1, drops out.
    EXPECT_THAT(Selfcheck::QueryPoint2(index, 0.5f, 0.5f), ElementsAre(4u, 6u, 9u));
    EXPECT_THAT(Selfcheck::QueryPoint2(index, 2.5f, 0.5f), ElementsAre(6u, 9u));
    EXPECT_THAT(Selfcheck::QueryPoint2(index, 0.5f, 2.5f), ElementsAre(4u, 6u));
    EXPECT_THAT(Selfcheck::QueryPoint2(index, 0.5f, 7.5f), IsEmpty());
    EXPECT_THAT(Selfcheck::QueryPoint2(index, 7.5f, 0.5f), IsEmpty());
}

TEST(IndexExercises, OneAxisKeepsWhatWasNotRemovedThenNothing)
{
    const auto found = Selfcheck::ExerciseSpatialIndex1();
    EXPECT_THAT(found.m_farOff, IsEmpty());
    // 500 were inserted and four of the six removals were present: 496 remain.
    EXPECT_EQ(found.m_atTen.size(), 496u);
    EXPECT_THAT(found.m_atTen, testing::Not(testing::Contains(testing::AnyOf(0u, 75u, 134u, 499u))));
    EXPECT_THAT(found.m_atTenEmptied, IsEmpty());
}

TEST(IndexExercises, ThePlaneFindsTheTwoLargeItemsButNotOneEndingBelowThePoint)
{
    const auto found = Selfcheck::ExerciseSpatialIndex2();
    EXPECT_THAT(found.m_atFirstPoint, ElementsAre(2313u, 312541u));
    // 743 reaches y = 1, inside the bucket before the one holding 1.75.
    EXPECT_THAT(found.m_afterAddingAnother, ElementsAre(2313u, 312541u));
}

TEST(IndexExercises, TheSpaceFindsTheItemsHoldingThePointOnEveryAxis)
{
    const auto found = Selfcheck::ExerciseSpatialIndex3();
    // 434 starts at 5: x's bucket of 2.5 is [2, 3), which it does not reach.
    EXPECT_THAT(found.m_atFirstPoint, ElementsAre(32357u));
    // Each item's last box holds its own centre.
    ASSERT_FALSE(found.m_atCentres.empty());
    for (const auto& [item, items] : found.m_atCentres)
    {
        EXPECT_THAT(items, testing::Contains(item)) << "item " << item;
    }
}

TEST(AxisIndex, ABucketNeverMadeAnswersEmpty)
{
    Model::AxisIndex<Selfcheck::Item> index(1.0f);
    index.Insert(1, 0.0f, 2.0f);
    // Far below and far above the buckets of the only item.
    EXPECT_THAT(index.ItemsAt(-40.0f), IsEmpty());
    EXPECT_THAT(index.ItemsAt(1e30f), IsEmpty());
}
} // namespace
