#pragma once

#include "dsp/SingleProducerQueue.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

/** The shifting engine's diagnostics, carried off the audio thread.

    The processing side records a diagnostic as its kind and a few numbers: no allocation, no lock,
    no formatting, no I/O; when the queue is full the record is dropped and counted. A thread that may
    block (a timer, the end of a test) drains the queue, which turns every record into its line of
    text, and passes each line to a sink - by default the standard error stream.

    One thread records into a log at a time. Draining may happen from several threads; they take
    turns. */
class ShifterDiagnostics
{
public:
    enum class Kind : std::uint8_t
    {
        ringWrite,          // requested, room
        ringZero,           // requested, room
        ringRead,           // requested, available
        ringSkip,           // requested, available
        bufferTooSmall,     // ring capacity, stretcher output, space, unread
        stretcherStalled,   // samples fed, chunk length
        bufferUnderrun      // required, available
    };

    struct Record
    {
        Kind kind = Kind::ringWrite;
        std::int64_t values[4] {};
    };

    static constexpr std::size_t capacity = 256;
    static constexpr std::size_t longestLine = 256;

    /** Processing side. */
    void record (Kind kind, std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0, std::int64_t d = 0) noexcept
    {
        queue.push (Record { kind, { a, b, c, d } });
    }

    /** Writes the line of a record, ending in a newline, into `text` (cut to `size` bytes). */
    static void format (const Record& record, char* text, std::size_t size) noexcept;

    /** Writes one line to the standard error stream and flushes it. */
    static void printToStandardError (const char* line) noexcept;

    /** Hands every waiting line, then a line for any dropped records, to `sink (const char*)`.
        Returns the number of lines. */
    template <typename Sink>
    std::size_t drain (Sink&& sink)
    {
        const std::lock_guard<std::mutex> turn (drainTurn);
        char line[longestLine];
        std::size_t lines = 0;

        for (Record next; queue.pop (next); ++lines)
        {
            format (next, line, sizeof (line));
            sink (static_cast<const char*> (line));
        }

        if (const auto dropped = queue.takeDroppedCount(); dropped > 0)
        {
            formatDropped (dropped, line, sizeof (line));
            sink (static_cast<const char*> (line));
            ++lines;
        }

        return lines;
    }

    std::size_t drainToStandardError() { return drain (printToStandardError); }

private:
    static void formatDropped (std::size_t count, char* text, std::size_t size) noexcept;

    SingleProducerQueue<Record, capacity> queue;
    std::mutex drainTurn;
};
