/*
 * Replaces the global operator new and delete so that a test can count the allocations of one
 * thread. The new forms lead to allocate or allocateAligned, which raise a per-thread counter only
 * while countingDepth is above zero. The counter is not reset: AllocationScope notes it when it
 * opens, and count() returns the difference, so an outer scope also includes what a nested one
 * counted.
 */
#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
    thread_local int countingDepth = 0;
    thread_local std::size_t allocations = 0;

    void* allocate (std::size_t size)
    {
        // Counted before the memory is requested, so a failed attempt counts too.
        if (countingDepth > 0)
            ++allocations;

        // A zero-byte request becomes one byte, since malloc (0) may return null and that would be
        // taken for failure.
        if (auto* memory = std::malloc (size == 0 ? 1 : size))
            return memory;

        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::align_val_t alignment)
    {
        if (countingDepth > 0)
            ++allocations;

        const auto align = static_cast<std::size_t> (alignment);
        // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 35 / 16 * 16 =
        // 32.
        const auto rounded = (size + align - 1) / align * align;
        if (auto* memory = std::aligned_alloc (align, rounded == 0 ? align : rounded))
            return memory;

        throw std::bad_alloc();
    }
}

namespace mg::test
{
AllocationScope::AllocationScope() noexcept : startCount (allocations) { ++countingDepth; }
AllocationScope::~AllocationScope() { --countingDepth; }
std::size_t AllocationScope::count() const noexcept { return allocations - startCount; }
}

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }

// Plain free suits both malloc and aligned_alloc memory.
void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete[] (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
