#pragma once

#include <atomic>

namespace mg
{

/** A value written on one thread and read on another, with relaxed ordering: each load and store is
    whole, nothing more is promised. Reads and writes like a plain field. */
template <typename T>
class RelaxedAtomic
{
public:
    constexpr RelaxedAtomic (T initial = T()) noexcept : value (initial) {}
    RelaxedAtomic (const RelaxedAtomic& other) noexcept : value (other.load()) {}

    RelaxedAtomic& operator= (T newValue) noexcept { store (newValue); return *this; }
    RelaxedAtomic& operator= (const RelaxedAtomic& other) noexcept { store (other.load()); return *this; }

    operator T() const noexcept { return load(); }

    T load() const noexcept { return value.load (std::memory_order_relaxed); }
    void store (T newValue) noexcept { value.store (newValue, std::memory_order_relaxed); }
    T exchange (T newValue) noexcept { return value.exchange (newValue, std::memory_order_relaxed); }

private:
    std::atomic<T> value;
};

} // namespace mg
