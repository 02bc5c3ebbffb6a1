#pragma once
// Unions and intersections of the index's buckets: ascending lists without repeats, each held in
// blocks. Header code of the spatial index.
//
// A query asks one union of buckets per axis and keeps the items present in all of them. A union
// that holds every bucket of its axis rules nothing out and is skipped, so a query over the whole
// model merges one union and intersects nothing. Of the others, only items between the largest
// of their smallest items and the smallest of their largest can be common. The union with the
// fewest items is merged into one list (two single buckets are walked together instead), and each
// other union only marks which of those items it holds, bucket by bucket, leaping over the
// stretches where the two share nothing, or, when its buckets are short, is merged and walked
// once: no union is searched bucket by bucket for every item.
#include <blueprint/SortedList.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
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

// The smallest and the largest item a result may hold.
template <class Item>
struct Range
{
    Item m_low;
    Item m_high;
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
// and a short one in a step or two.
template <class Item>
std::size_t LeapTo(std::span<const Item> items, std::size_t from, const Item& value)
{
    std::size_t low = from;
    std::size_t high = from;
    std::size_t step = 1;
    while (high < items.size() && items[high] < value)
    {
        low = high + 1;
        high = from + step;
        step *= 2;
    }
    const auto begin = items.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(std::min(high, items.size()));
    return static_cast<std::size_t>(std::lower_bound(begin + static_cast<std::ptrdiff_t>(low), end, value) - begin);
}

// The items present in both flat lists, ascending, appended to common: each list leaps over the
// items of its own below the other's current one, one step at a time where they mingle.
template <class Item>
void IntersectLists(std::span<const Item> a, std::span<const Item> b, std::vector<Item>& common)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (a[i] < b[j])
        {
            i = LeapTo(a, i + 1, b[j]);
        }
        else if (b[j] < a[i])
        {
            j = LeapTo(b, j + 1, a[i]);
        }
        else
        {
            common.push_back(a[i]);
            ++i;
            ++j;
        }
    }
}

// A position in a run, moving forward only.
template <class Item>
class Cursor
{
public:
    explicit Cursor(const Run<Item>& run) : m_run(&run) { Enter(0); }

    bool AtEnd() const { return m_block == m_run->size(); }
    const Item& Current() const { return m_items[m_offset]; }

    void Next()
    {
        if (++m_offset == m_items.size())
        {
            Enter(m_block + 1);
        }
    }

    // To the first item not below value; nowhere when the current one is not below it already.
    void LeapTo(const Item& value)
    {
        if (AtEnd())
        {
            return;
        }
        if (m_items.back() < value)
        {
            // Past this block: doubling steps over the blocks' last items, then bisection.
            const Run<Item>& run = *m_run;
            std::size_t low = m_block + 1;
            std::size_t high = low;
            std::size_t step = 1;
            while (high < run.size() && run[high].back() < value)
            {
                low = high + 1;
                high = m_block + 1 + step;
                step *= 2;
            }
            high = std::min(high, run.size());
            while (low < high)
            {
                const std::size_t middle = low + (high - low) / 2;
                if (run[middle].back() < value)
                {
                    low = middle + 1;
                }
                else
                {
                    high = middle;
                }
            }
            Enter(low);
            if (AtEnd())
            {
                return;
            }
        }
        m_offset = SortedRuns::LeapTo(m_items, m_offset, value);
    }

    // Appends the items below bound and stops at the first that is not: whole blocks at once.
    void CopyBelow(const Item& bound, std::vector<Item>& out)
    {
        while (!AtEnd())
        {
            const std::size_t end = m_items.back() < bound ? m_items.size() : SortedRuns::LeapTo(m_items, m_offset, bound);
            out.insert(out.end(), m_items.begin() + static_cast<std::ptrdiff_t>(m_offset),
                       m_items.begin() + static_cast<std::ptrdiff_t>(end));
            if (end < m_items.size())
            {
                m_offset = end;
                return;
            }
            Enter(m_block + 1);
        }
    }

    // CopyBelow, and the item equal to last if there is one.
    void CopyThrough(const Item& last, std::vector<Item>& out)
    {
        CopyBelow(last, out);
        if (!AtEnd() && !(last < Current()))
        {
            out.push_back(Current());
            Next();
        }
    }

    void CopyRest(std::vector<Item>& out)
    {
        while (!AtEnd())
        {
            out.insert(out.end(), m_items.begin() + static_cast<std::ptrdiff_t>(m_offset), m_items.end());
            Enter(m_block + 1);
        }
    }

private:
    void Enter(std::size_t block)
    {
        m_block = block;
        m_offset = 0;
        m_items = AtEnd() ? std::span<const Item>() : (*m_run)[block];
    }

    const Run<Item>* m_run;
    std::size_t m_block = 0;
    // The items of the block at m_block.
    std::span<const Item> m_items;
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

// The union of flat lists, merged pairwise. Short lists whose items mingle throughout, as in a
// sparse model's buckets, merge fastest this way.
template <class Item>
std::vector<Item> UnionOfLists(std::vector<std::span<const Item>> lists)
{
    const auto unite = [](std::span<const Item> a, std::span<const Item> b) {
        std::vector<Item> result;
        result.reserve(a.size() + b.size());
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
        return result;
    };
    if (lists.empty())
    {
        return {};
    }
    if (lists.size() == 1)
    {
        return {lists.front().begin(), lists.front().end()};
    }
    std::vector<std::vector<Item>> merged;
    merged.reserve(lists.size() / 2 + 1);
    for (std::size_t index = 0; index + 1 < lists.size(); index += 2)
    {
        merged.push_back(unite(lists[index], lists[index + 1]));
    }
    if (lists.size() % 2 == 1)
    {
        merged.emplace_back(lists.back().begin(), lists.back().end());
    }
    while (merged.size() > 1)
    {
        std::vector<std::vector<Item>> next;
        next.reserve(merged.size() / 2 + 1);
        for (std::size_t index = 0; index + 1 < merged.size(); index += 2)
        {
            next.push_back(unite(merged[index], merged[index + 1]));
        }
        if (merged.size() % 2 == 1)
        {
            next.push_back(std::move(merged.back()));
        }
        merged = std::move(next);
    }
    return std::move(merged.front());
}

// The runs as flat lists, each cut to the range, when every run is one block; nothing otherwise.
template <class Item>
std::optional<std::vector<std::span<const Item>>> SingleBlocks(const std::vector<Run<Item>>& runs,
                                                               const std::optional<Range<Item>>& range)
{
    std::vector<std::span<const Item>> lists;
    lists.reserve(runs.size());
    for (const Run<Item>& run : runs)
    {
        if (run.size() != 1)
        {
            return std::nullopt;
        }
        std::span<const Item> list = run.front();
        if (range)
        {
            const auto begin = std::lower_bound(list.begin(), list.end(), range->m_low);
            const auto end = std::upper_bound(begin, list.end(), range->m_high);
            list = list.subspan(static_cast<std::size_t>(begin - list.begin()), static_cast<std::size_t>(end - begin));
        }
        lists.push_back(list);
    }
    return lists;
}

// Every item of the runs within the range once, ascending: the run with the smallest current item
// copies all its items below the next smallest at once.
template <class Item>
std::vector<Item> MergeUnique(const std::vector<Run<Item>>& runs, const std::optional<Range<Item>>& range = std::nullopt)
{
    if (runs.size() > 1)
    {
        if (auto lists = SingleBlocks(runs, range))
        {
            return UnionOfLists(std::move(*lists));
        }
    }
    std::vector<Cursor<Item>> cursors;
    cursors.reserve(runs.size());
    std::size_t total = 0;
    for (const Run<Item>& run : runs)
    {
        if (run.empty())
        {
            continue;
        }
        Cursor<Item> cursor(run);
        if (range)
        {
            cursor.LeapTo(range->m_low);
        }
        if (!cursor.AtEnd())
        {
            cursors.push_back(cursor);
            for (const auto& block : run)
            {
                total += block.size();
            }
        }
    }
    std::vector<Item> merged;
    merged.reserve(total);
    const auto beyond = [&range](const Item& item) { return range && range->m_high < item; };
    if (cursors.size() == 1)
    {
        range ? cursors.front().CopyThrough(range->m_high, merged) : cursors.front().CopyRest(merged);
        return merged;
    }
    const auto later = [](const Cursor<Item>* a, const Cursor<Item>* b) { return b->Current() < a->Current(); };
    std::priority_queue<Cursor<Item>*, std::vector<Cursor<Item>*>, decltype(later)> queue(later);
    for (Cursor<Item>& cursor : cursors)
    {
        queue.push(&cursor);
    }
    while (!queue.empty() && !beyond(queue.top()->Current()))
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
            range ? smallest->CopyThrough(range->m_high, merged) : smallest->CopyRest(merged);
            break;
        }
        smallest->CopyBelow(queue.top()->Current(), merged);
        if (!smallest->AtEnd())
        {
            queue.push(smallest);
        }
    }
    // The last copy may reach past the range.
    while (!merged.empty() && beyond(merged.back()))
    {
        merged.pop_back();
    }
    return merged;
}

// The items present in both runs within the range, ascending.
template <class Item>
std::vector<Item> Intersection(const Run<Item>& a, const Run<Item>& b, const Range<Item>& range)
{
    std::vector<Item> common;
    if (const auto lists = SingleBlocks({a, b}, std::optional<Range<Item>>(range)))
    {
        IntersectLists((*lists)[0], (*lists)[1], common);
        return common;
    }
    Cursor<Item> left(a);
    Cursor<Item> right(b);
    left.LeapTo(range.m_low);
    right.LeapTo(range.m_low);
    while (!left.AtEnd() && !right.AtEnd() && !(range.m_high < left.Current()) && !(range.m_high < right.Current()))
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
    // Short runs not much longer together than the list are merged and walked once.
    if (runs.size() > 1 && !items.empty())
    {
        if (auto lists = SingleBlocks(runs, std::optional<Range<Item>>(Range<Item>{items.front(), items.back()})))
        {
            std::size_t total = 0;
            for (const auto& list : *lists)
            {
                total += list.size();
            }
            if (total <= 2 * items.size())
            {
                const std::vector<Item> merged = UnionOfLists(std::move(*lists));
                if (merged.empty())
                {
                    items.clear();
                    return;
                }
                KeepHeld(items, {Run<Item>{std::span<const Item>(merged)}});
                return;
            }
        }
    }
    if (runs.size() == 1 && runs.front().size() == 1)
    {
        std::vector<Item> kept;
        kept.reserve(items.size());
        IntersectLists(std::span<const Item>(items), runs.front().front(), kept);
        items = std::move(kept);
        return;
    }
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

    // Only items between the largest of the unions' smallest items and the smallest of their
    // largest can be in all of them: in a model filled slab by slab, a cell's bucket across z
    // confines the walk through the other two to one slab.
    std::optional<Range<Item>> range;
    for (const Union<Item>* axis : asking)
    {
        const auto low = std::min_element(axis->m_buckets.begin(), axis->m_buckets.end(), [](const auto* a, const auto* b) {
            return a->Blocks().front().front() < b->Blocks().front().front();
        });
        const auto high = std::max_element(axis->m_buckets.begin(), axis->m_buckets.end(), [](const auto* a, const auto* b) {
            return a->Blocks().back().back() < b->Blocks().back().back();
        });
        const Item& smallest = (*low)->Blocks().front().front();
        const Item& largest = (*high)->Blocks().back().back();
        if (!range)
        {
            range = Range<Item>{smallest, largest};
            continue;
        }
        range->m_low = std::max(range->m_low, smallest);
        range->m_high = std::min(range->m_high, largest);
    }
    if (range->m_high < range->m_low)
    {
        return {};
    }

    std::vector<Item> common;
    std::size_t next = 1;
    const auto single = [&](std::size_t index) { return index < asking.size() && asking[index]->m_buckets.size() == 1; };
    if (single(0) && single(1))
    {
        common = Intersection(RunOf(*asking[0]->m_buckets.front()), RunOf(*asking[1]->m_buckets.front()), *range);
        next = 2;
    }
    else
    {
        common = MergeUnique(Chained(asking[0]->m_buckets), range);
    }
    for (; next < asking.size() && !common.empty(); ++next)
    {
        KeepHeld(common, Chained(asking[next]->m_buckets));
    }
    return common;
}
} // namespace Model::SortedRuns
