/*
 * Counts heap allocations on each thread by replacing the global operator new and new[]. Each call
 * bumps a thread-local counter before calling malloc, and each delete form calls free.
 * AllocationsOnThisThread reads the calling thread's count.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size)
{
    ++allocations;
    // A zero-byte request still asks malloc for one byte; a failed malloc throws bad_alloc.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}
} // namespace

std::uint64_t Test::AllocationsOnThisThread()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
