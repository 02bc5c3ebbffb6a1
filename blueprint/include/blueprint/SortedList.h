#pragma once
// A list of values kept in ascending order as they arrive, in blocks of at most BlockLimit
// values. An append at or above the last value costs a push, any other insertion or a removal a
// bisection and a shift inside one block, and a read never sorts. The spatial index keeps one per
// bucket, and a bucket holds a whole plane of a model: a million bricks in a flat one, which a
// single vector could shift only in milliseconds and would have to sort whole after one value
// arrived out of order. Equal values may repeat. One thread at a time.
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Model
{
template <class T>
class SortedList
{
public:
    using Block = std::vector<T>;

    // A full block takes 8 KB of pointers: a shift inside it costs well under a microsecond, and
    // a million values still make only about a thousand blocks.
    static constexpr std::size_t BlockLimit = 1024;

    // After the equal values already held.
    void Insert(const T& value)
    {
        // Values mostly arrive in order (bricks placed one after another): the last block fills
        // up and a new one starts, with no block ever split.
        if (!m_blocks.empty() && !(value < m_highest.back()) && m_blocks.back().size() < BlockLimit) [[likely]]
        {
            m_blocks.back().push_back(value);
            m_highest.back() = value;
            ++m_size;
            return;
        }
        InsertElsewhere(value);
    }

    // Takes out one value equal to value; a value not in the list changes nothing.
    void Remove(const T& value)
    {
        const std::size_t index = std::lower_bound(m_highest.begin(), m_highest.end(), value) - m_highest.begin();
        if (index == m_blocks.size())
        {
            return;
        }
        Block& block = m_blocks[index];
        const auto found = std::lower_bound(block.begin(), block.end(), value);
        if (found == block.end() || value < *found)
        {
            return;
        }
        block.erase(found);
        --m_size;
        if (block.empty())
        {
            m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(index));
            m_highest.erase(m_highest.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        m_highest[index] = block.back();
        JoinSmall(index);
    }

    // Takes out one value equal to each of the ascending values in one pass over the list, so
    // clearing many values costs one move of the rest rather than one per value; absent values
    // change nothing.
    void RemoveSorted(std::span<const T> ascending)
    {
        if (ascending.empty() || m_blocks.empty())
        {
            return;
        }
        std::vector<Block> kept;
        kept.reserve(m_blocks.size());
        std::size_t next = 0;
        for (Block& block : m_blocks)
        {
            std::size_t write = 0;
            for (std::size_t read = 0; read < block.size(); ++read)
            {
                while (next < ascending.size() && ascending[next] < block[read])
                {
                    ++next;
                }
                if (next < ascending.size() && !(block[read] < ascending[next]))
                {
                    ++next;
                    continue;
                }
                if (write != read)
                {
                    block[write] = std::move(block[read]);
                }
                ++write;
            }
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(write), block.end());
            // Blocks thinned out by the removal join their neighbours as they go.
            if (block.empty())
            {
                continue;
            }
            if (!kept.empty() && kept.back().size() + block.size() <= BlockLimit / 2)
            {
                kept.back().insert(kept.back().end(), std::make_move_iterator(block.begin()),
                                   std::make_move_iterator(block.end()));
            }
            else
            {
                kept.push_back(std::move(block));
            }
        }
        m_blocks = std::move(kept);
        m_highest.clear();
        m_size = 0;
        for (const Block& block : m_blocks)
        {
            m_highest.push_back(block.back());
            m_size += block.size();
        }
    }

    void Clear()
    {
        m_blocks.clear();
        m_highest.clear();
        m_size = 0;
    }

    bool Empty() const { return m_size == 0; }
    std::size_t Size() const { return m_size; }

    // In order and never empty; every value of a block is no larger than the first of the next.
    std::span<const Block> Blocks() const { return m_blocks; }

    // Every value, ascending.
    std::vector<T> Values() const
    {
        std::vector<T> values;
        values.reserve(m_size);
        for (const Block& block : m_blocks)
        {
            values.insert(values.end(), block.begin(), block.end());
        }
        return values;
    }

private:
    void InsertElsewhere(const T& value)
    {
        ++m_size;
        if (m_blocks.empty() || !(value < m_highest.back()))
        {
            m_blocks.emplace_back(1, value);
            m_highest.push_back(value);
            return;
        }
        const std::size_t index = std::upper_bound(m_highest.begin(), m_highest.end(), value) - m_highest.begin();
        Block& block = m_blocks[index];
        block.insert(std::upper_bound(block.begin(), block.end(), value), value);
        if (block.size() > BlockLimit)
        {
            Split(index);
        }
    }

    void Split(std::size_t index)
    {
        Block& full = m_blocks[index];
        Block upper(full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2), full.end());
        full.resize(full.size() / 2);
        const T lowerHighest = full.back();
        m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
        m_highest.insert(m_highest.begin() + static_cast<std::ptrdiff_t>(index), lowerHighest);
    }

    // Removals would otherwise leave a trail of nearly empty blocks for every read to step over.
    void JoinSmall(std::size_t index)
    {
        if (m_blocks[index].size() >= BlockLimit / 4)
        {
            return;
        }
        const auto joined = [this](std::size_t lower) {
            return lower + 1 < m_blocks.size() && m_blocks[lower].size() + m_blocks[lower + 1].size() <= BlockLimit / 2;
        };
        const std::size_t lower = joined(index) ? index : index > 0 && joined(index - 1) ? index - 1 : m_blocks.size();
        if (lower == m_blocks.size())
        {
            return;
        }
        Block& into = m_blocks[lower];
        Block& from = m_blocks[lower + 1];
        into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        m_highest[lower] = into.back();
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(lower) + 1);
        m_highest.erase(m_highest.begin() + static_cast<std::ptrdiff_t>(lower) + 1);
    }

    std::vector<Block> m_blocks;
    // The last value of each block, side by side, so that finding a value's block reads one
    // array instead of one allocation per block.
    std::vector<T> m_highest;
    std::size_t m_size = 0;
};
} // namespace Model
