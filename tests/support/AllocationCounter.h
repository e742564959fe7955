#pragma once

#include <cstddef>

namespace mg::test
{

/** Counts heap allocations made on the current thread while it exists (the test programs replace
    the global operator new). */
class AllocationScope
{
public:
    AllocationScope() noexcept;
    ~AllocationScope();

    std::size_t count() const noexcept;

private:
    std::size_t startCount;
};

} // namespace mg::test
