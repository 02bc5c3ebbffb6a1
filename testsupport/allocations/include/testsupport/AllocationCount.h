#pragma once
// The calling thread's count of operator new calls so far, for checks and benchmarks that a piece
// of work needs no heap: the difference of two readings around it. A program that links
// hewmark_allocation_count_testsupport has the global operator new replaced to keep the count,
// the shared libraries' allocations included; other threads (the driver's) count apart.
#include <cstdint>

namespace Test
{
std::uint64_t AllocationsOnThisThread();
} // namespace Test
