/*
 * Puts counting versions of the C allocation functions in front of glibc's, each noting the call
 * before any other work. The depth and the running total are thread-local, so a scope sees just
 * the calls made on its own thread. The depth decides whether calls are counted at all, while a
 * scope measures its own share as the growth of the total since it began.
 */
#include "tests/SystemAllocationCounter.h"

#include <cerrno>
#include <cstdint>

// The C library's own allocator, which these definitions stand in front of (glibc).
extern "C"
{
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void* __libc_valloc (std::size_t);
void* __libc_pvalloc (std::size_t);
}

namespace
{
thread_local int countingDepth = 0;
thread_local std::size_t allocations = 0;

/** Set a breakpoint here to see where a counted allocation comes from. */
[[gnu::noinline]] void countAllocation() noexcept
{
    ++allocations;
    // The compiler has to keep a volatile asm statement, which helps this stay a real call that a
    // debugger can stop in.
    asm volatile ("");
}

inline void noteAllocation() noexcept
{
    if (countingDepth > 0)
        countAllocation();
}
} // namespace

namespace trillbug::test
{
// The total is not reset here, so scopes can nest: 3 allocations inside an inner scope show up in
// the outer one's count as well.
SystemAllocationScope::SystemAllocationScope() noexcept : startCount (allocations) { ++countingDepth; }
SystemAllocationScope::~SystemAllocationScope() { --countingDepth; }
std::size_t SystemAllocationScope::count() const noexcept { return allocations - startCount; }
} // namespace trillbug::test

extern "C"
{
void* malloc (std::size_t size)
{
    noteAllocation();
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    noteAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* memory, std::size_t size)
{
    noteAllocation();
    return __libc_realloc (memory, size);
}

void* memalign (std::size_t alignment, std::size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}

void* aligned_alloc (std::size_t alignment, std::size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** result, std::size_t alignment, std::size_t size)
{
    noteAllocation();
    // On a 64-bit system 8 and 64 pass, while 4 (too small) and 24 (24 & 23 is 16) return EINVAL.
    // Such a call has already been counted, and *result stays untouched on both error paths.
    if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;

    auto* memory = __libc_memalign (alignment, size);
    if (memory == nullptr)
        return ENOMEM;

    *result = memory;
    return 0;
}

void* valloc (std::size_t size)
{
    noteAllocation();
    return __libc_valloc (size);
}

void* pvalloc (std::size_t size)
{
    noteAllocation();
    return __libc_pvalloc (size);
}
}
