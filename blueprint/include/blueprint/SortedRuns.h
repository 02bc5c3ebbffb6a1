#pragma once
// Unions and intersections of ascending runs without repeats, the answers of the index's
// buckets. Header code of the spatial index.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace Model::SortedRuns
{
// The first position from `from` on whose item is not below value: doubling steps, then
// bisection of the last one, so a long stretch of smaller items is crossed in logarithmic time
// and a short one in a step or two.
template <class Item>
std::size_t LeapTo(std::span<const Item> run, std::size_t from, const Item& value)
{
    std::size_t low = from;
    std::size_t high = from;
    std::size_t step = 1;
    while (high < run.size() && run[high] < value)
    {
        low = high + 1;
        high = from + step;
        step *= 2;
    }
    const auto begin = run.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(std::min(high, run.size()));
    return static_cast<std::size_t>(std::lower_bound(begin + static_cast<std::ptrdiff_t>(low), end, value) - begin);
}

// Every item of the runs once, ascending. Pairwise merging costs one pass per halving; sorting
// the concatenation would cost far more on a dense index.
template <class Item>
std::vector<Item> MergeUnique(std::span<const std::span<const Item>> runs)
{
    const auto unite = [](std::span<const Item> a, std::span<const Item> b) {
        std::vector<Item> result;
        result.reserve(a.size() + b.size());
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
        return result;
    };
    if (runs.empty())
    {
        return {};
    }
    if (runs.size() == 1)
    {
        return {runs.front().begin(), runs.front().end()};
    }
    std::vector<std::vector<Item>> merged;
    merged.reserve(runs.size() / 2 + 1);
    for (std::size_t index = 0; index + 1 < runs.size(); index += 2)
    {
        merged.push_back(unite(runs[index], runs[index + 1]));
    }
    if (runs.size() % 2 == 1)
    {
        merged.emplace_back(runs.back().begin(), runs.back().end());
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

// The items present in every one of several unions of runs, ascending; a union without runs
// gives nothing. The two smallest unions are merged and walked together, each leaping to the
// other's item, and the few items they share are looked up in the rest, so the largest union is
// never merged.
template <class Item, std::size_t Count>
std::vector<Item> IntersectUnions(std::array<std::vector<std::span<const Item>>, Count> unions)
    requires(Count >= 2)
{
    const auto size = [](const std::vector<std::span<const Item>>& runs) {
        std::size_t total = 0;
        for (const auto& run : runs)
        {
            total += run.size();
        }
        return total;
    };
    for (const auto& runs : unions)
    {
        if (size(runs) == 0)
        {
            return {};
        }
    }
    std::sort(unions.begin(), unions.end(), [&](const auto& a, const auto& b) { return size(a) < size(b); });

    // A single run is walked where it lies; only several runs are merged first.
    std::vector<Item> merged[2];
    std::span<const Item> lists[2];
    for (int index = 0; index < 2; ++index)
    {
        if (unions[index].size() == 1)
        {
            lists[index] = unions[index].front();
        }
        else
        {
            merged[index] = MergeUnique<Item>(unions[index]);
            lists[index] = merged[index];
        }
    }

    std::vector<Item> common;
    const auto a = lists[0];
    const auto b = lists[1];
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (a[i] < b[j])
        {
            i = LeapTo(a, i, b[j]);
        }
        else if (b[j] < a[i])
        {
            j = LeapTo(b, j, a[i]);
        }
        else
        {
            common.push_back(a[i]);
            ++i;
            ++j;
        }
    }

    for (std::size_t rest = 2; rest < Count && !common.empty(); ++rest)
    {
        // The kept items ascend, so each run is searched onwards from where the last search ended.
        const auto& runs = unions[rest];
        std::vector<std::size_t> places(runs.size(), 0);
        std::size_t kept = 0;
        for (const auto& item : common)
        {
            bool held = false;
            for (std::size_t run = 0; run < runs.size(); ++run)
            {
                places[run] = LeapTo(runs[run], places[run], item);
                if (places[run] < runs[run].size() && !(item < runs[run][places[run]]))
                {
                    held = true;
                    break;
                }
            }
            if (held)
            {
                common[kept++] = item;
            }
        }
        common.resize(kept);
    }
    return common;
}
} // namespace Model::SortedRuns
