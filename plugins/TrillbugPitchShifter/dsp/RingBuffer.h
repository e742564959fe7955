#pragma once

#include "dsp/ShifterDiagnostics.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

/** A fixed-capacity circular buffer of samples for one writer and one reader that never take a lock.

    One slot always stays empty, so a buffer made for n samples holds at most n. Requests larger than
    the free space (write, zero) or the unread count (read, skip) are cut to what fits, recorded as one
    warning in a diagnostics log (its line goes to the standard error stream when the log is drained),
    and the number actually moved is returned. Each side records into its own log when writer and
    reader run on different threads; one log serves both when they share a thread.

    The writer publishes new samples only with its final store of writeIndex, after a full fence; the
    reader frees slots only with its store of readIndex, after the copy-out. */
template <typename Sample>
class RingBuffer
{
public:
    RingBuffer (int capacityInSamples, ShifterDiagnostics& writerLog, ShifterDiagnostics& readerLog)
        : size ((capacityInSamples > 0 ? capacityInSamples : 0) + 1),
          storage (allocateStorage (size)),
          writerDiagnostics (writerLog),
          readerDiagnostics (readerLog)
    {
    }

    RingBuffer (int capacityInSamples, ShifterDiagnostics& log) : RingBuffer (capacityInSamples, log, log) {}

    virtual ~RingBuffer() { std::free (storage); }

    RingBuffer (const RingBuffer&) = delete;
    RingBuffer& operator= (const RingBuffer&) = delete;

    int capacity() const noexcept { return size - 1; }

    int readableCount() const noexcept
    {
        return readable (writeIndex.load (std::memory_order_acquire), readIndex.load (std::memory_order_acquire));
    }

    int writableCount() const noexcept
    {
        return writable (writeIndex.load (std::memory_order_acquire), readIndex.load (std::memory_order_acquire));
    }

    /** Drops everything unread; only while neither side is active. */
    void discardAll() noexcept { writeIndex.store (readIndex.load()); }

    int write (const Sample* source, int n) noexcept { return put (source, n, ShifterDiagnostics::Kind::ringWrite); }
    int zero (int n) noexcept { return put (nullptr, n, ShifterDiagnostics::Kind::ringZero); }
    int read (Sample* destination, int n) noexcept { return take (destination, n, ShifterDiagnostics::Kind::ringRead); }
    int skip (int n) noexcept { return take (nullptr, n, ShifterDiagnostics::Kind::ringSkip); }

private:
    static Sample* allocateStorage (int slots)
    {
        constexpr std::size_t alignment = 32;
        const auto bytes = (static_cast<std::size_t> (slots) * sizeof (Sample) + alignment - 1) / alignment * alignment;

        if (auto* memory = std::aligned_alloc (alignment, bytes))
            return static_cast<Sample*> (memory);

        throw std::bad_alloc();
    }

    int readable (int w, int r) const noexcept
    {
        if (w > r) return w - r;
        if (w < r) return w + size - r;
        return 0;
    }

    int writable (int w, int r) const noexcept
    {
        const auto space = r + size - w - 1;
        return r > w ? space - size : space;
    }

    int put (const Sample* source, int n, ShifterDiagnostics::Kind operation) noexcept
    {
        const auto w = writeIndex.load (std::memory_order_relaxed);
        const auto space = writable (w, readIndex.load (std::memory_order_acquire));

        if (n > space)
        {
            writerDiagnostics.record (operation, n, space);
            n = space;
        }

        if (n <= 0)
            return 0;

        const auto untilEnd = size - w;
        const auto first = n < untilEnd ? n : untilEnd;
        copyOrClear (storage + w, source, first);
        copyOrClear (storage, source == nullptr ? nullptr : source + first, n - first);

        auto next = w + n;
        while (next >= size)
            next -= size;

        std::atomic_thread_fence (std::memory_order_seq_cst);
        writeIndex.store (next, std::memory_order_seq_cst);
        return n;
    }

    int take (Sample* destination, int n, ShifterDiagnostics::Kind operation) noexcept
    {
        const auto r = readIndex.load (std::memory_order_relaxed);
        const auto available = readable (writeIndex.load (std::memory_order_acquire), r);

        if (n > available)
        {
            readerDiagnostics.record (operation, n, available);
            n = available;
        }

        if (n <= 0)
            return 0;

        if (destination != nullptr)
        {
            const auto untilEnd = size - r;
            const auto first = n < untilEnd ? n : untilEnd;
            std::memcpy (destination, storage + r, static_cast<std::size_t> (first) * sizeof (Sample));
            std::memcpy (destination + first, storage, static_cast<std::size_t> (n - first) * sizeof (Sample));
        }

        auto next = r + n;
        while (next >= size)
            next -= size;

        readIndex.store (next, std::memory_order_seq_cst);
        return n;
    }

    static void copyOrClear (Sample* target, const Sample* source, int count) noexcept
    {
        if (count <= 0)
            return;

        const auto bytes = static_cast<std::size_t> (count) * sizeof (Sample);

        if (source != nullptr)
            std::memcpy (target, source, bytes);
        else
            std::memset (target, 0, bytes);
    }

    const int size;
    Sample* const storage;
    ShifterDiagnostics& writerDiagnostics;
    ShifterDiagnostics& readerDiagnostics;
    std::atomic<int> writeIndex { 0 };
    std::atomic<int> readIndex { 0 };
};
