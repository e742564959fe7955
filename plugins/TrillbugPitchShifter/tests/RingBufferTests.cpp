/*
 * Puts a bounded FIFO of floats through its limits and checks the sample counts, the data and the
 * warnings it records. A request that does not fit is cut to what does: the return value says how
 * many samples moved, and one line goes into the log handed to the ring, to be printed when that
 * log is drained. Each test builds its own ring and logs, so nothing carries over. The
 * single-threaded tests share one log between both ends, while the threaded test gives the writer
 * and the reader one each.
 */
#include "dsp/RingBuffer.h"
#include "tests/DiagnosticsCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

using trillbug::test::printedOnlyWhenDrained;

namespace
{
// Consecutive values make a lost, repeated or misplaced sample visible: ramp (4, 100.0f) gives
// 100, 101, 102, 103.
std::vector<float> ramp (int n, float start = 1.0f)
{
    std::vector<float> values (static_cast<size_t> (n));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = start + static_cast<float> (i);
    return values;
}
} // namespace

TEST (RingBuffer, HoldsExactlyItsCapacityAndRefusesMore)
{
    ShifterDiagnostics log;
    RingBuffer<float> ring (4, log);
    EXPECT_EQ (ring.capacity(), 4);
    EXPECT_EQ (ring.writableCount(), 4);
    EXPECT_EQ (ring.readableCount(), 0);

    const auto values = ramp (5);
    EXPECT_EQ (ring.write (values.data(), 4), 4);
    EXPECT_EQ (ring.readableCount(), 4);
    EXPECT_EQ (ring.writableCount(), 0);

    // The ring is full, so even one more sample is refused. The write returns 0 and leaves only a
    // record, which must not be printed before the drain.
    EXPECT_EQ (printedOnlyWhenDrained (log, [&] { EXPECT_EQ (ring.write (values.data() + 4, 1), 0); }),
               "WARNING: RingBuffer::write: 1 requested, only room for 0\n");

    std::array<float, 2> out {};
    EXPECT_EQ (ring.read (out.data(), 2), 2);
    EXPECT_EQ (out, (std::array<float, 2> { 1.0f, 2.0f }));
    EXPECT_EQ (ring.writableCount(), 2);
    // Reading two samples freed two places, so 2 left over plus 2 new ones fill the ring again.
    EXPECT_EQ (ring.write (values.data(), 2), 2);
    EXPECT_EQ (ring.readableCount(), 4);
}

TEST (RingBuffer, WrapsAroundInOrder)
{
    ShifterDiagnostics log;
    RingBuffer<float> ring (5, log);
    std::vector<float> out (5, 0.0f);

    // Move the indices near the end of the storage, then let writes and reads run across it.
    const auto first = ramp (4, 100.0f);
    ASSERT_EQ (ring.write (first.data(), 4), 4);
    // Only 103 stays unread, so the next write starts one sample later than a capacity of 5 would
    // suggest from the counts alone.
    ASSERT_EQ (ring.skip (3), 3);

    const auto second = ramp (3, 1.0f);
    ASSERT_EQ (ring.write (second.data(), 3), 3); // runs past the end of the storage
    // Appends one sample of silence: 1 left over + 3 written + 1 zero = 5, exactly the capacity.
    ASSERT_EQ (ring.zero (1), 1);
    EXPECT_EQ (ring.readableCount(), 5);
    EXPECT_EQ (ring.writableCount(), 0);

    ASSERT_EQ (ring.read (out.data(), 5), 5); // so does this read
    EXPECT_EQ (out, (std::vector<float> { 103.0f, 1.0f, 2.0f, 3.0f, 0.0f }));
    EXPECT_EQ (ring.readableCount(), 0);
    EXPECT_EQ (ring.writableCount(), 5);
    // Requests that fit exactly, up to the brim and down to empty, must record nothing.
    EXPECT_EQ (log.drainToStandardError(), 0u);
}

TEST (RingBuffer, OversizedRequestsAreCutWithOneWarningLine)
{
    struct Case
    {
        const char* name;
        int preload;
        // One signature for all four operations, so that lambdas without captures fit the table.
        // Those for zero and skip ignore the data pointer.
        int (*operation) (RingBuffer<float>&, float*, int);
        int requested;
        int expectedMoved;
        std::string expectedWarning;
    };

    // The ring holds 4. Writing 5 after a preload of 1 moves 4 - 1 = 3; reading 3 after a preload
    // of 2 moves 2. The last row fits exactly and expects no warning at all.
    const Case cases[] = {
        { "write", 1, [] (RingBuffer<float>& r, float* d, int n) { return r.write (d, n); }, 5, 3,
          "WARNING: RingBuffer::write: 5 requested, only room for 3\n" },
        { "zero", 2, [] (RingBuffer<float>& r, float*, int n) { return r.zero (n); }, 4, 2,
          "WARNING: RingBuffer::zero: 4 requested, only room for 2\n" },
        { "read", 2, [] (RingBuffer<float>& r, float* d, int n) { return r.read (d, n); }, 3, 2,
          "WARNING: RingBuffer::read: 3 requested, only 2 available\n" },
        { "skip", 0, [] (RingBuffer<float>& r, float*, int n) { return r.skip (n); }, 1, 0,
          "WARNING: RingBuffer::skip: 1 requested, only 0 available\n" },
        { "read within bounds", 3, [] (RingBuffer<float>& r, float* d, int n) { return r.read (d, n); }, 3, 3, "" },
    };

    for (const auto& c : cases)
    {
        ShifterDiagnostics log;
        RingBuffer<float> ring (4, log);
        // Filling with silence sets the starting level, and must not be cut itself, or its warning
        // would land in the same log as the one under test.
        ASSERT_EQ (ring.zero (c.preload), c.preload);

        // Eight samples cover the largest request, 5, so the buffer is big enough even if an
        // operation failed to cut it.
        std::vector<float> data (8, 7.0f);
        const auto printed = printedOnlyWhenDrained (log, [&] {
            EXPECT_EQ (c.operation (ring, data.data(), c.requested), c.expectedMoved) << c.name;
        });
        EXPECT_EQ (printed, c.expectedWarning) << c.name;
    }
}

TEST (RingBuffer, ReadFromEmptyLeavesDestinationUntouched)
{
    ShifterDiagnostics log;
    RingBuffer<float> ring (8, log);
    // Nonzero values, so that clearing the destination on an empty read would show.
    std::array<float, 3> out { 5.0f, 6.0f, 7.0f };

    EXPECT_EQ (printedOnlyWhenDrained (log, [&] { EXPECT_EQ (ring.read (out.data(), 3), 0); }),
               "WARNING: RingBuffer::read: 3 requested, only 0 available\n");
    EXPECT_EQ (out, (std::array<float, 3> { 5.0f, 6.0f, 7.0f }));
}

TEST (RingBuffer, DiscardAllEmptiesTheBuffer)
{
    ShifterDiagnostics log;
    RingBuffer<float> ring (6, log);
    const auto values = ramp (6);
    ring.write (values.data(), 4);
    ring.skip (1);
    ring.write (values.data(), 3); // wrapped

    // The ring is full here: 4 written - 1 skipped + 3 written = 6.
    ring.discardAll();
    EXPECT_EQ (ring.readableCount(), 0);
    EXPECT_EQ (ring.writableCount(), ring.capacity());

    // A write of the whole capacity after the discard shows that no place was lost, and reading it
    // back shows that no old sample survived.
    ASSERT_EQ (ring.write (values.data(), 6), 6);
    std::vector<float> out (6);
    ASSERT_EQ (ring.read (out.data(), 6), 6);
    EXPECT_EQ (out, values);
}

TEST (RingBuffer, OneWriterAndOneReaderThreadLoseNothing)
{
    // Values stay exact in float below 2^24.
    constexpr int total = 4'000'000;
    ShifterDiagnostics writerLog, readerLog; // one recording thread per log
    RingBuffer<float> ring (1000, writerLog, readerLog);

    std::thread writer ([&ring] {
        std::array<float, 333> chunk {};
        int next = 0, step = 0;

        while (next < total)
        {
            // Varies the chunk length between 1 and 297, within the 333 the array holds. Capping
            // it at the free room keeps the write from being cut and recording a warning. The
            // reader can only add room in the meantime, so the count stays valid until the write.
            const int wanted = std::min ({ 1 + (step++ * 37) % 333, total - next, ring.writableCount() });
            if (wanted == 0)
            {
                std::this_thread::yield();
                continue;
            }

            for (int i = 0; i < wanted; ++i)
                chunk[static_cast<size_t> (i)] = static_cast<float> (next + i);

            next += ring.write (chunk.data(), wanted);
        }
    });

    std::array<float, 500> chunk {};
    int expected = 0, step = 0, mismatches = 0;

    while (expected < total)
    {
        // Lengths run from 1 to 500, the size of the array. The writer can only add samples after
        // readableCount() is taken, so this request is not cut either; on an empty ring it is a
        // read of 0.
        const int got = ring.read (chunk.data(), std::min (1 + (step++ * 53) % 500, ring.readableCount()));
        if (got == 0)
        {
            std::this_thread::yield();
            continue;
        }

        // expected advances with every sample received, so one lost or doubled sample would also
        // put those after it out of step.
        for (int i = 0; i < got; ++i, ++expected)
            mismatches += chunk[static_cast<size_t> (i)] != static_cast<float> (expected) ? 1 : 0;
    }

    // The thread must be joined before its object is destroyed, and before the logs are drained,
    // so that nothing is still recording.
    writer.join();
    EXPECT_EQ (mismatches, 0);
    EXPECT_EQ (expected, total);
    EXPECT_EQ (ring.readableCount(), 0);
    EXPECT_EQ (writerLog.drainToStandardError() + readerLog.drainToStandardError(), 0u) << "no request was cut";
}
