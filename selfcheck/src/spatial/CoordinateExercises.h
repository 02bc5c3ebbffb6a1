#pragma once
// The cells around a single cell and around a square, checked off in ordered sets. What is left
// of the sets is handed back; the self test itself drops it. Plain functions; any thread.
#include "spatial/Neighbours.h"

#include <set>

namespace Selfcheck
{
// The 26 cells around the cell (0, 0, 0), each erased again: the set ends empty.
std::set<MapCell> ExerciseCoordinateMap();

struct GridLeft
{
    // The 48 cells around the square (0, 0) to (10, 10), less every cell of -1 to 11 outside it.
    std::set<GridCell> m_aroundSquare;
    // The 8 cells around the cell (40, 120).
    std::set<GridCell> m_aroundCell;
};

GridLeft ExerciseCoordinateGrid();
} // namespace Selfcheck
