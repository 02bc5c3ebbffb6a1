/*
 * Checks SparseMatrix, which holds cells as rows keyed by m_x, each row a set of m_y values kept
 * in merged runs. It also tracks the perimeter: the empty four-neighbours of its cells, each
 * weighted by how many cells touch it. GetRandomAdjacentLocation draws from the perimeter in
 * proportion to weight, and ExpectDrawsFollow checks this by counting many draws. Fixed cases pin
 * the perimeter order, printing, extents and walking, and a random test compares every step with a
 * model rebuilt from a std::set.
 */
#include <toolbelt/SparseMatrix.h>

#include <common/ApplicationErrorException.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Cell = Vyko::SparseMatrix::Cell;
using Cells = std::vector<Cell>;

struct CellLess
{
    // Gives Cell the strict order, by m_x and then m_y, that the std::map and std::set below need.
    bool operator()(const Cell& a, const Cell& b) const { return std::tie(a.m_x, a.m_y) < std::tie(b.m_x, b.m_y); }
};

void SetAll(Vyko::SparseMatrix& matrix, const Cells& cells)
{
    for (const auto& cell : cells)
    {
        matrix.Set(cell);
    }
}

std::string PrintedRow(const Vyko::SparseMatrix& matrix, int x)
{
    // Print writes to standard output, so the row text is taken from a capture.
    testing::internal::CaptureStdout();
    matrix.Print(x);
    return testing::internal::GetCapturedStdout();
}

using Weights = std::map<Cell, int, CellLess>;

// Many adjacent draws land on each perimeter cell in proportion to its weight, and on nothing else.
void ExpectDrawsFollow(Vyko::SparseMatrix& matrix, const Weights& weights)
{
    // With four cells of weight 1 the total is 4, so 4000 draws are made and each cell must land
    // within 1000 ± 200.
    int total = 0;
    for (const auto& entry : weights)
    {
        total += entry.second;
    }
    const int draws = 1000 * total;
    Weights seen;
    std::uint64_t seed = 12345;
    for (int i = 0; i < draws; ++i)
    {
        ++seen[matrix.GetRandomAdjacentLocation(seed)];
    }
    // Equal sizes, together with seen.at finding each weighted cell, mean no cell outside the
    // weights was drawn.
    ASSERT_EQ(seen.size(), weights.size()) << "every weighted cell is drawn, and nothing else";
    for (const auto& [cell, weight] : weights)
    {
        EXPECT_NEAR(seen.at(cell), 1000.0 * weight, 200.0 * weight) << cell.m_x << "," << cell.m_y;
    }
}
} // namespace

TEST(SparseMatrix, PerimeterHoldsTheEmptyNeighboursInKeyOrderWeightedByContact)
{
    struct Case
    {
        const char* what;
        Cells set;
        std::vector<std::pair<Cell, int>> perimeter; // in the expected order, with weights
    };
    // The key y * 2^32 + x is unsigned: negative y and x come after the non-negative ones.
    const Case cases[] = {
        {"one cell, total weight 4", {{0, 0}}, {{{1, 0}, 1}, {{0, 1}, 1}, {{0, -1}, 1}, {{-1, 0}, 1}}},
        {"two cells in a column",
         {{0, 0}, {0, 1}},
         {{{1, 0}, 1}, {{-1, 1}, 1}, {{1, 1}, 1}, {{0, 2}, 1}, {{0, -1}, 1}, {{-1, 0}, 1}}},
        {"positive cells",
         {{5, 5}, {6, 5}},
         {{{5, 4}, 1}, {{6, 4}, 1}, {{4, 5}, 1}, {{7, 5}, 1}, {{5, 6}, 1}, {{6, 6}, 1}}},
        {"a gap touched from both sides",
         {{0, 0}, {2, 0}},
         {{{1, 0}, 2}, {{3, 0}, 1}, {{0, 1}, 1}, {{2, 1}, 1}, {{0, -1}, 1}, {{2, -1}, 1}, {{-1, 0}, 1}}},
    };
    // In the gap case, {1,0} touches both {0,0} and {2,0}, so it carries weight 2 and must be
    // drawn about twice as often as each other cell.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Vyko::SparseMatrix matrix;
        SetAll(matrix, c.set);
        Cells order;
        Weights weights;
        for (const auto& [cell, weight] : c.perimeter)
        {
            order.push_back(cell);
            weights[cell] = weight;
        }

        EXPECT_EQ(matrix.GetPerimeter(), order);
        ExpectDrawsFollow(matrix, weights);
    }
}

TEST(SparseMatrix, SetThenResetLeavesNothingBehind)
{
    Vyko::SparseMatrix matrix;
    matrix.Set({0, 0});
    matrix.Set({0, 0});
    EXPECT_EQ(matrix.Size(), 1u);

    EXPECT_TRUE(matrix.Reset({0, 0}));
    EXPECT_FALSE(matrix.Reset({0, 0}));

    EXPECT_TRUE(matrix.Empty());
    EXPECT_EQ(matrix.Size(), 0u);
    EXPECT_TRUE(matrix.GetPerimeter().empty());
    std::uint64_t seed = 3;
    // With no perimeter left, the adjacent draw falls back to {0,0}.
    EXPECT_EQ(matrix.GetRandomAdjacentLocation(seed), (Cell{0, 0}));
    EXPECT_EQ(matrix.GetRandomElement(seed), Vyko::SparseMatrix::InvalidItem);
    EXPECT_EQ(matrix.First(), Vyko::SparseMatrix::InvalidItem);
    EXPECT_EQ(PrintedRow(matrix, 0), "") << "the emptied row is gone";
}

TEST(SparseMatrix, RowsKeepMergedRunsAndSplitThemOnReset)
{
    Vyko::SparseMatrix matrix;
    SetAll(matrix, {{3, 5}, {3, 7}, {3, 6}, {3, 10}});
    // Print lists each run as its first value and one past its last: y 5, 7 and 6 merge into "5
    // 8", while 10 stays alone as "10 11".
    EXPECT_EQ(PrintedRow(matrix, 3), "row :3: 5 8|10 11|\n");

    EXPECT_TRUE(matrix.Reset({3, 6}));
    EXPECT_EQ(PrintedRow(matrix, 3), "row :3: 5 6|7 8|10 11|\n");

    EXPECT_TRUE(matrix.Reset({3, 10}));
    // 9 lies in row 3's gap and row 4 does not exist, so both resets answer false.
    EXPECT_FALSE(matrix.Reset({3, 9}));
    EXPECT_FALSE(matrix.Reset({4, 5}));
    EXPECT_EQ(PrintedRow(matrix, 3), "row :3: 5 6|7 8|\n");
    EXPECT_EQ(matrix.Size(), 2u);
}

TEST(SparseMatrix, PrintAllListsRowsInAscendingOrder)
{
    Vyko::SparseMatrix matrix;
    SetAll(matrix, {{4, 1}, {-2, 0}, {-2, 1}});

    testing::internal::CaptureStdout();
    matrix.PrintAll();

    // Row -2 prints before row 4, and PrintAll ends with one extra newline after the last row.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "row :-2: 0 2|\nrow :4: 1 2|\n\n");
}

TEST(SparseMatrix, ExtentsBoundEveryCellInclusively)
{
    Vyko::SparseMatrix matrix;
    // When empty, the rectangle is inverted: its first corner holds int's largest value and its
    // second corner the smallest.
    EXPECT_EQ(matrix.Extents(), (Vyko::SparseMatrix::Rect{{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}}));

    SetAll(matrix, {{2, 5}, {4, 9}});
    // The corners are the extreme cells themselves, not one past them as in SparseArray runs.
    EXPECT_EQ(matrix.Extents(), (Vyko::SparseMatrix::Rect{{2, 5}, {4, 9}}));

    SetAll(matrix, {{3, -1}, {3, 12}});
    EXPECT_EQ(matrix.Extents(), (Vyko::SparseMatrix::Rect{{2, -1}, {4, 12}}));
}

TEST(SparseMatrix, NextWalksOneRowOnly)
{
    Vyko::SparseMatrix matrix;
    SetAll(matrix, {{1, 4}, {1, 5}, {1, 9}, {2, 0}});

    EXPECT_EQ(matrix.First(), (Cell{1, 4}));
    // Next from InvalidItem starts at First. Next from a row's last value gives InvalidItem, as
    // Last does, so a walk stops at the end of the row.
    EXPECT_EQ(matrix.Next(Vyko::SparseMatrix::InvalidItem), (Cell{1, 4}));
    EXPECT_EQ(matrix.Next({1, 4}), (Cell{1, 5}));
    EXPECT_EQ(matrix.Next({1, 5}), (Cell{1, 9}));
    EXPECT_EQ(matrix.Next({1, 9}), Vyko::SparseMatrix::InvalidItem) << "row 2 is not entered";
    EXPECT_EQ(matrix.Next({1, -50}), (Cell{1, 4}));
    EXPECT_EQ(matrix.Last(), Vyko::SparseMatrix::InvalidItem);
}

TEST(SparseMatrix, NextOnAnEmptyMatrixOrAMissingRow)
{
    Vyko::SparseMatrix matrix;
    // With nothing set, Next hands back its argument; once a cell is set, asking about a row that
    // does not exist throws.
    EXPECT_EQ(matrix.Next({7, 7}), (Cell{7, 7}));

    matrix.Set({1, 1});
    EXPECT_THROW(matrix.Next({2, 1}), Common::ApplicationErrorException);
}

TEST(SparseMatrix, ClearEmptiesCellsAndPerimeter)
{
    Vyko::SparseMatrix matrix;
    SetAll(matrix, {{0, 0}, {5, 5}, {5, 6}});

    matrix.Clear();

    EXPECT_TRUE(matrix.Empty());
    EXPECT_EQ(matrix.Size(), 0u);
    EXPECT_TRUE(matrix.GetPerimeter().empty());
    EXPECT_FALSE(matrix.IsSet({5, 5}));
    matrix.Set({1, 1});
    // Exactly four perimeter cells after Clear show that no perimeter entry from before Clear
    // survived.
    EXPECT_EQ(matrix.GetPerimeter().size(), 4u);
}

TEST(SparseMatrix, RandomElementsReachEveryCell)
{
    // Several rows, runs of one and of several values, the last row and each run's last value.
    const Cells cells = {{-3, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 7}, {4, -5}, {4, -4}, {9, 9}};
    Vyko::SparseMatrix matrix;
    SetAll(matrix, cells);
    std::set<Cell, CellLess> drawn;
    std::uint64_t seed = 1;
    for (int i = 0; i < 4000; ++i)
    {
        drawn.insert(matrix.GetRandomElement(seed));
    }
    EXPECT_EQ(drawn, (std::set<Cell, CellLess>(cells.begin(), cells.end())));
}

TEST(SparseMatrix, PerimeterAndWeightsStayExactUnderRandomChanges)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-4, 4);
    Vyko::SparseMatrix matrix;
    std::set<Cell, CellLess> model;
    Weights weights;
    // Builds the same key the perimeter is ordered by. m_x is sign-extended, so a negative m_x
    // borrows from the m_y part: {-1,1} gets 2^32 - 1, which falls between {1,0} at 1 and {1,1} at
    // 2^32 + 1.
    const auto key = [](const Cell& c) {
        return (std::uint64_t(std::uint32_t(c.m_y)) << 32) + std::uint64_t(std::int64_t(c.m_x));
    };

    for (int step = 0; step < 2000; ++step)
    {
        const Cell cell{coordinate(random), coordinate(random)};
        if (random() % 3 == 0)
        {
            ASSERT_EQ(matrix.Reset(cell), model.erase(cell) == 1);
        }
        else
        {
            matrix.Set(cell);
            model.insert(cell);
        }

        // The expected perimeter is rebuilt from scratch at each step. emplace keeps one entry per
        // key, while every contact still adds to that cell's weight.
        std::map<std::uint64_t, Cell> expected;
        weights.clear();
        for (const auto& set : model)
        {
            for (const Cell offset : {Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}})
            {
                const Cell neighbour{set.m_x + offset.m_x, set.m_y + offset.m_y};
                if (model.count(neighbour) == 0)
                {
                    expected.emplace(key(neighbour), neighbour);
                    ++weights[neighbour];
                }
            }
        }
        Cells perimeter;
        for (const auto& entry : expected)
        {
            perimeter.push_back(entry.second);
        }
        ASSERT_EQ(matrix.GetPerimeter(), perimeter) << "step " << step;
        ASSERT_EQ(matrix.Size(), model.size());
    }
    // The draw check runs once, on the weights of the final state.
    ExpectDrawsFollow(matrix, weights);
}
