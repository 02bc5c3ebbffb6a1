/*
 * Keeps a set of integer cells as a map from x to a SparseArray of y values, with a cached count
 * and a weighted perimeter. The perimeter holds every unset cell that touches a set one, weighted
 * by its number of set neighbours. Set and Reset change the row first, then call UpdatePerimeter,
 * which branches on IsSet and so must see the new state. The perimeter backs weighted random picks
 * of a location next to the set, and Next walks cells within a row.
 */
#include <toolbelt/SparseMatrix.h>

#include "Check.h"
#include "RandomPick.h"

#include <array>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>

namespace Vyko
{
namespace
{
using Cell = SparseMatrix::Cell;

constexpr std::array<Cell, 4> NeighbourOffsets = {Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}};

Cell Plus(const Cell& cell, const Cell& offset)
{
    return {cell.m_x + offset.m_x, cell.m_y + offset.m_y};
}

// y * 2^32 + x in wrapping 64-bit arithmetic, x taken as a signed value.
std::uint64_t PerimeterKey(const Cell& cell)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.m_y)) << 32) +
           static_cast<std::uint64_t>(static_cast<std::int64_t>(cell.m_x));
}
} // namespace

bool SparseMatrix::PerimeterOrder::operator()(const Cell& left, const Cell& right) const
{
    // The perimeter map iterates in this key order, which fixes the order in which the weighted
    // draw walks the cells.
    return PerimeterKey(left) < PerimeterKey(right);
}

SparseMatrix::SparseMatrix() = default;

SparseMatrix::~SparseMatrix() = default;

const SparseArray* SparseMatrix::RowAt(int x) const
{
    const auto found = m_rows.find(x);
    return found == m_rows.end() ? nullptr : &found->second;
}

void SparseMatrix::Set(const Cell& cell)
{
    // A cell that is already set returns early, so the count and the perimeter weights are not
    // added twice.
    if (IsSet(cell))
    {
        return;
    }
    m_rows[cell.m_x].Set(cell.m_y);
    UpdatePerimeter(cell);
    ++m_size;
}

bool SparseMatrix::IsSet(const Cell& cell) const
{
    const auto* row = RowAt(cell.m_x);
    return row != nullptr && row->IsSet(cell.m_y);
}

bool SparseMatrix::Reset(const Cell& cell)
{
    const auto found = m_rows.find(cell.m_x);
    if (found == m_rows.end() || !found->second.Reset(cell.m_y))
    {
        return false;
    }
    // Empty rows are removed, so RowAt, First and Extents only ever see rows that hold cells.
    if (found->second.Empty())
    {
        m_rows.erase(found);
    }
    UpdatePerimeter(cell);
    --m_size;
    return true;
}

// Each change touches only the cell and its four neighbours, and the total weight moves with
// every count, so a change never walks the whole perimeter.
void SparseMatrix::UpdatePerimeter(const Cell& cell)
{
    const auto adjust = [this](const Cell& at, int delta) {
        auto& count = m_perimeter[at];
        count += delta;
        m_totalWeight += delta;
        if (count == 0)
        {
            m_perimeter.erase(at);
        }
    };

    if (IsSet(cell))
    {
        // A newly set cell leaves the perimeter, taking its whole weight out of the total, and
        // each unset neighbour gains one.
        if (const auto found = m_perimeter.find(cell); found != m_perimeter.end())
        {
            m_totalWeight -= found->second;
            m_perimeter.erase(found);
        }
        for (const auto& offset : NeighbourOffsets)
        {
            if (const Cell neighbour = Plus(cell, offset); !IsSet(neighbour))
            {
                adjust(neighbour, +1);
            }
        }
        return;
    }

    // A cleared cell takes one from each unset neighbour already on the perimeter, then joins it
    // with a weight equal to its set neighbours. Example: clearing a cell with two set neighbours
    // adds it with weight 2.
    int touching = 0;
    for (const auto& offset : NeighbourOffsets)
    {
        const Cell neighbour = Plus(cell, offset);
        if (IsSet(neighbour))
        {
            ++touching;
        }
        else if (m_perimeter.count(neighbour) != 0)
        {
            adjust(neighbour, -1);
        }
    }
    if (touching > 0)
    {
        adjust(cell, touching);
    }
}

void SparseMatrix::Clear()
{
    m_rows.clear();
    std::lock_guard<std::mutex> guard(m_perimeterLock);
    m_perimeter.clear();
    m_totalWeight = 0;
    m_size = 0;
}

std::uint64_t SparseMatrix::Size() const
{
    return m_size;
}

bool SparseMatrix::Empty() const
{
    return m_size == 0;
}

SparseMatrix::Rect SparseMatrix::Extents() const
{
    Rect rect{{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
              {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const auto& [x, row] : m_rows)
    {
        rect.m_min.m_x = std::min(rect.m_min.m_x, x);
        rect.m_max.m_x = std::max(rect.m_max.m_x, x);
        rect.m_min.m_y = std::min(rect.m_min.m_y, row.First());
        // A row's Last is one past its highest y, hence the minus one; an empty matrix leaves min
        // above max.
        rect.m_max.m_y = std::max(rect.m_max.m_y, row.Last() - 1);
    }
    return rect;
}

Cell SparseMatrix::First() const
{
    if (m_rows.empty())
    {
        return InvalidItem;
    }
    const auto& [x, row] = *m_rows.begin();
    return {x, row.First()};
}

Cell SparseMatrix::Next(Cell cell) const
{
    if (m_rows.empty())
    {
        return cell;
    }
    if (cell == InvalidItem)
    {
        return First();
    }
    const auto* row = RowAt(cell.m_x);
    if (row == nullptr)
    {
        // Next expects a cell from an existing row, as produced by First; any other cell fails the
        // check.
        Detail::FailCheck("SparseMatrix::Next: no row " + std::to_string(cell.m_x));
    }
    const int next = row->Next(cell.m_y);
    // After the row's final value, SparseArray::Next returns the row's Last, one past its end,
    // which becomes InvalidItem here.
    return next == row->Last() ? InvalidItem : Cell{cell.m_x, next};
}

Cell SparseMatrix::Last() const
{
    return InvalidItem;
}

std::vector<Cell> SparseMatrix::GetPerimeter() const
{
    std::lock_guard<std::mutex> guard(m_perimeterLock);
    std::vector<Cell> cells;
    cells.reserve(m_perimeter.size());
    for (const auto& entry : m_perimeter)
    {
        cells.push_back(entry.first);
    }
    return cells;
}

Cell SparseMatrix::GetRandomElement(std::uint64_t& seed) const
{
    if (m_rows.empty())
    {
        return InvalidItem;
    }
    // Picks a row uniformly, then a strip and a value within it, so each cell's chance depends on
    // the shape of its row rather than being equal for all cells.
    const auto row = std::next(m_rows.begin(), RandomPick(0, static_cast<int>(m_rows.size()), seed));
    return {row->first, row->second.GetRandomElement(seed)};
}

Cell SparseMatrix::GetRandomAdjacentLocation(std::uint64_t& seed)
{
    if (m_rows.empty())
    {
        // An empty matrix offers the origin.
        return {0, 0};
    }
    std::lock_guard<std::mutex> guard(m_perimeterLock);
    // The exclusive upper bound lets the draw land on the last unit of weight too.
    const std::int64_t drawn = RandomPick(1, static_cast<int>(m_totalWeight + 1), seed);
    // Example: weights 2 and 1 give a total of 3, and the draw runs from 1 to 3. It picks the
    // first cell on 1 or 2 and the second cell on 3.
    std::int64_t running = 0;
    for (const auto& [cell, count] : m_perimeter)
    {
        running += count;
        if (running >= drawn)
        {
            return cell;
        }
    }
    return m_perimeter.begin()->first;
}

void SparseMatrix::Print(int x) const
{
    const auto* row = RowAt(x);
    if (row == nullptr)
    {
        return;
    }
    std::cout << "row :" << x << ": ";
    // Prints the row's strips directly; each pair is a half-open range of y values.
    for (const auto& strip : row->m_row)
    {
        std::cout << strip.m_x << ' ' << strip.m_y << '|';
    }
    std::cout << '\n';
}

void SparseMatrix::PrintAll() const
{
    for (const auto& entry : m_rows)
    {
        Print(entry.first);
    }
    std::cout << '\n';
}
} // namespace Vyko
