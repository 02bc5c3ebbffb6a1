/*
 * Counts heap allocations per thread by replacing the global operator new forms with malloc-backed
 * ones that bump a thread_local counter, which AllocationsOnThisThread reads. The throwing forms
 * throw std::bad_alloc when malloc fails, the nothrow forms return null, and every delete form
 * hands the memory to free.
 */
#include "testsupport/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace
{
// Being thread_local, each thread keeps its own count, apart from every other thread's.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) noexcept
{
    ++allocations;
    // A zero-byte request asks malloc for 1 byte, so a null return can only mean failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* memory = Allocate(size))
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

// Every form that takes plain memory is replaced, so each piece is freed by the free its own
// allocation matches (the sanitizer checks that).
void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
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
