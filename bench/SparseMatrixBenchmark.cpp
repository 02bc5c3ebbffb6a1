// Set, IsSet and Reset over a million cells, in two shapes: a solid 1000 x 1000 square (one run
// per row, small perimeter) and a 2000 x 1000 checkerboard (500 runs per row, every empty
// neighbour on the perimeter), the best and the worst case of the run and perimeter stores.
#include <toolbelt/SparseMatrix.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using Cell = Vyko::SparseMatrix::Cell;

// Values are passed as the benchmark argument and cast back from state.range(0), so Square must
// stay 0 and Checkerboard 1.
enum Shape
{
    Square = 0,
    Checkerboard = 1,
};

// Both shapes give exactly 1,000,000 cells in x-major order: the square has 1000 × 1000, and the
// checkerboard keeps half of 1000 × 2000, those where x + y is even (x = 0 keeps y = 0, 2, 4…; x =
// 1 keeps y = 1, 3…).
std::vector<Cell> MillionCells(Shape shape)
{
    std::vector<Cell> cells;
    cells.reserve(1000000);
    for (int x = 0; x < 1000; ++x)
    {
        for (int y = 0; y < (shape == Square ? 1000 : 2000); ++y)
        {
            if (shape == Square || (x + y) % 2 == 0)
            {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

void Fill(Vyko::SparseMatrix& matrix, const std::vector<Cell>& cells)
{
    for (const auto& cell : cells)
    {
        matrix.Set(cell);
    }
}

// Each iteration times a fresh matrix's construction and every Set. Clear runs with timing paused,
// before the matrix is destroyed inside the timed region.
void SetMillionCells(benchmark::State& state)
{
    const auto cells = MillionCells(static_cast<Shape>(state.range(0)));
    for (auto _ : state)
    {
        Vyko::SparseMatrix matrix;
        Fill(matrix, cells);
        // Using the size keeps the fill from being optimised away.
        benchmark::DoNotOptimize(matrix.Size());
        state.PauseTiming();
        matrix.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}

// The matrix is filled once, outside the timing, and every query asks for a cell that is set.
void IsSetMillionCells(benchmark::State& state)
{
    const auto cells = MillionCells(static_cast<Shape>(state.range(0)));
    Vyko::SparseMatrix matrix;
    Fill(matrix, cells);
    for (auto _ : state)
    {
        for (const auto& cell : cells)
        {
            benchmark::DoNotOptimize(matrix.IsSet(cell));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}

// Reset empties the matrix, so each iteration refills a new one with timing paused and times only
// the Reset calls.
void ResetMillionCells(benchmark::State& state)
{
    const auto cells = MillionCells(static_cast<Shape>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        Vyko::SparseMatrix matrix;
        Fill(matrix, cells);
        state.ResumeTiming();
        for (const auto& cell : cells)
        {
            benchmark::DoNotOptimize(matrix.Reset(cell));
        }
        state.PauseTiming();
        matrix.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}

void Shapes(benchmark::internal::Benchmark* benchmark)
{
    // With the argument named "checkerboard", the square reports as checkerboard:0 and the
    // checkerboard as checkerboard:1.
    benchmark->ArgName("checkerboard")->Arg(Square)->Arg(Checkerboard)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SetMillionCells)->Apply(Shapes);
BENCHMARK(IsSetMillionCells)->Apply(Shapes);
BENCHMARK(ResetMillionCells)->Apply(Shapes);
} // namespace
