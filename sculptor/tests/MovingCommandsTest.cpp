// Scaling and moving the selected bricks: each through undoable erases, clears and adds, with the
// selection following the bricks there and back.
#include "CommandServices.h"
#include "commands/ScaleBrickCommand.h"
#include "commands/TranslateBrickCommand.h"
#include "highlights/Selection.h"

#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Model::IModel::Cell;
using Step = Editor::ScaleBrickCommand::Step;

// Adds a way to read back the selection as boxes, checking on the way that each selected brick is
// the one the model holds.
class MovingCommands : public SculptorTest::CommandServices
{
protected:
    // The boxes of the selected bricks, by x; each must be in the model.
    std::vector<Box> SelectedBoxes()
    {
        std::vector<Box> boxes;
        for (const Model::IBrick* brick : m_selection->Bricks())
        {
            // Fails if the selection still points at a brick the model no longer holds at that
            // place, for example after an undo re-added a different object.
            EXPECT_EQ(m_model->BrickAt(brick->GetPosition()), brick);
            boxes.push_back(brick->GetBox());
        }
        // Sorted by minimum x only, so the tests give their selected bricks different x values.
        std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.m_min.m_x < b.m_min.m_x; });
        return boxes;
    }
};

TEST_F(MovingCommands, ScalingMovesTheMaximumCornerAndSelectsTheResult)
{
    struct Case
    {
        Step step;
        Box box;
    };
    // The brick is the one cell (2, 0, 0): step (1, 0, 0) moves its maximum corner to x 3, and
    // step (0, 2, 1) moves it to (2, 2, 1). The shrinking step must leave the one cell at x 1.
    const Case cases[] = {
        {{1, 0, 0}, {{2, 0, 0}, {3, 0, 0}}},
        {{-1, 0, 0}, {{1, 0, 0}, {1, 0, 0}}},
        {{0, 2, 1}, {{2, 0, 0}, {2, 2, 1}}},
    };
    // The colour is checked after every case, so the scaled brick must keep the original's colour.
    Model::IBrick* brick = Place({2, 0, 0}, {1, 1, 1}, {3, 4, 5});
    for (const auto& [step, box] : cases)
    {
        // Selected afresh in every case, so that each case scales the original brick, which the
        // undo at the end of the last case restored.
        Select({brick});
        Execute(Editor::MakeScaleBrickCommand(*m_selection, step, *m_model));
        EXPECT_EQ(SelectedBoxes(), std::vector<Box>{box}) << step;
        EXPECT_EQ(m_model->Bricks().size(), 1u) << step;
        EXPECT_EQ(m_model->Bricks().front()->GetColor(), (Common::Rgb{3, 4, 5})) << step;

        m_executor.Undo();
        EXPECT_EQ(SelectedBoxes(), (std::vector<Box>{Box{{2, 0, 0}, {2, 0, 0}}})) << step;
        // After undo the selection holds the very same brick object that was scaled, not a copy.
        EXPECT_EQ(m_selection->Bricks(), std::vector<Model::IBrick*>{brick}) << step;
    }
}

TEST_F(MovingCommands, ScalingClearsTheNewBoxAndUndoBringsBackWhatWasThere)
{
    Model::IBrick* brick = Place({2, 2, 2});
    // The grown box (2, 2, 2) to (3, 3, 3) covers this brick wholly and the next one, which spans
    // 3 to 4, only partly. Both go, and only the brick at (6, 6, 6) is left beside the scaled one.
    Place({3, 2, 2}, {1, 1, 1}, {9, 9, 9});
    Place({3, 3, 3}, {2, 2, 2}, {8, 8, 8});
    Place({6, 6, 6});
    const auto before = Contents(*m_model);
    Select({brick});

    Execute(Editor::MakeScaleBrickCommand(*m_selection, {1, 1, 1}, *m_model));
    EXPECT_EQ(SelectedBoxes(), (std::vector<Box>{Box{{2, 2, 2}, {3, 3, 3}}}));
    EXPECT_EQ(m_model->Bricks().size(), 2u);

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    EXPECT_EQ(m_selection->Bricks(), std::vector<Model::IBrick*>{brick});
}

TEST_F(MovingCommands, ScalingOutOfTheModelErasesTheBrickAndUndoBringsItBackSelected)
{
    Model::IBrick* brick = Place({9, 0, 0});
    Select({brick});

    // The maximum corner goes to x 10, past the 10-cell model (x 0 to 9), so the brick is erased
    // and the selection left empty.
    Execute(Editor::MakeScaleBrickCommand(*m_selection, {1, 0, 0}, *m_model));
    EXPECT_TRUE(m_model->Bricks().empty());
    EXPECT_TRUE(m_selection->Bricks().empty());

    m_executor.Undo();
    EXPECT_EQ(m_model->BrickAt({9, 0, 0}), brick);
    EXPECT_EQ(m_selection->Bricks(), std::vector<Model::IBrick*>{brick});
}

TEST_F(MovingCommands, ScalingIsANullCommandUnlessExactlyOneBrickIsSelected)
{
    EXPECT_TRUE(Is<Vyko::NullCommand>(Editor::MakeScaleBrickCommand(*m_selection, {1, 0, 0}, *m_model)));
    // Two selected bricks give a null command, just as none does.
    Select({Place({0, 0, 0}), Place({5, 5, 5})});
    EXPECT_TRUE(Is<Vyko::NullCommand>(Editor::MakeScaleBrickCommand(*m_selection, {1, 0, 0}, *m_model)));
}

// A brick side has 8 bits: growing a 255-cell side would wrap the brick to one cell after its
// neighbours in the 256-cell box had been cleared.
TEST_F(MovingCommands, ABrickSideCannotGrowPast255Cells)
{
    m_document->SetModel(m_blueprint->NewModel("Long", {300, 4, 4}));
    auto& model = *m_document->GetModel();
    // This brick spans x 0 to 254, and the neighbour placed next sits at x 255, the cell a growing
    // step would clear.
    model.PlaceBrick({0, 0, 0}, NewBrick({0, 0, 0}, {255, 1, 1}));
    model.PlaceBrick({255, 0, 0}, NewBrick({255, 0, 0}));
    Model::IBrick* brick = model.BrickAt({0, 0, 0});
    const auto before = Contents(model);
    Select({brick});

    Execute(Editor::MakeScaleBrickCommand(*m_selection, {1, 0, 0}, model));
    // Nothing changes, the neighbour included, and the same brick stays selected.
    EXPECT_EQ(Contents(model), before);
    EXPECT_EQ(m_selection->Bricks(), std::vector<Model::IBrick*>{brick});

    Execute(Editor::MakeScaleBrickCommand(*m_selection, {-1, 1, 0}, model));
    // Side x shrinks from 255 to 254, so the box ends at 253; y grows from one cell to two, ending
    // at 1; and z stays 0.
    EXPECT_EQ(model.BrickAt({0, 0, 0})->GetBox(), (Box{{0, 0, 0}, {253, 1, 0}}));
}

TEST_F(MovingCommands, MovingSelectedBricksOverOthersAndUndoingRestoresBricksAndSelection)
{
    Model::IBrick* first = Place({1, 1, 1}, {1, 1, 1}, {1, 0, 0});
    Model::IBrick* second = Place({5, 1, 1}, {2, 1, 1}, {2, 0, 0});
    Place({1, 2, 1}, {1, 1, 1}, {3, 0, 0});
    Place({6, 2, 1}, {1, 1, 1}, {4, 0, 0});
    Place({0, 2, 0}, {1, 1, 1}, {5, 0, 0});
    const auto before = Contents(*m_model);
    Select({first, second});

    // The command is given the cells of the bricks to move, then the step. First moves onto the
    // bystander at (1, 2, 1). Second, spanning x 5 to 6, moves onto the bystander at (6, 2, 1).
    // The one at (0, 2, 0) is missed, so 5 bricks become 3.
    Execute(new Editor::TranslateBrickCommand({{1, 1, 1}, {5, 1, 1}}, {0, 1, 0}, *m_model, m_selection.get()));
    EXPECT_EQ(SelectedBoxes(), (std::vector<Box>{{{1, 2, 1}, {1, 2, 1}}, {{5, 2, 1}, {6, 2, 1}}}));
    EXPECT_EQ(m_model->Bricks().size(), 3u) << "the bystanders under the new boxes are gone";
    // The colour at (1, 2, 1) is the moved brick's, not the bystander's, so the bystander is
    // cleared, not kept.
    EXPECT_EQ(m_model->BrickAt({1, 2, 1})->GetColor(), (Common::Rgb{1, 0, 0}));

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    std::vector<Model::IBrick*> selected{first, second};
    // The test expects the selection to list its bricks in pointer order, so the expected list is
    // sorted the same way.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(m_selection->Bricks(), selected);

    m_executor.Redo();
    EXPECT_EQ(SelectedBoxes(), (std::vector<Box>{{{1, 2, 1}, {1, 2, 1}}, {{5, 2, 1}, {6, 2, 1}}}));
}

TEST_F(MovingCommands, MovingABrickOutOfTheModelErasesItAndPlacesNothing)
{
    struct Case
    {
        Cell cell;
        Step step;
    };
    // Each step takes a brick off the model's edge: x 0 to -1, y 9 to 10, z 0 to -4.
    const Case cases[] = {{{0, 3, 3}, {-1, 0, 0}}, {{3, 9, 3}, {0, 1, 0}}, {{3, 3, 0}, {0, 0, -4}}};
    for (const auto& [cell, step] : cases)
    {
        Model::IBrick* brick = Place(cell);
        Select({brick});

        Execute(new Editor::TranslateBrickCommand({cell}, step, *m_model, m_selection.get()));
        EXPECT_TRUE(m_model->Bricks().empty()) << step;
        EXPECT_TRUE(m_selection->Bricks().empty()) << step;

        m_executor.Undo();
        EXPECT_EQ(m_model->BrickAt(cell), brick) << step;
        EXPECT_EQ(m_selection->Bricks(), std::vector<Model::IBrick*>{brick}) << step;
        // Clears the undo history and the restored brick, so that the next case starts with an
        // empty model and no steps of its own to undo.
        m_executor.Clear();
        m_model->RemoveBrick(cell);
    }
}

// What the pad's move buttons run: the selected bricks moved by the pressed button's axis, the
// selection following them.
TEST_F(MovingCommands, ThePadsMoveCommandMovesTheSelectedBricksAndNothingWithoutThem)
{
    // With nothing selected, the pad's factory gives a null command.
    EXPECT_TRUE(Is<Vyko::NullCommand>(Editor::MakeTranslateCommand(*m_selection, {1, 0, 0}, *m_model)));

    Model::IBrick* first = Place({2, 3, 4}, {1, 1, 1}, {1, 0, 0});
    Model::IBrick* second = Place({6, 3, 4}, {2, 1, 1}, {2, 0, 0});
    Place({8, 8, 8}, {1, 1, 1}, {3, 0, 0});
    Select({first, second});
    // One step down z: the bricks at z 4 go to z 3. The brick at (8, 8, 8) is not selected and
    // stays, so 3 bricks remain.
    const auto command = Editor::MakeTranslateCommand(*m_selection, {0, 0, -1}, *m_model);
    ASSERT_TRUE(Is<Editor::TranslateBrickCommand>(command));

    Execute(command);
    EXPECT_EQ(SelectedBoxes(), (std::vector<Box>{{{2, 3, 3}, {2, 3, 3}}, {{6, 3, 3}, {7, 3, 3}}}));
    EXPECT_EQ(m_model->Bricks().size(), 3u);
    m_executor.Undo();
    EXPECT_EQ(m_model->BrickAt({2, 3, 4}), first);
    EXPECT_EQ(m_model->BrickAt({6, 3, 4}), second);
}

// The pad moves bricks only with a selection, but the command also runs without one.
TEST_F(MovingCommands, MovingWithoutASelectionSelectsNothing)
{
    Place({4, 4, 4});

    // No brick starts at (7, 7, 7), so only the brick at (4, 4, 4) moves, to (5, 4, 4), and no
    // brick is added. With no selection given, the fixture's selection stays empty.
    Execute(new Editor::TranslateBrickCommand({{4, 4, 4}, {7, 7, 7}}, {1, 0, 0}, *m_model, nullptr));
    EXPECT_NE(m_model->BrickAt({5, 4, 4}), nullptr);
    EXPECT_EQ(m_model->Bricks().size(), 1u);
    EXPECT_TRUE(m_selection->Bricks().empty());
    m_executor.Undo();
    EXPECT_NE(m_model->BrickAt({4, 4, 4}), nullptr);
}
} // namespace
