#pragma once
// A set of integers stored as sorted runs of consecutive values, cheap for long runs. A value
// type owned by whoever holds it; the caller serialises use across threads.
#include <common/Coordinates.h>
#include <common/Export.h>

#include <cstdint>
#include <vector>

namespace Vyko
{
class VYKO_API SparseArray
{
public:
    static constexpr int InvalidItem = 2147483647;

    SparseArray();
    SparseArray(const SparseArray& other);
    SparseArray(SparseArray&& other) noexcept;
    SparseArray& operator=(const SparseArray& other);
    SparseArray& operator=(SparseArray&& other) noexcept;
    ~SparseArray();

    void Set(int value);
    // Both ends included, given in either order.
    void Set(int first, int last);
    bool IsSet(int value) const;
    // True when the value was a member.
    bool Reset(int value);

    // The smallest member above value; Last() when there is none, so a walk from First() that
    // steps with Next until it reaches Last() visits every member once. InvalidItem when empty.
    int Next(int value) const;
    // InvalidItem when empty.
    int First() const;
    // One past the largest member; InvalidItem when empty.
    int Last() const;
    std::uint64_t Size() const;
    bool Empty() const;
    // Keeps the storage for reuse.
    void Clear();
    // {First(), Last()}, or {0, 0} when empty.
    two_dimensional_coordinate<int> Extents() const;
    // Every member can be drawn; the same seed gives the same sequence. InvalidItem when empty.
    int GetRandomElement(std::uint64_t& seed) const;
    // Prints nothing; kept for callers that list their containers.
    void Print() const;

private:
    friend class SparseMatrix;

    // Half-open runs {first, one past last}, sorted, never touching each other.
    std::vector<two_dimensional_coordinate<int>> m_row;
};
} // namespace Vyko
