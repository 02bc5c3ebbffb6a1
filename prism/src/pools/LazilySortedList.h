#pragma once
// A list of pointers that is sorted by address only when a lookup needs it: appending keeps track
// of whether the list is still in address order, and removal sorts first when it is not, then
// finds the pointer by bisection. Removal keeps the order of the rest. The list never dereferences
// what it holds. Main thread only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vulkan
{
template <class T>
class LazilySortedList
{
public:
    void Append(T* item)
    {
        m_items.push_back(item);
        if (m_items.size() == 1)
        {
            m_sorted = true;
        }
        else if (Address(item) <= Address(m_items[m_items.size() - 2]))
        {
            m_sorted = false;
        }
    }

    // A pointer the list does not hold is ignored.
    void Remove(T* item)
    {
        Sort();
        const std::size_t found = Find(item);
        if (found != m_items.size())
        {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(found));
        }
    }

    void Sort()
    {
        if (!m_sorted)
        {
            std::sort(m_items.begin(), m_items.end(), [](T* a, T* b) { return Address(a) < Address(b); });
            m_sorted = true;
        }
    }

    // Sorted, appended one by one to other, and gone from here.
    void MoveAllTo(LazilySortedList& other)
    {
        Sort();
        for (T* item : m_items)
        {
            other.Append(item);
        }
        Clear();
    }

    void Clear()
    {
        m_items.clear();
        m_sorted = false;
    }

    const std::vector<T*>& Items() const { return m_items; }
    bool IsSorted() const { return m_sorted; }
    bool IsEmpty() const { return m_items.empty(); }

private:
    static std::uintptr_t Address(T* item) { return reinterpret_cast<std::uintptr_t>(item); }

    // In the sorted list; its size when absent. Short ranges are scanned, which beats halving them.
    std::size_t Find(T* item) const
    {
        const std::size_t count = m_items.size();
        if (count == 0)
        {
            return count;
        }
        if (m_items.front() == item)
        {
            return 0;
        }
        if (m_items.back() == item)
        {
            return count - 1;
        }
        std::size_t low = 0;
        std::size_t high = count;
        while (high - low >= 5)
        {
            const std::size_t middle = low + (high - low) / 2;
            if (Address(m_items[middle]) <= Address(item))
            {
                low = middle;
            }
            else
            {
                high = middle;
            }
        }
        for (std::size_t at = low; at < high; ++at)
        {
            if (m_items[at] == item)
            {
                return at;
            }
        }
        return count;
    }

    std::vector<T*> m_items;
    bool m_sorted = false;
};
} // namespace Vulkan
