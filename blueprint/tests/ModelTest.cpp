// Models: placing, removing and finding bricks, the version stamps, model-wide effects, the sprite
// override and the enclosed bits, on a clock the test sets.
#include "BlueprintImpl.h"

#include <blueprint/Model.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Model::BrickKind;
using Brick = boost::intrusive_ptr<Model::IBrick>;
using Cell = Model::IModel::Cell;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Members are built in declaration order, so the fake clock is registered before the blueprint and
// the default model are made; stamps then read times the test sets with SetNow.
class ModelTest : public ::testing::Test
{
protected:
    // Sizes a fresh brick without placing it, so a test can hand it to PlaceBrick itself and
    // inspect what happens.
    Brick NewBrick(BrickKind kind = BrickKind::Cube, Model::IBrick::Size size = {1, 1, 1})
    {
        auto brick = m_blueprint.NewBrick(kind);
        brick->SetSize(size);
        return brick;
    }

    // Returns the brick whether or not PlaceBrick took it in, so callers can check rejected
    // placements too.
    Brick Place(const Cell& position, BrickKind kind = BrickKind::Cube, Model::IBrick::Size size = {1, 1, 1})
    {
        auto brick = NewBrick(kind, size);
        m_model->PlaceBrick(position, brick);
        return brick;
    }

    // Reads the Enclosed bit straight from the brick's flags; it is set only by the model's lazy
    // enclosure test, never by placing.
    static bool Enclosed(const Brick& brick) { return (brick->Flags() & Model::IBrick::Enclosed) != 0; }

    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    Model::BlueprintImpl m_blueprint;
    // Cells of this default model run from 0 to 9 on each axis.
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint.NewModel("model", {10, 10, 10});
};

TEST_F(ModelTest, ANewModelIsEmptyWithItsBoxFromTheOriginToSizeLessOne)
{
    const auto model = m_blueprint.NewModel("x", {4, 5, 6});

    EXPECT_EQ(model->GetSize(), (Cell{4, 5, 6}));
    // The box ends at size minus one on each axis: a size of 4, 5, 6 gives a maximum corner of 3,
    // 4, 5.
    EXPECT_EQ(model->GetBox(), (Common::AlignedBox<int>{{0, 0, 0}, {3, 4, 5}}));
    EXPECT_EQ(model->GetName(), "x");
    EXPECT_EQ(model->GetVersion(), 0u);
    EXPECT_THAT(model->Bricks(), IsEmpty());
    EXPECT_EQ(model->GetSpriteSizesOverride(), std::nullopt);
}

TEST_F(ModelTest, ABrickPartlyOutsideTheBoxKeepsItsNewPositionButIsNotAdded)
{
    const auto inside = Place({0, 0, 0});
    m_clock->SetNow(50);
    // Two cells wide, so at x 9 it covers x 9 and 10, and 10 lies outside the 0 to 9 box.
    const auto brick = NewBrick(BrickKind::Cube, {2, 1, 1});

    m_model->PlaceBrick({9, 3, 4}, brick);

    EXPECT_EQ(brick->GetPosition(), (Cell{9, 3, 4}));
    EXPECT_THAT(m_model->Bricks(), ElementsAre(inside));
    EXPECT_EQ(m_model->BrickAt({9, 3, 4}), nullptr);
    // The clock reads 50, yet the version stays 0: a rejected placement stamps nothing.
    EXPECT_EQ(m_model->GetVersion(), 0u);
}

TEST_F(ModelTest, ABrickPlacedOverOthersRemovesEveryOneItOverlapsAndStamps)
{
    const auto first = Place({2, 2, 2});
    const auto second = Place({3, 2, 2});
    const auto apart = Place({4, 2, 2});
    m_clock->SetNow(1234);

    // The new brick covers x 2 and 3, so both earlier bricks there go, while the one at x 4 stays;
    // the newcomer is listed after the survivor.
    const auto wide = Place({2, 2, 2}, BrickKind::Cube, {2, 1, 1});

    EXPECT_THAT(m_model->Bricks(), ElementsAre(apart, wide));
    EXPECT_EQ(m_model->BrickAt({2, 2, 2}), wide.get());
    EXPECT_EQ(m_model->BrickAt({3, 2, 2}), wide.get());
    EXPECT_EQ(m_model->BrickAt({4, 2, 2}), apart.get());
    EXPECT_EQ(m_model->GetVersion(), 1234u);
    EXPECT_THAT(m_model->GetSpatialIndex()->QueryCell({3, 2, 2}), ElementsAre(wide.get()));
}

TEST_F(ModelTest, PlacingABrickTheModelHoldsMovesIt)
{
    const auto brick = Place({1, 1, 1});
    const auto other = Place({5, 5, 5});

    // The moved brick is listed after the other, and both its old cell and the index entry at that
    // cell are cleared.
    m_model->PlaceBrick({6, 2, 3}, brick);

    EXPECT_THAT(m_model->Bricks(), ElementsAre(other, brick));
    EXPECT_EQ(m_model->BrickAt({1, 1, 1}), nullptr);
    EXPECT_EQ(m_model->BrickAt({6, 2, 3}), brick.get());
    EXPECT_THAT(m_model->GetSpatialIndex()->QueryCell({1, 1, 1}), IsEmpty());
    EXPECT_THAT(m_model->GetSpatialIndex()->QueryCell({6, 2, 3}), ElementsAre(brick.get()));
}

TEST_F(ModelTest, PlacingAHeldBrickWhereItOverlapsItselfKeepsOneEntry)
{
    const auto brick = Place({1, 1, 1}, BrickKind::Cube, {3, 1, 1});

    // Covering x 1 to 3 and moved to cover 2 to 4, it overlaps its own old cells; it must not
    // remove itself or appear twice.
    m_model->PlaceBrick({2, 1, 1}, m_model->Bricks().front());

    EXPECT_THAT(m_model->Bricks(), ElementsAre(brick));
    EXPECT_EQ(m_model->BrickAt({1, 1, 1}), nullptr);
    EXPECT_EQ(m_model->BrickAt({4, 1, 1}), brick.get());
}

TEST_F(ModelTest, PlacingAHeldBrickOutsideTheBoxTakesItOut)
{
    const auto brick = Place({1, 1, 1}, BrickKind::Cube, {3, 1, 1});

    // Three wide at x 8 it would cover 8 to 10, so the held brick leaves the model rather than
    // staying at its old place.
    m_model->PlaceBrick({8, 1, 1}, brick);

    EXPECT_THAT(m_model->Bricks(), IsEmpty());
    EXPECT_EQ(m_model->BrickAt({1, 1, 1}), nullptr);
}

TEST_F(ModelTest, RemoveBrickTakesOutTheBrickCoveringTheCellAndStampsOnlyThen)
{
    const auto kept = Place({0, 0, 0});
    const auto large = Place({3, 3, 3}, BrickKind::Wedge, {2, 3, 2});
    m_clock->SetNow(70);

    // No brick covers (7, 7, 7), so nothing is removed and the version stays 0.
    m_model->RemoveBrick({7, 7, 7});
    EXPECT_EQ(m_model->GetVersion(), 0u);

    // The wedge covers x 3 to 4, y 3 to 5 and z 3 to 4; (4, 5, 4) is its far corner, not its
    // position.
    m_model->RemoveBrick({4, 5, 4});
    EXPECT_EQ(m_model->GetVersion(), 70u);
    EXPECT_THAT(m_model->Bricks(), ElementsAre(kept));
    EXPECT_EQ(m_model->BrickAt({3, 3, 3}), nullptr);
    // The query box spans the whole 10-cell model, so only the kept brick remains indexed
    // anywhere.
    EXPECT_THAT(m_model->GetSpatialIndex()->QueryBox({{0, 0, 0}, {10, 10, 10}}), ElementsAre(kept.get()));
}

TEST_F(ModelTest, SetSizeRemovesTheBricksThatStickOutAndStampsOnlyWhenItRemoves)
{
    const auto inside = Place({0, 0, 0}, BrickKind::Cube, {4, 4, 4});
    const auto partly = Place({4, 0, 0}, BrickKind::Cylinder, {2, 1, 1});
    const auto outside = Place({7, 7, 7});
    const auto edge = Place({0, 4, 0});

    m_clock->SetNow(10);
    // Growing removes nothing and so leaves the version at 0 even though the clock moved.
    m_model->SetSize({10, 10, 12});
    EXPECT_EQ(m_model->GetVersion(), 0u);

    m_clock->SetNow(20);
    // At size 5 cells run 0 to 4: the 4-cube at the origin and the unit cube at y 4 fit, the
    // cylinder at x 4 to 5 and the cube at 7 do not.
    m_model->SetSize({5, 5, 5});
    EXPECT_EQ(m_model->GetSize(), (Cell{5, 5, 5}));
    EXPECT_THAT(m_model->Bricks(), ElementsAre(inside, edge));
    EXPECT_EQ(m_model->BrickAt({4, 0, 0}), nullptr);
    EXPECT_EQ(m_model->GetVersion(), 20u);
}

// The clock stands still here, as it does for edits within one tick: only the revision tells them
// apart.
TEST_F(ModelTest, EveryStampMovesTheRevisionOnAndNoTwoModelsShareOne)
{
    // Two models made from the same blueprint start with different revisions.
    const auto other = m_blueprint.NewModel("other", {10, 10, 10});
    EXPECT_NE(other->GetRevision(), m_model->GetRevision());
    std::vector<std::uint64_t> seen{m_model->GetRevision(), other->GetRevision()};
    // Fails if the model's current revision matches any revision recorded so far, then records it.
    const auto movedOn = [&](const char* change) {
        EXPECT_THAT(seen, ::testing::Not(::testing::Contains(m_model->GetRevision()))) << change;
        seen.push_back(m_model->GetRevision());
    };

    Place({1, 1, 1});
    movedOn("placed");
    m_model->RemoveBrick({1, 1, 1});
    movedOn("removed");
    m_model->SetName("renamed");
    movedOn("renamed");
    m_model->Touch();
    movedOn("touched");

    // Effects, look-ups and SetVersion are checked together: none of them may move the revision.
    const auto before = m_model->GetRevision();
    m_model->SetEffect(Sfx::EffectKind::NoLight, 3);
    m_model->BrickAt({1, 1, 1});
    m_model->SetVersion(7);
    EXPECT_EQ(m_model->GetRevision(), before) << "neither effects, look-ups nor a set version change the bricks";
    EXPECT_EQ(m_model->GetVersion(), 7u);
}

TEST_F(ModelTest, OnlyStructuralChangesStampTheVersion)
{
    const auto brick = Place({1, 1, 1});
    m_clock->SetNow(5);
    m_model->SetEffect(Sfx::EffectKind::NoLight, 3);
    m_model->RemoveEffect(Sfx::EffectKind::NoLight);
    m_model->ClearEffects();
    m_model->Bricks();
    m_model->BrickAt({1, 1, 1});
    EXPECT_EQ(m_model->GetVersion(), 0u);

    // Renaming counts as structural and stamps the clock's 5.
    m_model->SetName("renamed");
    EXPECT_EQ(m_model->GetVersion(), 5u);
    EXPECT_EQ(m_model->GetName(), "renamed");

    m_clock->SetNow(6);
    // Touch stamps the current clock time and returns it.
    EXPECT_EQ(m_model->Touch(), 6u);
    EXPECT_EQ(m_model->GetVersion(), 6u);

    // SetVersion writes the version as given, ignoring the clock.
    m_model->SetVersion(99);
    EXPECT_EQ(m_model->GetVersion(), 99u);
}

// Before is the override set up first, set the value under test, stamped whether the version must
// move to the clock's time.
struct OverrideCase
{
    const char* name;
    std::optional<Model::SpriteSizesOverride> before;
    std::optional<Model::SpriteSizesOverride> set;
    bool stamped;
};

TEST_F(ModelTest, TheSpriteOverrideStampsWhenItChangesAndWheneverItIsCleared)
{
    const Model::SpriteSizesOverride sizes{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const Model::SpriteSizesOverride other{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // Clearing stamps even when nothing was set; only setting an equal value leaves the version
    // alone.
    const OverrideCase cases[] = {
        {"cleared while empty", std::nullopt, std::nullopt, true},
        {"cleared", sizes, std::nullopt, true},
        {"set while empty", std::nullopt, sizes, true},
        {"set to another", sizes, other, true},
        {"set to the same", sizes, sizes, false},
    };
    for (const auto& entry : cases)
    {
        // A fresh model per case keeps one case's override out of the next.
        const auto model = m_blueprint.NewModel("sprites", {2, 2, 2});
        model->SetSpriteSizesOverride(entry.before);
        // Resets whatever stamp the setup call left, so only the call under test can move the
        // version to 500.
        model->SetVersion(1);
        m_clock->SetNow(500);

        model->SetSpriteSizesOverride(entry.set);

        EXPECT_EQ(model->GetVersion(), entry.stamped ? 500u : 1u) << entry.name;
        EXPECT_EQ(model->GetSpriteSizesOverride(), entry.set) << entry.name;
    }
}

// The zero is pushed to bricks already placed, but bricks placed later still get the last nonzero
// magnitude, 5.
TEST_F(ModelTest, AZeroModelEffectReachesTheBricksButAnEarlierMagnitudeStaysForLaterBricks)
{
    const auto early = Place({1, 1, 1});
    m_model->SetEffect(Sfx::EffectKind::Translucency, 5);
    m_model->SetEffect(Sfx::EffectKind::Translucency, 0);
    m_model->SetEffect(Sfx::EffectKind::NoLight, 2);

    const auto late = Place({2, 1, 1});

    EXPECT_EQ(early->GetEffect(Sfx::EffectKind::Translucency), 0);
    EXPECT_EQ(late->GetEffect(Sfx::EffectKind::Translucency), 5);
    EXPECT_EQ(late->GetEffect(Sfx::EffectKind::NoLight), 2);
}

TEST_F(ModelTest, RemovedAndClearedModelEffectsLeaveEveryBrickAndLaterOnes)
{
    const auto early = Place({1, 1, 1});
    m_model->SetEffect(Sfx::EffectKind::Translucency, 5);
    m_model->SetEffect(Sfx::EffectKind::NoLight, 2);
    m_model->RemoveEffect(Sfx::EffectKind::Translucency);
    const auto middle = Place({2, 1, 1});
    m_model->ClearEffects();
    const auto late = Place({3, 1, 1});

    // Removing the effect from the model also takes it off bricks placed before, leaving NoEffect.
    EXPECT_EQ(early->GetEffect(Sfx::EffectKind::Translucency), Model::IBrick::NoEffect);
    EXPECT_EQ(middle->GetEffect(Sfx::EffectKind::Translucency), Model::IBrick::NoEffect);
    // An empty range: the brick carries no effects at all.
    EXPECT_EQ(early->Effects().first, early->Effects().second);
    EXPECT_EQ(middle->Effects().first, middle->Effects().second);
    EXPECT_EQ(late->Effects().first, late->Effects().second);
}

// Unit cubes filling a 3 × 3 × 3 model, the centre one left out.
std::vector<Cell> ShellOfThree()
{
    // Yields 26 cells, ordered x fastest, then y, then z.
    std::vector<Cell> cells;
    for (unsigned short z = 0; z < 3; ++z)
    {
        for (unsigned short y = 0; y < 3; ++y)
        {
            for (unsigned short x = 0; x < 3; ++x)
            {
                // Only (1, 1, 1) fails all three inequalities together.
                if (x != 1 || y != 1 || z != 1)
                {
                    cells.push_back({x, y, z});
                }
            }
        }
    }
    return cells;
}

// Replaces the default model with a 3 × 3 × 3 one that the shell fills exactly.
class Enclosure : public ModelTest
{
protected:
    Enclosure() { m_model = m_blueprint.NewModel("cube", {3, 3, 3}); }

    std::vector<Brick> PlaceShell(BrickKind kind = BrickKind::Cube)
    {
        std::vector<Brick> shell;
        for (const Cell& cell : ShellOfThree())
        {
            // Only (1, 1, 0), the centre's face neighbour below, takes the given kind; every other
            // shell cell is a cube.
            shell.push_back(Place(cell, cell == Cell{1, 1, 0} ? kind : BrickKind::Cube));
        }
        return shell;
    }
};

TEST_F(Enclosure, TheCentreCubePlacedLastIsEnclosedAfterTheNextBricksAndNoOuterCubeIs)
{
    const auto shell = PlaceShell();
    // Reading the bricks here runs the pending tests for the shell before the centre arrives.
    m_model->Bricks();
    const auto centre = Place({1, 1, 1});
    // Placing alone runs no test.
    EXPECT_FALSE(Enclosed(centre)) << "tested only when the bricks are read";

    m_model->Bricks();

    EXPECT_TRUE(Enclosed(centre));
    for (const auto& brick : shell)
    {
        EXPECT_FALSE(Enclosed(brick)) << brick->GetPosition().m_x << brick->GetPosition().m_y << brick->GetPosition().m_z;
    }
}

TEST_F(Enclosure, EveryLookUpRunsThePendingTests)
{
    PlaceShell();
    const auto centre = Place({1, 1, 1});
    // A look-up at an unrelated cell still runs the pending tests.
    m_model->BrickAt({0, 0, 0});
    EXPECT_TRUE(Enclosed(centre));

    // Replaces the centre; the following removal runs the new brick's test first, and (2, 2, 2)
    // only touches a corner.
    const auto again = Place({1, 1, 1});
    m_model->RemoveBrick({2, 2, 2});
    EXPECT_TRUE(Enclosed(again)) << "tested before the removal, which is no neighbour";
}

TEST_F(Enclosure, ANeighbourThatIsNoCubeLeavesTheCentreShowing)
{
    // A wedge below the centre breaks the all-cube cover.
    PlaceShell(BrickKind::Wedge);
    const auto centre = Place({1, 1, 1});

    m_model->Bricks();

    EXPECT_FALSE(Enclosed(centre));
}

TEST_F(Enclosure, ABrickPlacedBeforeItsNeighboursStaysShowingAfterThey)
{
    const auto centre = Place({1, 1, 1});
    // The centre is tested now, with no neighbours, and stays showing since neighbours placed
    // later do not test it again.
    m_model->Bricks();
    PlaceShell();

    m_model->Bricks();

    EXPECT_FALSE(Enclosed(centre));
}

TEST_F(Enclosure, RemovingANeighbourClearsTheBitForGood)
{
    PlaceShell();
    const auto centre = Place({1, 1, 1});
    m_model->Bricks();
    ASSERT_TRUE(Enclosed(centre));

    // (0, 0, 0) shares only a corner with the centre, while (1, 2, 1) is the face neighbour above.
    m_model->RemoveBrick({0, 0, 0});
    EXPECT_TRUE(Enclosed(centre)) << "a corner is no face neighbour";
    m_model->RemoveBrick({1, 2, 1});
    EXPECT_FALSE(Enclosed(centre));

    Place({1, 2, 1});
    m_model->Bricks();
    EXPECT_FALSE(Enclosed(centre)) << "neighbours are not tested again";
}

// The large cube covers x 2 to 4, y 2 to 3, z 2 to 3; the fill below covers x 1 and 5, y 1 and 4,
// z 0 to 1 and 4 around it.
TEST_F(ModelTest, ALargeBrickIsEnclosedOnlyWhenCubesCoverEveryCellAroundIt)
{
    // A 3 × 2 × 2 cube at (2, 2, 2), its faces covered by cubes of several sizes.
    const auto fill = [this](bool leaveGap) {
        // Each fill starts from a fresh model so the two runs share no bricks.
        m_model = m_blueprint.NewModel("large", {10, 10, 10});
        Place({1, 2, 2}, BrickKind::Cube, {1, 2, 2});
        Place({5, 1, 1}, BrickKind::Cube, {1, 4, 4});
        Place({2, 1, 2}, BrickKind::Cube, {2, 1, 2});
        Place({4, 1, 2}, BrickKind::Cube, {1, 1, 2});
        Place({2, 4, 2}, BrickKind::Cube, {3, 1, 1});
        if (!leaveGap)
        {
            // Without this row the cells at y 4, z 3 above the large brick stay uncovered.
            Place({2, 4, 3}, BrickKind::Cube, {3, 1, 1});
        }
        Place({0, 0, 0}, BrickKind::Cube, {5, 5, 2});
        Place({0, 0, 4}, BrickKind::Cube, {5, 5, 1});
        // Placed last so its test runs after all neighbours are in.
        return Place({2, 2, 2}, BrickKind::Cube, {3, 2, 2});
    };

    const auto enclosed = fill(false);
    m_model->Bricks();
    EXPECT_TRUE(Enclosed(enclosed));

    const auto open = fill(true);
    m_model->Bricks();
    EXPECT_FALSE(Enclosed(open));
}
} // namespace
