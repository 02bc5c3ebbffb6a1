#pragma once
// The calling thread's own CPU time, for benchmarks that time the main thread's part of work that
// other threads (the software rasteriser's) share. Header code.
#include <time.h>

namespace Bench
{
// In seconds since the thread began.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
} // namespace Bench
