#pragma once
// A set of pointers read in address order, kept so that a pool's show, hide and release reports
// cost O(log n) however the instances arrive, and a frame reads the drawn ones in one pass.
//
// The pointers sit in an address-sorted vector; taking one out only marks its slot, and a pointer
// above every one held is appended in place. Any other newcomer waits in a hashed side set until
// the next read sorts the waiting ones and merges both in one linear pass, dropping the marked
// slots. So a frame that follows changes pays O(n + k log k) once, an unchanged frame nothing, and
// a report O(log n), where a plain sorted vector would pay O(n) for every taking-out in the middle.
// The list never dereferences what it holds. Reading sorts, so even const access changes it; main
// thread only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_set>
#include <vector>

namespace Vulkan
{
template <class T>
class LazilySortedList
{
public:
    LazilySortedList() = default;
    // The side set allocates from the list's own memory pool, so a list is not copied.
    LazilySortedList(const LazilySortedList&) = delete;
    LazilySortedList& operator=(const LazilySortedList&) = delete;

    // A pointer the list holds already stays held once.
    void Append(T* item)
    {
        if (m_waiting.empty() && (m_sorted.empty() || Address(item) > Address(m_sorted.back())))
        {
            m_sorted.push_back(item);
            m_marked.push_back(false);
            if ((m_sorted.size() - 1) % fenceStep == 0)
            {
                m_fences.push_back(item);
            }
            ++m_count;
            return;
        }
        if (const std::size_t at = Find(item); at != absent)
        {
            if (m_marked[at])
            {
                m_marked[at] = false;
                --m_markedCount;
                ++m_count;
            }
            return;
        }
        if (m_waiting.insert(item).second)
        {
            ++m_count;
        }
    }

    // False, and nothing changes, for a pointer the list does not hold.
    bool Remove(T* item)
    {
        if (const std::size_t at = Find(item); at != absent && !m_marked[at])
        {
            m_marked[at] = true;
            ++m_markedCount;
            --m_count;
            // Marked slots stay until a read; a list that is never read (the hidden one) merges
            // once they outnumber the rest, so its vector stays within twice its members.
            if (m_markedCount > compactAbove && m_markedCount > m_count)
            {
                Merge();
            }
            return true;
        }
        if (m_waiting.erase(item) != 0)
        {
            --m_count;
            return true;
        }
        return false;
    }

    bool Contains(T* item) const
    {
        const std::size_t at = Find(item);
        return at != absent ? !m_marked[at] : m_waiting.contains(item);
    }

    // Every pointer held, in address order.
    const std::vector<T*>& Items() const
    {
        Merge();
        return m_sorted;
    }

    // All of them appended to other (in one merge), and gone from here.
    void MoveAllTo(LazilySortedList& other)
    {
        Merge();
        if (other.IsEmpty())
        {
            other.Clear();
            std::swap(other.m_sorted, m_sorted);
            std::swap(other.m_marked, m_marked);
            std::swap(other.m_fences, m_fences);
            other.m_count = m_count;
        }
        else
        {
            other.Merge();
            std::vector<T*> merged(other.m_sorted.size() + m_sorted.size());
            std::merge(other.m_sorted.begin(), other.m_sorted.end(), m_sorted.begin(), m_sorted.end(), merged.begin(), AddressLess{});
            // Held in both: kept once.
            merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
            other.m_sorted = std::move(merged);
            other.m_marked.assign(other.m_sorted.size(), false);
            other.m_count = other.m_sorted.size();
            other.RebuildFences();
        }
        Clear();
    }

    void Clear()
    {
        m_sorted.clear();
        m_marked.clear();
        m_fences.clear();
        ClearWaiting();
        m_count = 0;
        m_markedCount = 0;
    }

    bool IsEmpty() const { return m_count == 0; }
    std::size_t Size() const { return m_count; }
    // Items() reads the vector as it stands: nothing waits and no slot is marked.
    bool IsSorted() const { return m_waiting.empty() && m_markedCount == 0; }

private:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    static constexpr std::size_t compactAbove = 64;
    // Two cache lines of pointers: a search finds the block through the fences, which stay in
    // cache, and reads little more than that block of the vector.
    static constexpr std::size_t fenceStep = 16;

    static std::uintptr_t Address(const T* item) { return reinterpret_cast<std::uintptr_t>(item); }

    struct AddressLess
    {
        bool operator()(const T* a, const T* b) const { return Address(a) < Address(b); }
    };

    // The slot of the sorted vector holding the pointer, marked or not.
    std::size_t Find(T* item) const
    {
        const auto fence = std::upper_bound(m_fences.begin(), m_fences.end(), item, AddressLess{});
        if (fence == m_fences.begin())
        {
            return absent;
        }
        const auto first = m_sorted.begin() + static_cast<std::ptrdiff_t>(fenceStep * static_cast<std::size_t>(fence - m_fences.begin() - 1));
        const auto last = first + static_cast<std::ptrdiff_t>(std::min(fenceStep, static_cast<std::size_t>(m_sorted.end() - first)));
        const auto found = std::lower_bound(first, last, item, AddressLess{});
        return found != last && *found == item ? static_cast<std::size_t>(found - m_sorted.begin()) : absent;
    }

    // Every fenceStep-th pointer of the sorted vector, from the first.
    void RebuildFences() const
    {
        m_fences.clear();
        for (std::size_t at = 0; at < m_sorted.size(); at += fenceStep)
        {
            m_fences.push_back(m_sorted[at]);
        }
    }

    // The waiting pointers merged in and the marked slots dropped, in one pass.
    void Merge() const
    {
        if (IsSorted())
        {
            return;
        }
        if (m_waiting.empty())
        {
            CloseMarkedSlots();
        }
        else
        {
            MergeWaiting();
        }
        m_marked.assign(m_sorted.size(), false);
        RebuildFences();
        ClearWaiting();
        m_markedCount = 0;
    }

    // Only taken out since the last read: the slots are closed in place. A fresh vector here
    // would be the one large allocation among the many small frees of a pool releasing most of
    // its instances, and the allocator would gather all of those blocks for it at once, where
    // new instances would have reused them. The vector keeps its memory for later members.
    void CloseMarkedSlots() const
    {
        std::size_t kept = 0;
        for (std::size_t at = 0; at < m_sorted.size(); ++at)
        {
            if (!m_marked[at])
            {
                m_sorted[kept++] = m_sorted[at];
            }
        }
        m_sorted.resize(kept);
    }

    void MergeWaiting() const
    {
        std::vector<T*> waiting(m_waiting.begin(), m_waiting.end());
        std::sort(waiting.begin(), waiting.end(), AddressLess{});
        std::vector<T*> merged;
        merged.reserve(m_count);
        auto next = waiting.begin();
        for (std::size_t at = 0; at < m_sorted.size(); ++at)
        {
            if (m_marked[at])
            {
                continue;
            }
            for (; next != waiting.end() && Address(*next) < Address(m_sorted[at]); ++next)
            {
                merged.push_back(*next);
            }
            merged.push_back(m_sorted[at]);
        }
        merged.insert(merged.end(), next, waiting.end());
        m_sorted = std::move(merged);
    }

    // The side set's memory goes back too: a pool may not need it again for a long time. The
    // set's buckets come from the same memory, so the set goes first.
    void ClearWaiting() const
    {
        {
            std::pmr::unordered_set<T*> gone(&m_nodes);
            gone.swap(m_waiting);
        }
        m_nodes.release();
    }

    mutable std::vector<T*> m_sorted;
    // Parallel to m_sorted: the slot's pointer was taken out.
    mutable std::vector<bool> m_marked;
    mutable std::vector<T*> m_fences;
    mutable std::size_t m_markedCount = 0;
    mutable std::pmr::unsynchronized_pool_resource m_nodes;
    mutable std::pmr::unordered_set<T*> m_waiting{&m_nodes};
    std::size_t m_count = 0;
};
} // namespace Vulkan
