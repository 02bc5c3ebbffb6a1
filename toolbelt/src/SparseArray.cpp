#include <toolbelt/SparseArray.h>

#include "RandomPick.h"

#include <algorithm>
#include <iterator>

namespace Vyko
{
namespace
{
using Strip = two_dimensional_coordinate<int>;
using Strips = std::vector<Strip>;

// The first strip that ends after value, which is the one holding value if any does.
template <class Row>
auto FirstEndingAfter(Row& row, int value)
{
    return std::upper_bound(row.begin(), row.end(), value, [](int v, const Strip& strip) { return v < strip.m_y; });
}

// Adds the half-open range [begin, end) and merges every strip it overlaps or touches, so the
// strips stay disjoint with at least one unset value between neighbours.
void AddRange(Strips& row, int begin, int end)
{
    // Strips ending exactly at begin touch the range and merge with it.
    const auto first =
        std::lower_bound(row.begin(), row.end(), begin, [](const Strip& strip, int v) { return strip.m_y < v; });
    const auto past = std::upper_bound(first, row.end(), end, [](int v, const Strip& strip) { return v < strip.m_x; });
    if (first == past)
    {
        row.insert(first, Strip{begin, end});
        return;
    }
    first->m_x = std::min(first->m_x, begin);
    first->m_y = std::max(std::prev(past)->m_y, end);
    row.erase(std::next(first), past);
}
} // namespace

SparseArray::SparseArray() = default;
SparseArray::SparseArray(const SparseArray& other) = default;
SparseArray::SparseArray(SparseArray&& other) noexcept = default;
SparseArray& SparseArray::operator=(const SparseArray& other) = default;
SparseArray& SparseArray::operator=(SparseArray&& other) noexcept = default;
SparseArray::~SparseArray() = default;

void SparseArray::Set(int value)
{
    AddRange(m_row, value, value + 1);
}

void SparseArray::Set(int first, int last)
{
    AddRange(m_row, std::min(first, last), std::max(first, last) + 1);
}

bool SparseArray::IsSet(int value) const
{
    const auto strip = FirstEndingAfter(m_row, value);
    return strip != m_row.end() && strip->m_x <= value;
}

bool SparseArray::Reset(int value)
{
    const auto strip = FirstEndingAfter(m_row, value);
    if (strip == m_row.end() || strip->m_x > value)
    {
        return false;
    }
    if (strip->m_x == value && strip->m_y == value + 1)
    {
        m_row.erase(strip);
    }
    else if (strip->m_x == value)
    {
        strip->m_x = value + 1;
    }
    else if (strip->m_y == value + 1)
    {
        strip->m_y = value;
    }
    else
    {
        const Strip after{value + 1, strip->m_y};
        strip->m_y = value;
        m_row.insert(std::next(strip), after);
    }
    return true;
}

int SparseArray::Next(int value) const
{
    if (m_row.empty())
    {
        return InvalidItem;
    }
    const auto strip = FirstEndingAfter(m_row, value);
    if (strip == m_row.end())
    {
        return m_row.back().m_y;
    }
    if (strip->m_x > value)
    {
        return strip->m_x;
    }
    if (value + 1 < strip->m_y)
    {
        return value + 1;
    }
    const auto following = std::next(strip);
    return following == m_row.end() ? strip->m_y : following->m_x;
}

int SparseArray::First() const
{
    return m_row.empty() ? InvalidItem : m_row.front().m_x;
}

int SparseArray::Last() const
{
    return m_row.empty() ? InvalidItem : m_row.back().m_y;
}

std::uint64_t SparseArray::Size() const
{
    std::uint64_t size = 0;
    for (const auto& strip : m_row)
    {
        size += static_cast<std::uint64_t>(static_cast<std::int64_t>(strip.m_y) - strip.m_x);
    }
    return size;
}

bool SparseArray::Empty() const
{
    return m_row.empty();
}

void SparseArray::Clear()
{
    m_row.clear();
}

two_dimensional_coordinate<int> SparseArray::Extents() const
{
    return m_row.empty() ? two_dimensional_coordinate<int>{0, 0} : two_dimensional_coordinate<int>{First(), Last()};
}

int SparseArray::GetRandomElement(std::uint64_t& seed) const
{
    if (m_row.empty())
    {
        return InvalidItem;
    }
    // Exclusive upper bounds: the last strip and the last value of each strip can be drawn too.
    const auto& strip = m_row[static_cast<std::size_t>(RandomPick(0, static_cast<int>(m_row.size()), seed))];
    return RandomPick(strip.m_x, strip.m_y, seed);
}

void SparseArray::Print() const
{
}
} // namespace Vyko
