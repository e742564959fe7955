#pragma once

#include <cstddef>

namespace trillbug::test
{

/** Counts every heap allocation the current thread makes while it exists, through malloc and its
    relatives as well as operator new: Rubber Band allocates with the C allocator. The test program
    routes the C allocation functions through a counter in front of the C library's own. */
class SystemAllocationScope
{
public:
    SystemAllocationScope() noexcept;
    ~SystemAllocationScope();

    SystemAllocationScope (const SystemAllocationScope&) = delete;
    SystemAllocationScope& operator= (const SystemAllocationScope&) = delete;

    std::size_t count() const noexcept;

private:
    std::size_t startCount;
};

} // namespace trillbug::test
