// The commands that change single bricks, run on a real model through the editor's executor.
#include "CommandServices.h"
#include "base/BoxOperations.h"
#include "commands/AddBrickCommand.h"
#include "commands/ClearBoxCommand.h"
#include "commands/EraseBrickCommand.h"
#include "commands/EraseBricksCommand.h"
#include "commands/RotateBrickInternalsCommand.h"
#include "commands/ScaleBrickCommand.h"
#include "commands/SetBrickColorCommand.h"
#include "commands/SetBrickGradientCommand.h"
#include "commands/TranslateBrickCommand.h"

#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Model::IModel::Cell;

// Boxes are inclusive at both corners, and the shared part is taken per axis. In "touching in one
// layer", x gives 0..2 with 2..5, which is 2..2; y gives 0..2 with -1..1, which is 0..1; z gives
// 0..2 with 1..9, which is 1..2. In "side by side", x 0..2 and 3..5 share no cell.
TEST(IntersectBoxes, SharesCellsPerAxisAndIsEmptyWhenAnyAxisIsEmpty)
{
    struct Case
    {
        const char* what;
        Box a;
        Box b;
        // No value where the boxes share no cell.
        std::optional<Box> shared;
    };
    // "inverted axis" has b's y running from 6 down to 3. It lies inside a, yet it must give no
    // box because b itself holds no cell on that axis.
    const Case cases[] = {
        {"disjoint", {{0, 0, 0}, {2, 2, 2}}, {{5, 0, 0}, {7, 2, 2}}, std::nullopt},
        {"side by side", {{0, 0, 0}, {2, 2, 2}}, {{3, 0, 0}, {5, 2, 2}}, std::nullopt},
        {"touching in one layer", {{0, 0, 0}, {2, 2, 2}}, {{2, -1, 1}, {5, 1, 9}}, Box{{2, 0, 1}, {2, 1, 2}}},
        {"nested", {{0, 0, 0}, {9, 9, 9}}, {{2, 3, 4}, {5, 6, 7}}, Box{{2, 3, 4}, {5, 6, 7}}},
        {"one axis apart", {{0, 0, 0}, {9, 9, 9}}, {{2, 3, 10}, {5, 6, 12}}, std::nullopt},
        {"inverted axis", {{0, 0, 0}, {9, 9, 9}}, {{2, 6, 4}, {5, 3, 7}}, std::nullopt},
        {"one cell", {{-4, -4, -4}, {-4, -4, -4}}, {{-9, -9, -9}, {0, 0, 0}}, Box{{-4, -4, -4}, {-4, -4, -4}}},
    };
    for (const auto& [what, a, b, shared] : cases)
    {
        EXPECT_EQ(Editor::IntersectBoxes(a, b), shared) << what;
        // Swapping the arguments must give the same answer.
        EXPECT_EQ(Editor::IntersectBoxes(b, a), shared) << what;
    }
}

class BrickCommands : public SculptorTest::CommandServices
{
protected:
    // Sums up each brick's box as its min digits, a dash and its max digits. The model is 10 cells
    // a side, so each coordinate is one digit: "222-333" is the brick from (2, 2, 2) to (3, 3, 3).
    // The set sorts the strings, which fixes the order ElementsAre checks.
    std::set<std::string> Bricks() const
    {
        std::set<std::string> bricks;
        for (const auto& brick : m_model->Bricks())
        {
            const auto& box = brick->GetBox();
            bricks.insert(std::to_string(box.m_min.m_x) + std::to_string(box.m_min.m_y) + std::to_string(box.m_min.m_z) +
                          "-" + std::to_string(box.m_max.m_x) + std::to_string(box.m_max.m_y) +
                          std::to_string(box.m_max.m_z));
        }
        return bricks;
    }
};

TEST_F(BrickCommands, AddingOnAnOccupiedCellReplacesTheBrickAndUndoBringsItBack)
{
    Model::IBrick* old = Place({4, 4, 4}, {1, 1, 1}, {1, 2, 3});
    auto brick = NewBrick({4, 4, 4}, {1, 1, 1}, {9, 9, 9}, Model::BrickKind::Wedge);
    Model::IBrick* added = brick.get();

    // The test's own reference is dropped after the add, but `added` is still compared by address.
    // These checks lean on the model or the command holding the brick.
    Execute(new Editor::AddBrickCommand(*m_model, brick));
    brick.reset();
    EXPECT_EQ(m_model->BrickAt({4, 4, 4}), added);
    EXPECT_EQ(m_model->Bricks().size(), 1u);

    m_executor.Undo();
    // Undo gives back the very same old object with its colour, not a copy.
    EXPECT_EQ(m_model->BrickAt({4, 4, 4}), old);
    EXPECT_EQ(old->GetColor(), (Common::Rgb{1, 2, 3}));
    EXPECT_EQ(m_model->Bricks().size(), 1u);

    m_executor.Redo();
    // Redo puts back the same object the add first placed.
    EXPECT_EQ(m_model->BrickAt({4, 4, 4}), added);
    EXPECT_EQ(m_model->Bricks().size(), 1u);
}

// The model drops every brick a new one overlaps; undo must bring back each of them.
TEST_F(BrickCommands, AddingALargeBrickOverSeveralAndUndoingRestoresThemAllWithTheirColours)
{
    // Two of these, (2, 2, 2) and (3, 3, 3), lie inside the 2x2x2 brick added below. The one at
    // (5, 2, 2) lies outside it.
    Place({2, 2, 2}, {1, 1, 1}, {10, 20, 30});
    Place({3, 3, 3}, {1, 1, 1}, {40, 50, 60});
    Place({5, 2, 2}, {1, 1, 1}, {70, 80, 90});
    const auto before = Contents(*m_model);

    // A one-cell add and its undo come first, so the model matches `before` again when the large
    // add runs.
    Execute(Editor::MakeAddBrickCommand({2, 2, 2}, {1, 1, 1}, Model::BrickKind::Cube, *m_model));
    m_executor.Undo();
    // Size {2, 2, 2} at (2, 2, 2) covers 2..3 on each axis, which drops the bricks at (2, 2, 2)
    // and (3, 3, 3).
    Execute(new Editor::AddBrickCommand(*m_model, NewBrick({2, 2, 2}, {2, 2, 2})));
    EXPECT_THAT(Bricks(), ::testing::ElementsAre("222-333", "522-522"));

    // One undo must bring back both dropped bricks, with colours (10, 20, 30) and (40, 50, 60).
    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
}

TEST_F(BrickCommands, AMadeBrickHasTheKindColourAndCellAsked)
{
    Execute(Editor::MakeAddBrickCommand({1, 2, 3}, {7, 8, 9}, Model::BrickKind::Cone, *m_model));

    const Model::IBrick* brick = m_model->BrickAt({1, 2, 3});
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->GetKind(), Model::BrickKind::Cone);
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{7, 8, 9}));
    // A made brick fills only the cell it was asked for.
    EXPECT_EQ(brick->GetBox(), (Box{{1, 2, 3}, {1, 2, 3}}));
}

// The model keeps out a brick that sticks out of its box; such an add changes what the model
// would have changed anyway and undoes without a brick to take back.
TEST_F(BrickCommands, ABrickStickingOutOfTheModelIsNotAddedAndUndoesCleanly)
{
    Place({8, 0, 0}, {1, 1, 1}, {1, 1, 1});
    Place({9, 0, 0}, {1, 1, 1}, {2, 2, 2});
    const auto before = Contents(*m_model);

    // Size 3 along x from x = 8 spans 8..10, past the last cell 9. The result expected is the
    // brick at (8, 0, 0) gone, while the one at (9, 0, 0) stays, although the new brick would also
    // cover that cell.
    Execute(new Editor::AddBrickCommand(*m_model, NewBrick({8, 0, 0}, {3, 1, 1})));
    EXPECT_THAT(Bricks(), ::testing::ElementsAre("900-900"));

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    // Redo must reach the same state as the first execute.
    m_executor.Redo();
    EXPECT_THAT(Bricks(), ::testing::ElementsAre("900-900"));
}

TEST_F(BrickCommands, ErasingABrickThroughAnyOfItsCellsAndUndoingPutsItBackWhereItWas)
{
    // Covers 3..4 on each axis.
    Model::IBrick* brick = Place({3, 3, 3}, {2, 2, 2});

    // The erase names the far corner (4, 4, 4), not the brick's position cell.
    Execute(new Editor::EraseBrickCommand({4, 4, 4}, *m_model));
    EXPECT_TRUE(m_model->Bricks().empty());
    // The erased brick is also hidden.
    EXPECT_FALSE(brick->IsShown());

    m_executor.Undo();
    EXPECT_EQ(m_model->BrickAt({3, 3, 3}), brick);
    // Undo puts it back with the whole box 3..4, so it is found again through its position cell.
    EXPECT_EQ(brick->GetBox(), (Box{{3, 3, 3}, {4, 4, 4}}));
    // No look is made for it here: the editor's update shows it in the look its place calls for.
    EXPECT_FALSE(brick->IsShown());
}

// Taken out of the model together; undo and redo must still act on each brick as its own erase.
TEST_F(BrickCommands, ErasingManyBricksAtOnceUndoesAndRedoesEachOfThem)
{
    // `large` covers 2..3 and `beside` sits next to it along x. The brick at the origin is placed
    // but not erased.
    Model::IBrick* large = Place({2, 2, 2}, {2, 2, 2}, {1, 1, 1});
    Model::IBrick* beside = Place({4, 2, 2}, {1, 1, 1}, {2, 2, 2});
    Place({0, 0, 0}, {1, 1, 1}, {3, 3, 3});
    Model::IBrick* far = Place({9, 9, 9}, {1, 1, 1}, {4, 4, 4});
    const auto before = Contents(*m_model);

    // Given in an order unlike the placing order; each brick must still come back.
    Execute(Editor::MakeEraseBricksCommand({far, large, beside}, *m_model));
    EXPECT_THAT(Bricks(), ::testing::ElementsAre("000-000"));
    EXPECT_FALSE(large->IsShown());

    // Two rounds show that undo and redo can repeat and still act on the same objects each time.
    for (int round = 0; round < 2; ++round)
    {
        m_executor.Undo();
        EXPECT_EQ(Contents(*m_model), before) << "round " << round;
        // (3, 3, 3) is not large's position cell, so finding it there shows its full box came
        // back.
        EXPECT_EQ(m_model->BrickAt({3, 3, 3}), large);
        EXPECT_EQ(m_model->BrickAt({4, 2, 2}), beside);
        EXPECT_EQ(m_model->BrickAt({9, 9, 9}), far);

        m_executor.Redo();
        EXPECT_THAT(Bricks(), ::testing::ElementsAre("000-000")) << "round " << round;
    }
}

TEST_F(BrickCommands, ErasingAnEmptyCellChangesNothingEitherWay)
{
    Place({0, 0, 0});
    const auto before = ::Test::Record(*m_model);

    // Nothing stands at (5, 5, 5), so both the erase and its undo must leave the record as it was
    // taken.
    Execute(new Editor::EraseBrickCommand({5, 5, 5}, *m_model));
    EXPECT_EQ(::Test::Record(*m_model), before);
    m_executor.Undo();
    EXPECT_EQ(::Test::Record(*m_model), before);
}

TEST_F(BrickCommands, ClearingOneCellOfALargeBrickErasesItOnceAndUndoPlacesItBack)
{
    Model::IBrick* brick = Place({2, 2, 2}, {2, 2, 2});
    Place({0, 0, 0});
    const auto before = Contents(*m_model);

    // The cleared box is one cell inside the 2x2x2 brick, which is enough to erase the whole
    // brick.
    Execute(Editor::MakeClearBoxCommand({{3, 3, 3}, {3, 3, 3}}, *m_model));
    EXPECT_THAT(Bricks(), ::testing::ElementsAre("000-000"));

    m_executor.Undo();
    // Undo restores the same object, not a new brick of the same box.
    EXPECT_EQ(m_model->BrickAt({3, 3, 3}), brick);
    EXPECT_EQ(Contents(*m_model), before);
}

// The model's box is (0, 0, 0) to (9, 9, 9); what lies outside it is never cleared.
TEST_F(BrickCommands, AClearBoxIsCutToTheModelAndIsANullCommandOutsideIt)
{
    struct Case
    {
        const char* what;
        Box box;
        std::optional<std::set<std::string>> left; // none for a null command
    };
    // Each box is cut to cells 0..9. "outside" starts at x = 10, "below" ends at x = -1 and
    // "inverted" runs x from 5 down to 4, so none of them keeps a cell. "over the edge" keeps 8..9
    // and clears only (9, 9, 9). "from below" keeps 0..0 and clears only the origin.
    const std::vector<Case> cases = {
        {"outside", {{10, 0, 0}, {20, 9, 9}}, std::nullopt},
        {"below", {{-5, -5, -5}, {-1, 9, 9}}, std::nullopt},
        {"inverted", {{5, 5, 5}, {4, 9, 9}}, std::nullopt},
        {"over the edge", {{8, 8, 8}, {30, 30, 30}}, std::set<std::string>{"000-000", "555-555"}},
        {"from below", {{-3, -3, -3}, {0, 0, 0}}, std::set<std::string>{"555-555", "999-999"}},
        {"everything", {{-100, -100, -100}, {100, 100, 100}}, std::set<std::string>{}},
    };
    // Placed once for all cases; each executed case is undone, so the next one starts with all
    // three bricks.
    Place({0, 0, 0});
    Place({5, 5, 5});
    Place({9, 9, 9});
    for (const auto& [what, box, left] : cases)
    {
        auto command = Editor::MakeClearBoxCommand(box, *m_model);
        if (!left)
        {
            // A null command is not run, so there is nothing to undo.
            EXPECT_TRUE(Is<Vyko::NullCommand>(command)) << what;
            continue;
        }
        Execute(command);
        EXPECT_EQ(Bricks(), *left) << what;
        m_executor.Undo();
        EXPECT_EQ(m_model->Bricks().size(), 3u) << what;
    }
}

// The index-based search must find what a walk over every cell of the box finds.
TEST_F(BrickCommands, BricksTouchingABoxAreThoseACellByCellWalkFinds)
{
    // These span x 0..2; then x 4..5, y 4..6, z 4..7; then one cell; then y 0..8 at x 6. Against
    // the boxes below, the first box touches the first two bricks, (5, 6, 7) is the long brick's
    // far corner, the third box meets the column only at y 8, and the last box touches nothing.
    Place({0, 0, 0}, {3, 1, 1});
    Place({4, 4, 4}, {2, 3, 4});
    Place({9, 0, 9});
    Place({6, 0, 0}, {1, 9, 1});
    const Box boxes[] = {{{2, 0, 0}, {5, 5, 5}}, {{5, 6, 7}, {5, 6, 7}}, {{6, 8, 0}, {9, 9, 9}}, {{0, 1, 0}, {3, 3, 3}}};
    for (const Box& box : boxes)
    {
        // A large brick answers BrickAt at each of its cells, so it is kept only once.
        std::vector<Model::IBrick*> walked;
        for (int x = box.m_min.m_x; x <= box.m_max.m_x; ++x)
        {
            for (int y = box.m_min.m_y; y <= box.m_max.m_y; ++y)
            {
                for (int z = box.m_min.m_z; z <= box.m_max.m_z; ++z)
                {
                    // Every box here lies in 0..9, so the casts never wrap.
                    Model::IBrick* brick = m_model->BrickAt(
                        {static_cast<unsigned short>(x), static_cast<unsigned short>(y), static_cast<unsigned short>(z)});
                    if (brick != nullptr && std::find(walked.begin(), walked.end(), brick) == walked.end())
                    {
                        walked.push_back(brick);
                    }
                }
            }
        }
        // The search may find bricks in any order, so only the sets are compared.
        EXPECT_THAT(Editor::BricksTouching(box, *m_model), ::testing::UnorderedElementsAreArray(walked)) << box;
    }
}

TEST_F(BrickCommands, AColourSwapShowsNewOldNewWithANewVersionEachTime)
{
    Model::IBrick* brick = Place({1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    // Starts with the version before any command.
    std::vector<std::uint64_t> versions{m_model->GetVersion()};

    Execute(new Editor::SetBrickColorCommand(*brick, *m_model, {5, 6, 7}));
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{5, 6, 7}));
    versions.push_back(m_model->GetVersion());
    m_executor.Undo();
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{1, 1, 1}));
    versions.push_back(m_model->GetVersion());
    m_executor.Redo();
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{5, 6, 7}));
    versions.push_back(m_model->GetVersion());

    // Execute, undo and redo each stamp a new version. The fixture's clock moves on every read, so
    // all four values differ.
    EXPECT_EQ(std::set<std::uint64_t>(versions.begin(), versions.end()).size(), 4u);
}

TEST_F(BrickCommands, AGradientAndATurnAreTakenBackByUndoWithANewVersionEachTime)
{
    Model::IBrick* brick = Place({1, 1, 1});
    // The starting state every undo must return to.
    brick->SetGradient({1, 0, -2});
    brick->SetOrientation({1, 0, 3});
    struct Case
    {
        const char* what;
        CommandPtr command;
        Model::IBrick::Gradient gradient;
        Model::IBrick::Orientation orientation;
    };
    // The "many turns" case expects {1, 1, 2}, which matches adding each turn modulo 4. 1 + -2^31
    // stays 1 because 2^31 is a multiple of 4, 0 + 5 gives 1, and 3 - 1 gives 2. The lowest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"gradient", Editor::MakeSetBrickGradientCommand({-3, 4, 0}, *brick, *m_model), {-3, 4, 0}, {1, 0, 3}},
        {"rotate tool", new Editor::RotateBrickInternalsCommand(*brick, {0, 1, 0}, *m_model), {1, 0, -2}, {1, 1, 3}},
        {"many turns", new Editor::RotateBrickInternalsCommand(*brick, {-2147483647 - 1, 5, -1}, *m_model),
         {1, 0, -2}, {1, 1, 2}},
    };
    for (const auto& [what, command, gradient, orientation] : cases)
    {
        const std::uint64_t before = m_model->GetVersion();
        Execute(command);
        EXPECT_EQ(brick->GetGradient(), gradient) << what;
        EXPECT_EQ(brick->GetOrientation(), orientation) << what;
        const std::uint64_t done = m_model->GetVersion();

        m_executor.Undo();
        EXPECT_EQ(brick->GetGradient(), (Model::IBrick::Gradient{1, 0, -2})) << what;
        EXPECT_EQ(brick->GetOrientation(), (Model::IBrick::Orientation{1, 0, 3})) << what;
        // The version must rise both at execute and at undo.
        EXPECT_LT(before, done) << what;
        EXPECT_LT(done, m_model->GetVersion()) << what;
    }
}

// A history that no longer matches the model (a brick gone behind its back) is a fault: the step
// that finds no brick where its history puts one logs it, naming itself and the cell, and leaves
// the model as it is instead of reaching for a brick that is gone.
TEST_F(BrickCommands, AStepThatFindsNoBrickWhereTheHistorySaysOneStandsLogsItAndDoesNothing)
{
    const Cell cell{2, 1, 1};
    struct Case
    {
        const char* what;
        std::function<CommandPtr(Model::IBrick&)> make;
        // The step run once the brick has gone: false undoes, true undoes and redoes after the
        // brick has gone.
        bool redo;
        const char* error;
        // The whole step does nothing: false where the step goes on past the missing brick (a
        // scale or move still takes back its erase and clear).
        bool modelKept;
    };
    // Only "erase" redoes: its undo puts the brick back, the brick is then removed behind the
    // history's back, and the redo finds nothing. The move shifts z by 1, so its copy stands at
    // (2, 1, 2).
    const Case cases[] = {
        {"add", [this, cell](Model::IBrick&) { return Editor::MakeAddBrickCommand(cell, {9, 9, 9}, Model::BrickKind::Cube, *m_model); },
         false, "AddBrickCommand found no brick at cell {2,1,1}", true},
        {"erase", [this](Model::IBrick& brick) { return Editor::MakeEraseBrickCommand(brick, *m_model); }, true,
         "EraseBrickCommand found no brick at cell {2,1,1}", true},
        {"colour", [this](Model::IBrick& brick) { return CommandPtr(new Editor::SetBrickColorCommand(brick, *m_model, {5, 6, 7})); },
         false, "SetBrickColorCommand found no brick at cell {2,1,1}", true},
        {"gradient", [this](Model::IBrick& brick) { return Editor::MakeSetBrickGradientCommand({1, 2, 3}, brick, *m_model); },
         false, "SetBrickGradientCommand found no brick at cell {2,1,1}", true},
        {"rotate",
         [this](Model::IBrick& brick) { return CommandPtr(new Editor::RotateBrickInternalsCommand(brick, {0, 1, 0}, *m_model)); },
         false, "RotateBrickInternalsCommand found no brick at cell {2,1,1}", true},
        // Their copies are added, so the undo finds no copy to take back.
        {"scale",
         [this](Model::IBrick& brick) {
             Select({&brick});
             return Editor::MakeScaleBrickCommand(*m_selection, {1, 0, 0}, *m_model);
         },
         false, "AddBrickCommand found no brick at cell {2,1,1}", false},
        {"move",
         [this](Model::IBrick& brick) {
             Select({&brick});
             return Editor::MakeTranslateCommand(*m_selection, {0, 0, 1}, *m_model);
         },
         false, "AddBrickCommand found no brick at cell {2,1,2}", false},
    };
    for (const auto& c : cases)
    {
        // Each case starts with an empty history and selection and a model emptied by hand.
        m_executor.Clear();
        m_selection->Clear();
        // Iterates a copy, because RemoveBrick changes the model's list of bricks.
        for (const auto& brick : std::vector(m_model->Bricks()))
        {
            m_model->RemoveBrick(brick->GetPosition());
        }
        // A brick away from both removed cells, which the faulty step must leave in place.
        Place({6, 1, 1});
        Model::IBrick* brick = Place(cell);
        Execute(c.make(*brick));
        if (c.redo)
        {
            m_executor.Undo();
        }
        // Whatever stands where the step looks goes behind the history's back.
        for (const Cell& at : {Cell{2, 1, 1}, Cell{2, 1, 2}})
        {
            m_model->RemoveBrick(at);
        }
        const auto before = Contents(*m_model);
        // Only errors logged after this point count toward the one expected.
        const std::size_t errors = m_log->Errors().size();

        if (c.redo)
        {
            m_executor.Redo();
        }
        else
        {
            m_executor.Undo();
        }

        const auto logged = m_log->Errors();
        // Exactly one new error, not none and not one per retry.
        ASSERT_EQ(logged.size(), errors + 1) << c.what;
        EXPECT_THAT(logged.back(), ::testing::StartsWith(c.error)) << c.what;
        // Scale and move go on past the missing copy, so their model is not compared.
        if (c.modelKept)
        {
            EXPECT_EQ(Contents(*m_model), before) << c.what;
        }
        // Stepping on over the fault stays safe.
        m_executor.Redo();
        m_executor.Undo();
    }
}
} // namespace
