// The selection over a real model, its highlights drawn on the recording renderer.
#include "EditorServices.h"
#include "highlights/Selection.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>
#include <toolbelt/Command.h>
#include <toolbelt/CommandExecutor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Model::IModel::Cell;
using Point = Vyko::three_dimensional_coordinate<float>;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A one-cell box at the default margin of 0.02.
constexpr const char* SelectedCell = "SelBrc{1.03999996,1.03999996,1.03999996}";

class Selections : public SculptorTest::EditorServices
{
protected:
    Model::IBrick* Place(Cell cell)
    {
        m_model->PlaceBrick(cell, m_blueprint->NewBrick(Model::BrickKind::Cube));
        return m_model->BrickAt(cell);
    }

    Editor::Selection& Selection()
    {
        if (!m_selection)
        {
            m_selection = new Editor::Selection([this] { return m_model.get(); });
        }
        return *m_selection;
    }

    // Hides every highlight drawn so far, then lets the selection show its own: what is visible then
    // is what the selection draws.
    std::vector<Point> ShownHighlights()
    {
        std::vector<Point> shown;
        const auto* renderable = Lines(SelectedCell);
        if (renderable == nullptr)
        {
            return shown;
        }
        for (const auto& instance : renderable->Instances())
        {
            instance->Hide();
        }
        Selection().ShowHighlights();
        for (const auto& instance : renderable->Instances())
        {
            if (instance->IsVisible())
            {
                shown.push_back(SculptorTest::TranslationOf(*instance));
            }
        }
        return shown;
    }

    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Selection", {8, 8, 8});
    boost::intrusive_ptr<Editor::Selection> m_selection;
};

TEST_F(Selections, StartEmptyInReplacingMode)
{
    EXPECT_THAT(Selection().Bricks(), IsEmpty());
    EXPECT_FALSE(Selection().GetBox());
    EXPECT_EQ(Selection().GetMultipleSelectionMode(), 0u);
}

TEST_F(Selections, InMode0EachAddReplacesTheSelection)
{
    Model::IBrick* last = nullptr;
    for (unsigned short x = 0; x < 3; ++x)
    {
        last = Place({x, 0, 0});
        Selection().Add(last);
    }

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(last));
    EXPECT_EQ(Selection().GetBox(), (Box{{2, 0, 0}, {2, 0, 0}}));
    EXPECT_THAT(ShownHighlights(), UnorderedElementsAre(Point{1.98f, -0.02f, -0.02f}));
}

TEST_F(Selections, ABrickAddedTwiceKeepsOneHighlightMovedToWhereTheBrickIsNow)
{
    Selection().SetMultipleSelectionMode(1);
    Model::IBrick* brick = Place({1, 1, 1});
    Selection().Add(brick);
    m_model->PlaceBrick({4, 1, 1}, brick);

    Selection().Add(brick);

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(brick));
    EXPECT_EQ(Lines(SelectedCell)->Instances().size(), 1u);
    EXPECT_THAT(ShownHighlights(), UnorderedElementsAre(Point{3.98f, 0.98f, 0.98f}));
}

TEST_F(Selections, ToggleRemovesASelectedBrickAndItsHighlightAndKeepsTheOthers)
{
    Selection().SetMultipleSelectionMode(1);
    Model::IBrick* kept = Place({0, 0, 0});
    Model::IBrick* toggled = Place({2, 0, 0});
    Selection().Add(kept);
    Selection().Add(toggled);

    Selection().Toggle(toggled);

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(kept));
    EXPECT_THAT(ShownHighlights(), UnorderedElementsAre(Point{-0.02f, -0.02f, -0.02f}));
}

TEST_F(Selections, ToggleOfAnUnselectedBrickInMode0SelectsItAlone)
{
    Selection().Add(Place({0, 0, 0}));
    Model::IBrick* toggled = Place({2, 0, 0});

    Selection().Toggle(toggled);

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(toggled));
}

// The recording renderer keeps every instance made until its pool is emptied, so the count of its
// instances tells whether a box was made anew.
TEST_F(Selections, ClearHidesTheBoxesAndTheNextBricksSelectedTakeThemUpAgain)
{
    Selection().SetMultipleSelectionMode(1);
    std::vector<Model::IBrick*> first;
    std::vector<Model::IBrick*> second;
    for (unsigned short x = 0; x < 6; x += 2)
    {
        first.push_back(Place({x, 0, 0}));
        second.push_back(Place({x, 3, 0}));
    }
    for (Model::IBrick* brick : first)
    {
        Selection().Add(brick);
    }

    Selection().Clear();
    const auto* boxes = Lines(SelectedCell);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->Instances().size(), 3u);
    for (const auto& instance : boxes->Instances())
    {
        EXPECT_FALSE(instance->IsVisible()) << SculptorTest::TranslationOf(*instance);
    }

    for (Model::IBrick* brick : second)
    {
        Selection().Add(brick);
    }
    EXPECT_EQ(boxes->Instances().size(), 3u);
    std::vector<Point> visible;
    for (const auto& instance : boxes->Instances())
    {
        if (instance->IsVisible())
        {
            visible.push_back(SculptorTest::TranslationOf(*instance));
        }
    }
    EXPECT_THAT(visible, UnorderedElementsAre(Point{-0.02f, 2.98f, -0.02f}, Point{1.98f, 2.98f, -0.02f},
                                              Point{3.98f, 2.98f, -0.02f}));
}

TEST_F(Selections, ClearEmptiesTheSelectionAndKeepsTheMode)
{
    Selection().SetMultipleSelectionMode(1);
    Selection().Add(Place({0, 0, 0}));

    Selection().Clear();
    Model::IBrick* first = Place({2, 0, 0});
    Model::IBrick* second = Place({4, 0, 0});
    Selection().Add(first);
    Selection().Add(second);

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(first, second));
    EXPECT_EQ(Selection().GetBox(), (Box{{2, 0, 0}, {4, 0, 0}}));
}

struct ToggleCase
{
    std::vector<Cell> selected;
    Cell toggledOff;
    Box before;
    Box after;

    friend void PrintTo(const ToggleCase& toggle, std::ostream* stream)
    {
        *stream << "toggling " << toggle.toggledOff << " off";
    }
};

class SelectionBox : public Selections, public testing::WithParamInterface<ToggleCase>
{
};

TEST_P(SelectionBox, ShrinksOnlyWhenTheRemovedBrickHeldACornerOrStuckOut)
{
    const auto& [cells, toggledOff, before, after] = GetParam();
    Selection().SetMultipleSelectionMode(1);
    for (const Cell& cell : cells)
    {
        Selection().Add(Place(cell));
    }
    EXPECT_EQ(Selection().GetBox(), before);

    Selection().Toggle(m_model->BrickAt(toggledOff));

    EXPECT_EQ(Selection().GetBox(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SelectionBox,
    testing::Values(
        // The removed brick held the maximum corner: the box is made again from the brick left.
        ToggleCase{{{0, 0, 0}, {3, 2, 1}}, {3, 2, 1}, {{0, 0, 0}, {3, 2, 1}}, {{0, 0, 0}, {0, 0, 0}}},
        // It touched the lower x face at neither corner: the box stays, larger than needed.
        ToggleCase{{{0, 1, 1}, {1, 0, 0}, {2, 2, 2}}, {0, 1, 1}, {{0, 0, 0}, {2, 2, 2}}, {{0, 0, 0}, {2, 2, 2}}},
        // Inside, touching no face: the box stays.
        ToggleCase{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {1, 1, 1}, {{0, 0, 0}, {2, 2, 2}}, {{0, 0, 0}, {2, 2, 2}}},
        // It held the minimum corner: made again from the bricks left.
        ToggleCase{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {0, 0, 0}, {{0, 0, 0}, {2, 2, 2}}, {{1, 1, 1}, {2, 2, 2}}}));

TEST_F(Selections, TogglingTheLastBrickOffLeavesNoBox)
{
    Model::IBrick* brick = Place({3, 3, 3});
    Selection().Add(brick);

    Selection().Toggle(brick);

    EXPECT_THAT(Selection().Bricks(), IsEmpty());
    EXPECT_FALSE(Selection().GetBox());
}

TEST_F(Selections, ReadTheMarginBeforeTheColour)
{
    m_config->Set("Editor/BrickSelectedHighlightMargin", "{0.02,0.02}");

    ::Test::ExpectApplicationError([this] { Selection(); },
                                   "Failed to read configuration key: Editor/BrickSelectedHighlightMargin.");
    EXPECT_EQ(m_config->Values().count("Editor/BrickSelectedHighlightColor"), 0u);
}

// Places a brick it holds; undone, it takes the brick out again.
class PlaceBrick final : public Vyko::StandardCommand
{
public:
    PlaceBrick(Model::IModel& model, Cell cell, boost::intrusive_ptr<Model::IBrick> brick)
        : m_model(model), m_cell(cell), m_brick(std::move(brick))
    {
    }
    void Execute() override { m_model.PlaceBrick(m_cell, m_brick); }
    void Undo() override { m_model.RemoveBrick(m_cell); }

private:
    Model::IModel& m_model;
    Cell m_cell;
    boost::intrusive_ptr<Model::IBrick> m_brick;
};

// Undone and then dropped from the redo stack, the placing command frees the only other reference
// to its brick; a new brick may then take its memory and its cell.
TEST_F(Selections, NeverHandOutABrickThatLeftTheModel)
{
    Vyko::CommandExecutor executor;
    Selection().SetMultipleSelectionMode(1);
    Model::IBrick* stays = Place({6, 6, 6});
    executor.Execute(new PlaceBrick(*m_model, {1, 1, 1}, m_blueprint->NewBrick(Model::BrickKind::Cube)));
    Selection().Add(m_model->BrickAt({1, 1, 1}));
    Selection().Add(stays);

    executor.Undo();
    executor.Execute(new PlaceBrick(*m_model, {1, 1, 1}, m_blueprint->NewBrick(Model::BrickKind::Cube)));

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(stays));
    EXPECT_EQ(Selection().GetBox(), (Box{{6, 6, 6}, {6, 6, 6}}));
    EXPECT_THAT(ShownHighlights(), UnorderedElementsAre(Point{5.98f, 5.98f, 5.98f}));
}

TEST_F(Selections, FollowTheDocumentsCurrentModel)
{
    Selection().Add(Place({1, 1, 1}));
    ASSERT_EQ(Selection().Count(), 1u);

    m_model = m_blueprint->NewModel("Swapped", {8, 8, 8});

    EXPECT_THAT(Selection().Bricks(), IsEmpty());
    EXPECT_TRUE(Selection().IsEmpty());
    EXPECT_FALSE(Selection().GetBox());
}

struct LossCase
{
    const char* how;
    // Takes the brick at (4, 2, 2) out of the model, or the one at (2, 1, 1).
    std::function<void(Model::IModel&, Model::SBlueprint&)> change;
    Cell gone;
    Box after;

    friend void PrintTo(const LossCase& loss, std::ostream* stream) { *stream << loss.how; }
};

class BricksLeavingTheModel : public Selections, public testing::WithParamInterface<LossCase>
{
};

// The test clock stands still, as it does for edits within one tick, so the model's version does
// not move: the selection has to see the change all the same, after it was asked before it.
TEST_P(BricksLeavingTheModel, LeaveTheSelectionAtTheNextQuestionAndTheBoxFitsTheRest)
{
    const auto& [how, change, gone, after] = GetParam();
    Selection().SetMultipleSelectionMode(1);
    std::vector<Model::IBrick*> kept;
    for (const Cell cell : {Cell{0, 0, 0}, Cell{2, 1, 1}, Cell{4, 2, 2}})
    {
        Model::IBrick* brick = Place(cell);
        Selection().Add(brick);
        if (!(cell == gone))
        {
            kept.push_back(brick);
        }
    }
    ASSERT_EQ(Selection().Count(), 3u);
    ASSERT_EQ(Selection().GetBox(), (Box{{0, 0, 0}, {4, 2, 2}}));
    const auto version = m_model->GetVersion();

    change(*m_model, *m_blueprint);

    ASSERT_EQ(m_model->GetVersion(), version);
    EXPECT_EQ(Selection().Count(), 2u);
    EXPECT_FALSE(Selection().IsEmpty());
    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(kept[0], kept[1]));
    EXPECT_EQ(Selection().GetBox(), after);
    EXPECT_EQ(ShownHighlights().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BricksLeavingTheModel,
    testing::Values(
        LossCase{"the corner brick removed", [](Model::IModel& model, Model::SBlueprint&) { model.RemoveBrick({4, 2, 2}); },
                 {4, 2, 2}, {{0, 0, 0}, {2, 1, 1}}},
        LossCase{"the inner brick removed", [](Model::IModel& model, Model::SBlueprint&) { model.RemoveBrick({2, 1, 1}); },
                 {2, 1, 1}, {{0, 0, 0}, {4, 2, 2}}},
        LossCase{"the corner brick covered by another",
                 [](Model::IModel& model, Model::SBlueprint& blueprint) {
                     model.PlaceBrick({4, 2, 2}, blueprint.NewBrick(Model::BrickKind::Cube));
                 },
                 {4, 2, 2}, {{0, 0, 0}, {2, 1, 1}}},
        LossCase{"the model shrunk past the corner brick",
                 [](Model::IModel& model, Model::SBlueprint&) { model.SetSize({4, 8, 8}); }, {4, 2, 2},
                 {{0, 0, 0}, {2, 1, 1}}}));

// Asked once, the selection then sees a brick from outside the model come in, either with the
// model as it was asked about or after the model changed.
class BrickFromOutside : public Selections, public testing::WithParamInterface<bool>
{
};

TEST_P(BrickFromOutside, LeavesTheSelectionAtTheNextQuestion)
{
    const bool modelChangedSinceTheQuestion = GetParam();
    Selection().SetMultipleSelectionMode(1);
    // Two cells long: the model holds it by the lowest, where it stands.
    auto placed = m_blueprint->NewBrick(Model::BrickKind::Cube);
    placed->SetSize({2, 1, 1});
    m_model->PlaceBrick({3, 3, 3}, placed);
    Selection().Add(placed.get());
    ASSERT_EQ(Selection().Count(), 1u);
    if (modelChangedSinceTheQuestion)
    {
        Place({6, 6, 6});
    }

    Selection().Add(m_blueprint->NewBrick(Model::BrickKind::Cube).get());

    EXPECT_THAT(Selection().Bricks(), UnorderedElementsAre(placed.get()));
    EXPECT_EQ(Selection().GetBox(), (Box{{3, 3, 3}, {4, 3, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Questions, BrickFromOutside, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterTheModelChanged" : "WithTheModelAsAsked";
                         });
} // namespace
