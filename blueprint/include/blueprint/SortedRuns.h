#pragma once
// Unions and intersections of the index's buckets: ascending lists without repeats, each held in
// blocks. Header code of the spatial index.
//
// A query asks one union of buckets per axis and keeps the items present in all of them. The
// union with the fewest items is merged into one list, and each other union only marks which of
// those items it holds, bucket by bucket, leaping over the stretches where the two share nothing:
// no other union is ever merged, and none is searched item by item. A union that holds every
// bucket of its axis rules nothing out and is skipped, so a query over the whole model merges one
// union and intersects nothing.
#include <blueprint/SortedList.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <queue>
#include <span>
#include <utility>
#include <vector>

namespace Model::SortedRuns
{
// An ascending list without repeats as consecutive blocks: one bucket's blocks, the blocks of
// several buckets whose items follow one another, or one merged vector.
template <class Item>
using Run = std::vector<std::span<const Item>>;

// The buckets one axis gives for a query.
template <class Item>
struct Union
{
    std::vector<const SortedList<Item>*> m_buckets;
    // Items in all the buckets, repeats counted.
    std::size_t m_total = 0;
    // Every bucket of the axis that holds an item is among them, so every item of the index is in
    // the union.
    bool m_whole = false;
};

template <class Item>
Run<Item> RunOf(const SortedList<Item>& bucket)
{
    Run<Item> run;
    run.reserve(bucket.Blocks().size());
    for (const auto& block : bucket.Blocks())
    {
        run.emplace_back(block);
    }
    return run;
}

// The first position from `from` on whose item is not below value: doubling steps, then
// bisection of the last one, so a long stretch of smaller items is crossed in logarithmic time
// and a short one in a step or two. `below(i, value)` says whether the item at i is below value.
template <class Below>
std::size_t Leap(std::size_t from, std::size_t size, Below&& below)
{
    std::size_t low = from;
    std::size_t high = from;
    std::size_t step = 1;
    while (high < size && below(high))
    {
        low = high + 1;
        high = from + step;
        step *= 2;
    }
    high = std::min(high, size);
    while (low < high)
    {
        const std::size_t middle = low + (high - low) / 2;
        if (below(middle))
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    return low;
}

template <class Item>
std::size_t LeapTo(std::span<const Item> items, std::size_t from, const Item& value)
{
    return Leap(from, items.size(), [&](std::size_t index) { return items[index] < value; });
}

// A position in a run, moving forward only.
template <class Item>
class Cursor
{
public:
    explicit Cursor(const Run<Item>& run) : m_run(run) {}

    bool AtEnd() const { return m_block == m_run.size(); }
    const Item& Current() const { return m_run[m_block][m_offset]; }

    void Next()
    {
        if (++m_offset == m_run[m_block].size())
        {
            ++m_block;
            m_offset = 0;
        }
    }

    // To the first item not below value; nowhere when the current one is not below it already.
    void LeapTo(const Item& value)
    {
        if (m_run[m_block].back() < value)
        {
            m_block = Leap(m_block + 1, m_run.size(), [&](std::size_t block) { return m_run[block].back() < value; });
            m_offset = 0;
            if (AtEnd())
            {
                return;
            }
        }
        m_offset = SortedRuns::LeapTo(m_run[m_block], m_offset, value);
    }

    // Appends the items below bound and stops at the first that is not: whole blocks at once.
    void CopyBelow(const Item& bound, std::vector<Item>& out)
    {
        while (!AtEnd())
        {
            const std::span<const Item> block = m_run[m_block];
            const std::size_t end = block.back() < bound ? block.size() : SortedRuns::LeapTo(block, m_offset, bound);
            out.insert(out.end(), block.begin() + static_cast<std::ptrdiff_t>(m_offset),
                       block.begin() + static_cast<std::ptrdiff_t>(end));
            if (end < block.size())
            {
                m_offset = end;
                return;
            }
            ++m_block;
            m_offset = 0;
        }
    }

    void CopyRest(std::vector<Item>& out)
    {
        while (!AtEnd())
        {
            const std::span<const Item> block = m_run[m_block];
            out.insert(out.end(), block.begin() + static_cast<std::ptrdiff_t>(m_offset), block.end());
            ++m_block;
            m_offset = 0;
        }
    }

private:
    const Run<Item>& m_run;
    std::size_t m_block = 0;
    std::size_t m_offset = 0;
};

// The buckets as runs, those whose items follow one another joined into one: the buckets of a
// model's z axis, filled slab by slab, make a single run. Empty buckets are left out.
template <class Item>
std::vector<Run<Item>> Chained(std::vector<const SortedList<Item>*> buckets)
{
    std::erase_if(buckets, [](const SortedList<Item>* bucket) { return bucket->Empty(); });
    const auto first = [](const SortedList<Item>* bucket) -> const Item& { return bucket->Blocks().front().front(); };
    const auto last = [](const SortedList<Item>* bucket) -> const Item& { return bucket->Blocks().back().back(); };
    std::sort(buckets.begin(), buckets.end(), [&](const auto* a, const auto* b) { return first(a) < first(b); });
    std::vector<Run<Item>> runs;
    const SortedList<Item>* previous = nullptr;
    for (const SortedList<Item>* bucket : buckets)
    {
        if (previous == nullptr || !(last(previous) < first(bucket)))
        {
            runs.emplace_back();
        }
        for (const auto& block : bucket->Blocks())
        {
            runs.back().emplace_back(block);
        }
        previous = bucket;
    }
    return runs;
}

// Every item of the runs once, ascending: the run with the smallest current item copies all its
// items below the next smallest at once.
template <class Item>
std::vector<Item> MergeUnique(const std::vector<Run<Item>>& runs)
{
    std::size_t total = 0;
    for (const Run<Item>& run : runs)
    {
        for (const auto& block : run)
        {
            total += block.size();
        }
    }
    std::vector<Item> merged;
    merged.reserve(total);
    std::vector<Cursor<Item>> cursors;
    cursors.reserve(runs.size());
    for (const Run<Item>& run : runs)
    {
        if (!run.empty())
        {
            cursors.emplace_back(run);
        }
    }
    if (cursors.size() == 1)
    {
        cursors.front().CopyRest(merged);
        return merged;
    }
    const auto later = [](const Cursor<Item>* a, const Cursor<Item>* b) { return b->Current() < a->Current(); };
    std::priority_queue<Cursor<Item>*, std::vector<Cursor<Item>*>, decltype(later)> queue(later);
    for (Cursor<Item>& cursor : cursors)
    {
        queue.push(&cursor);
    }
    while (!queue.empty())
    {
        Cursor<Item>* smallest = queue.top();
        queue.pop();
        // An item in several buckets comes once.
        if (merged.empty() || merged.back() < smallest->Current())
        {
            merged.push_back(smallest->Current());
        }
        smallest->Next();
        if (smallest->AtEnd())
        {
            continue;
        }
        if (queue.empty())
        {
            smallest->CopyRest(merged);
            break;
        }
        smallest->CopyBelow(queue.top()->Current(), merged);
        if (!smallest->AtEnd())
        {
            queue.push(smallest);
        }
    }
    return merged;
}

// The items present in both runs, ascending.
template <class Item>
std::vector<Item> Intersection(const Run<Item>& a, const Run<Item>& b)
{
    std::vector<Item> common;
    Cursor<Item> left(a);
    Cursor<Item> right(b);
    while (!left.AtEnd() && !right.AtEnd())
    {
        if (left.Current() < right.Current())
        {
            left.LeapTo(right.Current());
        }
        else if (right.Current() < left.Current())
        {
            right.LeapTo(left.Current());
        }
        else
        {
            common.push_back(left.Current());
            left.Next();
            right.Next();
        }
    }
    return common;
}

// Keeps the items of the ascending list that one of the runs holds, in their order.
template <class Item>
void KeepHeld(std::vector<Item>& items, const std::vector<Run<Item>>& runs)
{
    std::vector<char> held(items.size(), 0);
    const std::span<const Item> list(items);
    for (const Run<Item>& run : runs)
    {
        Cursor<Item> cursor(run);
        std::size_t index = 0;
        while (index < list.size() && !cursor.AtEnd())
        {
            if (list[index] < cursor.Current())
            {
                index = LeapTo(list, index, cursor.Current());
            }
            else if (cursor.Current() < list[index])
            {
                cursor.LeapTo(list[index]);
            }
            else
            {
                held[index++] = 1;
                cursor.Next();
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        if (held[index])
        {
            items[kept++] = std::move(items[index]);
        }
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}

// The items present in every union, ascending.
template <class Item, std::size_t Count>
std::vector<Item> Intersect(const std::array<Union<Item>, Count>& unions)
{
    std::vector<const Union<Item>*> asking;
    for (const Union<Item>& axis : unions)
    {
        if (!axis.m_whole)
        {
            if (axis.m_total == 0)
            {
                return {};
            }
            asking.push_back(&axis);
        }
    }
    if (asking.empty())
    {
        // Any union is every item: the one that chains into the fewest runs merges fastest.
        std::vector<Run<Item>> fewest;
        for (std::size_t index = 0; index < Count; ++index)
        {
            auto runs = Chained(unions[index].m_buckets);
            if (index == 0 || runs.size() < fewest.size())
            {
                fewest = std::move(runs);
            }
        }
        return MergeUnique(fewest);
    }
    std::sort(asking.begin(), asking.end(), [](const auto* a, const auto* b) { return a->m_total < b->m_total; });

    std::vector<Item> common;
    std::size_t next = 1;
    const auto single = [&](std::size_t index) { return index < asking.size() && asking[index]->m_buckets.size() == 1; };
    if (single(0) && single(1))
    {
        common = Intersection(RunOf(*asking[0]->m_buckets.front()), RunOf(*asking[1]->m_buckets.front()));
        next = 2;
    }
    else
    {
        common = MergeUnique(Chained(asking[0]->m_buckets));
    }
    for (; next < asking.size() && !common.empty(); ++next)
    {
        KeepHeld(common, Chained(asking[next]->m_buckets));
    }
    return common;
}
} // namespace Model::SortedRuns
