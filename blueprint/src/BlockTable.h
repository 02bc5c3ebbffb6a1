#pragma once
// A hash multimap from 64-bit keys to small values, kept in one array with linear probing: a
// look-up reads one run of neighbouring slots instead of chasing list nodes, and filing a value
// allocates nothing but the occasional larger array. Values of one key lie in the run that starts
// at the key's home slot. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Model
{
template <class Value>
class BlockTable
{
public:
    // Every key but this one may be filed.
    static constexpr std::uint64_t NoKey = ~std::uint64_t{0};

    std::size_t Size() const { return m_count; }

    void Insert(std::uint64_t key, const Value& value)
    {
        // At most half full, so runs stay short.
        if ((m_count + 1) * 2 > m_slots.size())
        {
            Grow();
        }
        Place({key, value});
        ++m_count;
    }

    // Takes out the first value of the key that matches; false when none does.
    template <class Match>
    bool EraseFirst(std::uint64_t key, Match&& match)
    {
        if (m_slots.empty())
        {
            return false;
        }
        for (std::size_t slot = Home(key); m_slots[slot].m_key != NoKey; slot = Next(slot))
        {
            if (m_slots[slot].m_key == key && match(m_slots[slot].m_value))
            {
                Vacate(slot);
                --m_count;
                return true;
            }
        }
        return false;
    }

    // visit(value) for every value of the key until it returns false; false when it did.
    template <class Visit>
    bool ForEach(std::uint64_t key, Visit&& visit) const
    {
        if (m_slots.empty())
        {
            return true;
        }
        for (std::size_t slot = Home(key); m_slots[slot].m_key != NoKey; slot = Next(slot))
        {
            if (m_slots[slot].m_key == key && !visit(m_slots[slot].m_value))
            {
                return false;
            }
        }
        return true;
    }

    // visit(value) for every value filed, until it returns false; false when it did.
    template <class Visit>
    bool ForEachValue(Visit&& visit) const
    {
        for (const Slot& slot : m_slots)
        {
            if (slot.m_key != NoKey && !visit(slot.m_value))
            {
                return false;
            }
        }
        return true;
    }

private:
    struct Slot
    {
        std::uint64_t m_key = NoKey;
        Value m_value{};
    };

    // Fibonacci hashing (the top bits of the key times 2^64 / φ) of the key without its low
    // three bits, which then count on from there: well spread, yet keys that differ only in
    // those bits, neighbours along a grid's first axis, lie in neighbouring slots.
    std::size_t Home(std::uint64_t key) const
    {
        const auto spread = static_cast<std::size_t>(((key & ~std::uint64_t{7}) * 0x9E3779B97F4A7C15ull) >> m_shift);
        return (spread + static_cast<std::size_t>(key & 7)) & (m_slots.size() - 1);
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }

    void Place(const Slot& filed)
    {
        std::size_t slot = Home(filed.m_key);
        while (m_slots[slot].m_key != NoKey)
        {
            slot = Next(slot);
        }
        m_slots[slot] = filed;
    }

    // Shifts later members of the run back into the gap, so that no run is broken.
    void Vacate(std::size_t gap)
    {
        for (std::size_t slot = Next(gap); m_slots[slot].m_key != NoKey; slot = Next(slot))
        {
            const std::size_t home = Home(m_slots[slot].m_key);
            // The slot may move to the gap when its home does not lie cyclically in (gap, slot].
            const bool homeAfterGap = gap <= slot ? gap < home && home <= slot : gap < home || home <= slot;
            if (!homeAfterGap)
            {
                m_slots[gap] = m_slots[slot];
                gap = slot;
            }
        }
        m_slots[gap] = Slot{};
    }

    void Grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        const std::size_t size = old.empty() ? 16 : old.size() * 2;
        m_slots.assign(size, Slot{});
        m_shift = 64;
        for (std::size_t capacity = size; capacity > 1; capacity /= 2)
        {
            --m_shift;
        }
        for (const Slot& slot : old)
        {
            if (slot.m_key != NoKey)
            {
                Place(slot);
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
    int m_shift = 64;
};
} // namespace Model
