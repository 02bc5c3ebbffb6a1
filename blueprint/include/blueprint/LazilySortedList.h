#pragma once
// A vector that is sorted only when it is read or searched: filling it costs one comparison per
// element, and an ascending fill (bricks placed in allocation order) never sorts at all. Reading
// sorts, so even const access changes it: one thread at a time.
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Model
{
template <class T>
class LazilySortedList
{
public:
    void Append(const T& value)
    {
        m_values.push_back(value);
        if (m_values.size() == 1)
        {
            m_sorted = true;
        }
        else if (!(m_values[m_values.size() - 2] < value))
        {
            m_sorted = false;
        }
    }

    // Ascending; valid until the list is changed.
    const std::vector<T>& Sorted() const
    {
        if (!m_sorted)
        {
            std::sort(m_values.begin(), m_values.end());
            m_sorted = true;
        }
        return m_values;
    }

    // Takes out one element equal to value; a value not in the list changes nothing.
    void Remove(const T& value)
    {
        Sorted();
        // Bisection pays only while the range is long; the last few candidates are scanned.
        std::size_t low = 0;
        std::size_t high = m_values.size();
        while (high - low >= ScanBelow)
        {
            const std::size_t middle = low + (high - low) / 2;
            if (m_values[middle] < value)
            {
                low = middle + 1;
            }
            else if (value < m_values[middle])
            {
                high = middle;
            }
            else
            {
                low = middle;
                high = middle + 1;
            }
        }
        for (std::size_t index = low; index < high; ++index)
        {
            if (!(m_values[index] < value) && !(value < m_values[index]))
            {
                m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    // Takes out one element equal to each of the ascending values in one pass, so clearing many
    // elements costs one move of the rest rather than one per element; absent values change
    // nothing.
    void RemoveSorted(std::span<const T> ascending)
    {
        Sorted();
        std::size_t kept = 0;
        std::size_t next = 0;
        for (std::size_t index = 0; index < m_values.size(); ++index)
        {
            while (next < ascending.size() && ascending[next] < m_values[index])
            {
                ++next;
            }
            if (next < ascending.size() && !(m_values[index] < ascending[next]))
            {
                ++next;
                continue;
            }
            if (kept != index)
            {
                m_values[kept] = std::move(m_values[index]);
            }
            ++kept;
        }
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(kept), m_values.end());
    }

    bool IsSorted() const { return m_sorted; }
    bool Empty() const { return m_values.empty(); }
    std::size_t Size() const { return m_values.size(); }

private:
    static constexpr std::size_t ScanBelow = 5;

    mutable std::vector<T> m_values;
    mutable bool m_sorted = false;
};
} // namespace Model
