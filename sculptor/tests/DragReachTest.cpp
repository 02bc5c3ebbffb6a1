// The bricks a drag box reaches and how they change from one box to the next, checked against a
// walk over every brick of a model of unit cubes around larger bricks that reach across the boxes.
#include "EditorServices.h"
#include "base/BoxOperations.h"
#include "query/DragReach.h"

#include <blueprint/Model.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace
{
using Editor::CellBox;
using Cell = Model::IModel::Cell;
using BrickSet = std::set<Model::IBrick*>;

// One drag step, from box "from" to box "to". PrintTo gives the parameter its name in test output.
struct Step
{
    const char* name;
    CellBox from;
    CellBox to;

    friend void PrintTo(const Step& step, std::ostream* stream) { *stream << step.name; }
};

class DragReach : public SculptorTest::EditorServices, public testing::WithParamInterface<Step>
{
protected:
    DragReach()
    {
        // Larger bricks first, so the cubes fill only the cells left around them.
        Place({2, 0, 2}, {3, 2, 2});
        // Covers x 6..7, y 1..3 and z 5..8, so "shrinking along z" to z = 6 still meets it.
        Place({6, 1, 5}, {2, 3, 4});
        Place({0, 3, 8}, {5, 1, 1});
        for (unsigned short x = 0; x < 10; ++x)
        {
            for (unsigned short y = 0; y < 5; ++y)
            {
                for (unsigned short z = 0; z < 10; ++z)
                {
                    // Gaps, so some steps cross empty cells.
                    if ((x + 2 * y + z) % 4 != 0 && m_model->BrickAt({x, y, z}) == nullptr)
                    {
                        Place({x, y, z}, {1, 1, 1});
                    }
                }
            }
        }
    }

    void Place(Cell cell, Model::IBrick::Size size)
    {
        const auto brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
        brick->SetSize(size);
        m_model->PlaceBrick(cell, brick);
    }

    // This is the reference answer: a walk over every brick with a plain box test, with no index
    // involved.
    BrickSet EveryBrickMeeting(const CellBox& box)
    {
        BrickSet bricks;
        for (const auto& brick : m_model->Bricks())
        {
            if (Editor::IntersectBoxes(brick->GetBox(), box))
            {
                bricks.insert(brick.get());
            }
        }
        return bricks;
    }

    const Model::SpatialIndex& Index() const { return *m_model->GetSpatialIndex(); }

    // Box corners are inclusive cells, so {0,0,0} to {9,4,9} spans this whole 10 by 5 by 10 model.
    boost::intrusive_ptr<Model::IModel> m_model = m_blueprint->NewModel("Drag", {10, 5, 10});
};

TEST_P(DragReach, AStepChangesTheReachedBricksIntoThoseTheNewBoxReaches)
{
    const auto& [name, from, to] = GetParam();
    const auto reached = Editor::BricksReached(Index(), from);
    BrickSet bricks(reached.begin(), reached.end());
    ASSERT_EQ(bricks, EveryBrickMeeting(from));
    // A set would hide a brick reported twice, so the sizes must match too.
    ASSERT_EQ(bricks.size(), reached.size()) << "a brick reached twice";

    const auto change = Editor::ChangeOfReach(Index(), from, to);
    for (Model::IBrick* brick : change.left)
    {
        // A brick may leave only if it was reached, and entering may add only bricks not yet
        // reached. After both, the set must match a fresh walk over the new box.
        EXPECT_EQ(bricks.erase(brick), 1u) << "left without having been reached";
    }
    for (Model::IBrick* brick : change.entered)
    {
        EXPECT_TRUE(bricks.insert(brick).second) << "entered while reached already";
    }

    EXPECT_EQ(bricks, EveryBrickMeeting(to));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, DragReach,
    testing::Values(Step{"the same box", {{1, 0, 1}, {5, 3, 6}}, {{1, 0, 1}, {5, 3, 6}}},
                    Step{"growing on every axis", {{3, 1, 3}, {4, 2, 4}}, {{0, 0, 0}, {9, 4, 9}}},
                    Step{"shrinking on every axis", {{0, 0, 0}, {9, 4, 9}}, {{3, 1, 3}, {4, 2, 4}}},
                    Step{"growing along x only", {{0, 0, 0}, {3, 4, 9}}, {{0, 0, 0}, {4, 4, 9}}},
                    Step{"shrinking along z through a large brick", {{0, 0, 0}, {9, 4, 9}}, {{0, 0, 0}, {9, 4, 6}}},
                    Step{"moved across the large bricks", {{1, 0, 1}, {4, 2, 5}}, {{4, 1, 3}, {7, 3, 7}}},
                    Step{"grown along x and shrunk along y", {{2, 0, 2}, {4, 4, 4}}, {{0, 1, 2}, {8, 2, 4}}},
                    Step{"to a box apart", {{0, 0, 0}, {1, 1, 1}}, {{7, 3, 7}, {9, 4, 9}}},
                    Step{"one cell to the whole model", {{5, 2, 5}, {5, 2, 5}}, {{0, 0, 0}, {9, 4, 9}}},
                    Step{"within one large brick", {{2, 0, 2}, {2, 0, 2}}, {{4, 1, 3}, {4, 1, 3}}}));

// Box b sticks out of a below y = 0 and beyond z = 3. The scan reaches one cell past both boxes on
// every side, so a part that leaks outside a is caught.
TEST(SubtractBox, LeavesDisjointPartsHoldingExactlyTheCellsOutside)
{
    const CellBox a{{0, 0, 0}, {5, 4, 3}};
    const CellBox b{{2, -1, 1}, {3, 2, 7}};

    const auto parts = Editor::SubtractBox(a, b);

    int cells = 0;
    for (int x = -1; x <= 6; ++x)
    {
        for (int y = -2; y <= 5; ++y)
        {
            for (int z = -1; z <= 8; ++z)
            {
                const CellBox cell{{x, y, z}, {x, y, z}};
                const bool outside = Editor::IntersectBoxes(cell, a) && !Editor::IntersectBoxes(cell, b);
                const auto holding = std::ranges::count_if(
                    parts, [&cell](const CellBox& part) { return Editor::IntersectBoxes(cell, part).has_value(); });
                // Each cell of a outside b lies in exactly one part, and every other cell lies in
                // none, which makes the parts disjoint and exact.
                ASSERT_EQ(holding, outside ? 1 : 0) << x << ", " << y << ", " << z;
                cells += outside ? 1 : 0;
            }
        }
    }
    // This makes sure the scan checked some real cells. The count is 120 cells of a minus the 2 *
    // 3 * 3 = 18 it shares with b, so 102.
    EXPECT_GT(cells, 0);
}
} // namespace
