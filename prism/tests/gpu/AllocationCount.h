#pragma once
// The calling thread's count of operator new calls so far, for checks that a piece of work needs
// no heap. The test program replaces the global operator new to keep it; other threads (the
// driver's) count apart.
#include <cstdint>

namespace Test
{
std::uint64_t AllocationsOnThisThread();
} // namespace Test
