#pragma once
// Runs a piece of work for every row of a range, spread over the machine's cores, and returns when
// every row is done. Each call of work must touch only its own row. Small jobs stay on the calling
// thread: starting threads costs more than copying a few thousand pixels. Header code, so that
// libraries which only share toolbelt's headers use the same loop.
#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace Vyko
{
// rowCost: the work of one row in pixel copies, so that cheap rows are batched more coarsely.
template <class Work>
void ForEachRow(std::uint32_t firstRow, std::uint32_t rowCount, std::uint64_t rowCost, const Work& work)
{
    constexpr std::uint64_t minimumCostPerThread = 1u << 16;
    const std::uint64_t byCost = std::min<std::uint64_t>(rowCost * rowCount / minimumCostPerThread, rowCount);
    // Counting the cores reads a system file: small jobs do not ask.
    const std::uint64_t threadCount =
        byCost < 2 ? byCost : std::min<std::uint64_t>(std::thread::hardware_concurrency(), byCost);
    const auto runRows = [&work](std::uint32_t begin, std::uint32_t end) {
        for (std::uint32_t row = begin; row < end; ++row)
        {
            work(row);
        }
    };
    if (threadCount < 2)
    {
        runRows(firstRow, firstRow + rowCount);
        return;
    }

    std::vector<std::thread> helpers;
    helpers.reserve(threadCount - 1);
    std::uint32_t begin = firstRow;
    for (std::uint64_t chunk = 0; chunk + 1 < threadCount; ++chunk)
    {
        const std::uint32_t end = firstRow + static_cast<std::uint32_t>(rowCount * (chunk + 1) / threadCount);
        try
        {
            helpers.emplace_back(runRows, begin, end);
        }
        catch (const std::system_error&)
        {
            // No thread to be had: the rows of this chunk are simply done here as well.
            break;
        }
        begin = end;
    }
    runRows(begin, firstRow + rowCount);
    for (auto& helper : helpers)
    {
        helper.join();
    }
}
} // namespace Vyko
