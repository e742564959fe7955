#pragma once

#include <array>
#include <atomic>
#include <cstddef>

/** A fixed-capacity queue of trivially copyable items between one producer thread and one consumer
    thread. Neither side allocates, locks or waits: push on a full queue drops the item and counts it.
    All storage is inside the object. */
template <typename Item, std::size_t capacity>
class SingleProducerQueue
{
    static_assert (capacity > 0 && (capacity & (capacity - 1)) == 0, "the capacity is a power of two");
    static_assert (std::atomic<std::size_t>::is_always_lock_free, "the indices must be lock-free");

public:
    /** Producer side. False (and one more dropped item) when the queue is full. */
    bool push (const Item& item) noexcept
    {
        const auto tail = pushed.load (std::memory_order_relaxed);

        if (tail - popped.load (std::memory_order_acquire) >= capacity)
        {
            dropped.fetch_add (1, std::memory_order_relaxed);
            return false;
        }

        items[tail & (capacity - 1)] = item;
        pushed.store (tail + 1, std::memory_order_release);
        return true;
    }

    /** Consumer side. False when the queue is empty. */
    bool pop (Item& item) noexcept
    {
        const auto head = popped.load (std::memory_order_relaxed);

        if (head == pushed.load (std::memory_order_acquire))
            return false;

        item = items[head & (capacity - 1)];
        popped.store (head + 1, std::memory_order_release);
        return true;
    }

    /** Consumer side: the items dropped since the last call. */
    std::size_t takeDroppedCount() noexcept { return dropped.exchange (0, std::memory_order_relaxed); }

    static constexpr std::size_t size() noexcept { return capacity; }

private:
    std::array<Item, capacity> items {};
    std::atomic<std::size_t> pushed { 0 }, popped { 0 }, dropped { 0 };
};
