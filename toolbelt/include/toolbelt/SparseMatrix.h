#pragma once
// A set of integer cells in the plane, kept row by row (row = first coordinate) as runs, with the
// perimeter (empty cells touching set cells, weighted by how many they touch) maintained on every
// change, for growing irregular areas one cell at a time. Owned by whoever holds it.
//
// Threads: the const queries (IsSet, Size, Empty, Extents, First, Next, Last, GetRandomElement,
// GetPerimeter) and GetRandomAdjacentLocation may run on several threads at once, with their own
// seeds, as long as no thread calls Set, Reset or Clear meanwhile. The internal lock guards the
// perimeter only against GetPerimeter, GetRandomAdjacentLocation and Clear; callers that change
// cells serialise those changes against everything else themselves.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <toolbelt/SparseArray.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Vyko
{
class VYKO_API SparseMatrix
{
public:
    using Cell = two_dimensional_coordinate<int>;

    // Both corners inclusive.
    struct Rect
    {
        Cell m_min;
        Cell m_max;

        friend bool operator==(const Rect&, const Rect&) = default;
    };

    static constexpr Cell InvalidItem{2147483647, 2147483647};

    SparseMatrix();
    SparseMatrix(const SparseMatrix&) = delete;
    SparseMatrix& operator=(const SparseMatrix&) = delete;
    ~SparseMatrix();

    void Set(const Cell& cell);
    bool IsSet(const Cell& cell) const;
    // True when the cell was set.
    bool Reset(const Cell& cell);
    void Clear();
    std::uint64_t Size() const;
    bool Empty() const;
    // The bounding rectangle; an empty matrix gives m_min {2147483647, 2147483647} and
    // m_max {-2147483648, -2147483648}.
    Rect Extents() const;

    // Walking one row: First gives the first cell of the row with the smallest x; Next gives
    // the following set cell of the same row, or InvalidItem at the row's end (it does not
    // continue into the next row). Next of InvalidItem is First; Next on an empty matrix returns
    // its argument; Next from a row that does not exist is an application error.
    Cell First() const;
    Cell Next(Cell cell) const;
    // Always InvalidItem.
    Cell Last() const;

    // The perimeter cells, ordered by the unsigned 64-bit key y * 2^32 + x (so by y, then x,
    // for non-negative cells).
    std::vector<Cell> GetPerimeter() const;
    // A set cell; every one can be drawn. InvalidItem when empty.
    Cell GetRandomElement(std::uint64_t& seed) const;
    // A perimeter cell, drawn in proportion to the set cells it touches. {0, 0} when empty.
    Cell GetRandomAdjacentLocation(std::uint64_t& seed);

    // "row :<x>: " and "<start> <end>|" per run, to standard output.
    void Print(int x) const;
    void PrintAll() const;

private:
    struct PerimeterOrder
    {
        bool operator()(const Cell& left, const Cell& right) const;
    };

    const SparseArray* RowAt(int x) const;
    void UpdatePerimeter(const Cell& cell);

    std::map<int, SparseArray> m_rows;
    mutable std::mutex m_perimeterLock;
    std::map<Cell, int, PerimeterOrder> m_perimeter;
    std::int64_t m_totalWeight = 0;
    std::uint64_t m_size = 0;
};
} // namespace Vyko
