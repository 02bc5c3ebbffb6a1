#pragma once
// An unordered map in one flat table: open addressing with linear probing, and erasure by shifting
// the following entries back, so no slot is ever left marked as deleted. A look-up or an erasure
// reads one or two neighbouring slots instead of chasing list nodes scattered over the heap, and
// emptying it frees no node per entry: that is where a renderer's pool of a hundred thousand
// instances, and a model's index of as many bricks, spent their time. Keys are hashed with Hash and
// compared with ==; Find and Erase take anything Hash and == accept (a view of a name, say). One
// thread at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Common
{
template <class Key, class Value, class Hash = std::hash<Key>>
class FlatMap
{
public:
    template <class Probe>
    Value* Find(const Probe& key)
    {
        const std::size_t at = SlotOf(key);
        return at == absent ? nullptr : &m_slots[at]->m_value;
    }

    template <class Probe>
    const Value* Find(const Probe& key) const
    {
        const std::size_t at = SlotOf(key);
        return at == absent ? nullptr : &m_slots[at]->m_value;
    }

    // Inserts the key, or gives an existing one the new value.
    Value& Set(Key key, Value value)
    {
        if (Value* found = Find(key))
        {
            *found = std::move(value);
            return *found;
        }
        return Add(std::move(key), std::move(value));
    }

    // Inserts the key with the value unless it is held already; either way the key's value, and
    // whether it was added.
    std::pair<Value&, bool> TryEmplace(Key key, Value value)
    {
        if (Value* found = Find(key))
        {
            return {*found, false};
        }
        return {Add(std::move(key), std::move(value)), true};
    }

    template <class Probe>
    bool Erase(const Probe& key)
    {
        return EraseIf(key, [](const Value&) { return true; });
    }

    // Erases the key's entry when match(value) says so, with one probe for both; false when the
    // key is absent or match refused.
    template <class Probe, class Match>
    bool EraseIf(const Probe& key, Match&& match)
    {
        std::size_t hole = SlotOf(key);
        if (hole == absent || !match(m_slots[hole]->m_value))
        {
            return false;
        }
        m_slots[hole].reset();
        --m_size;
        // Each entry after the hole, up to the next empty slot, moves back into it unless that
        // would put it before its home slot.
        for (std::size_t at = Next(hole); m_slots[at]; at = Next(at))
        {
            const std::size_t home = Home(m_slots[at]->m_hash);
            if (Distance(home, at) >= Distance(hole, at))
            {
                m_slots[hole] = std::move(m_slots[at]);
                m_slots[at].reset();
                hole = at;
            }
        }
        return true;
    }

    // The slots stay for as many entries again, as they do when entries are erased one by one: a
    // pool emptied at once (a selection's boxes) is mostly filled again soon, and would grow its
    // tables again step by step.
    void Clear()
    {
        for (auto& slot : m_slots)
        {
            slot.reset();
        }
        m_size = 0;
    }

    std::size_t Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }

    // Action(key, value) for every entry, in no particular order; the action must not change the
    // map.
    template <class Action>
    void ForEach(Action action)
    {
        for (auto& slot : m_slots)
        {
            if (slot)
            {
                action(std::as_const(slot->m_key), slot->m_value);
            }
        }
    }

private:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    static constexpr std::size_t firstCapacity = 8;

    struct Entry
    {
        std::size_t m_hash;
        Key m_key;
        Value m_value;
    };

    // Fibonacci hashing spreads hashes that differ only in their high or low bits (indices that
    // count up, pointers) over the whole table. The table's size is a power of two.
    std::size_t Home(std::size_t hash) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15u) >> m_shift);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_slots.size() - 1); }
    // Steps from one slot forward to another, round the end of the table.
    std::size_t Distance(std::size_t from, std::size_t to) const { return (to - from) & (m_slots.size() - 1); }

    template <class Probe>
    std::size_t SlotOf(const Probe& key) const
    {
        if (m_size == 0)
        {
            return absent;
        }
        const std::size_t hash = Hash{}(key);
        for (std::size_t at = Home(hash); m_slots[at]; at = Next(at))
        {
            if (m_slots[at]->m_hash == hash && m_slots[at]->m_key == key)
            {
                return at;
            }
        }
        return absent;
    }

    Value& Add(Key key, Value value)
    {
        // At most two thirds full: probe runs stay short.
        if (3 * (m_size + 1) > 2 * m_slots.size())
        {
            Grow();
        }
        ++m_size;
        return Place(Entry{Hash{}(key), std::move(key), std::move(value)});
    }

    Value& Place(Entry entry)
    {
        std::size_t at = Home(entry.m_hash);
        while (m_slots[at])
        {
            at = Next(at);
        }
        return m_slots[at].emplace(std::move(entry)).m_value;
    }

    void Grow()
    {
        std::vector<std::optional<Entry>> old = std::exchange(m_slots, {});
        const std::size_t capacity = old.empty() ? firstCapacity : 2 * old.size();
        m_slots.resize(capacity);
        m_shift = 64;
        for (std::size_t size = capacity; size > 1; size /= 2)
        {
            --m_shift;
        }
        for (auto& slot : old)
        {
            if (slot)
            {
                Place(std::move(*slot));
            }
        }
    }

    std::vector<std::optional<Entry>> m_slots;
    std::size_t m_size = 0;
    // 64 less the table's size in bits.
    unsigned m_shift = 64;
};
} // namespace Common
